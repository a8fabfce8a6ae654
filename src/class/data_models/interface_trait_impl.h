#pragma once

// `#[verev_api]` on an engine interface impl block (`impl INode for Player`): the special
// interface methods and the overridden engine virtuals.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// The block emitted again with everything it registers. The caller has checked that the
// block has no generic parameters, that its self type is a path and that the attribute has
// no arguments.
Result<TokenStream> transform_trait_impl(parse::Impl impl);

}  // namespace quorvel::class_
