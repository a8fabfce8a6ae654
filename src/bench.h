#pragma once

// #[bench]: registers a benchmark. The item starts with the re-attached `#[bench(...)]`.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::bench {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> attribute_bench(parse::Item item);

}  // namespace quorvel::bench
