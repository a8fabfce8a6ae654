#pragma once

// #[derive(Export)]: lets a type serve as an export type.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> derive_export(parse::Item item);

}  // namespace quorvel::derive
