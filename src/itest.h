#pragma once

// #[itest]: registers an integration test. The item starts with the re-attached `#[itest(...)]`.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::itest {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> attribute_itest(parse::Item item);

}  // namespace quorvel::itest
