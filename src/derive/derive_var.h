#pragma once

// #[derive(Var)]: lets a type serve as a property type.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive_var {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> derive_var(parse::Item item);

}  // namespace quorvel::derive_var
