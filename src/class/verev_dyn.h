#pragma once

// #[verev_dyn]: registers a class-to-trait-object relation for a trait impl block.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> attribute_verev_dyn(parse::Item item);

}  // namespace quorvel::class_
