#pragma once

// #[gdextension]: the extension's C entry symbol. The item starts with the re-attached
// `#[gdextension(...)]`.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::gdextension {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> attribute_gdextension(parse::Item item);

}  // namespace quorvel::gdextension
