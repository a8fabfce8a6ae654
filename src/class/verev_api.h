#pragma once

// #[verev_api]: registers the members of an inherent impl block, or the callbacks of an engine
// interface impl block.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// Takes the attribute's argument tokens and the parsed item; returns the generated tokens or the
// failure to report.
Result<TokenStream> attribute_verev_api(TokenStream meta, parse::Item item);

// The arguments of `#[verev_api(...)]` on an inherent block: whether the flag `secondary`
// is given. Every other key is an error.
Result<bool> parse_inherent_impl_attr(const TokenStream& meta);

}  // namespace quorvel::class_
