#pragma once

// A source-like rendering of token streams, for `quorvel-expand --pretty`: spacing chosen
// from the neighbouring tokens the way a person writes Rust (`#[doc = "x"]`,
// `::quorvel::obj::AsDyn<dyn Health>`, `f(x, y)`, `&mut self`, `a < b`), on one line; the
// line breaks are rustfmt's business. Only the spacing differs from the token text
// rendering: the tokens and their order are the same.

#include <string>

#include "platform/tokens/token.h"

namespace quorvel::cli {

// Walks the trees with its own stack: deeply nested groups cannot overflow the call stack.
std::string render_readable(const TokenStream& stream);

}  // namespace quorvel::cli
