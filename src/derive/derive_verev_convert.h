#pragma once

// #[derive(VerevConvert)]: conversion of newtype structs and field-less enums to and from engine
// values.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> derive_verev_convert(parse::Item item);

}  // namespace quorvel::derive
