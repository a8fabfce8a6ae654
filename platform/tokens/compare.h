#pragma once

// Token-by-token comparison of two streams, walking nested groups without recursion.

#include <optional>
#include <string>

#include "platform/tokens/token.h"

namespace quorvel {

// Where two streams first differ, in source order (a group's delimiters count as tokens).
struct TokenDifference {
  Span expected_span;    // the expected token (or the end of its group)
  Span actual_span;      // the actual token (or the end of its group)
  std::string expected;  // `struct`, `(`, `)` or "nothing"
  std::string actual;
};

// Kind, text, spacing and delimiter of every token; with `with_spans` also its spans
// (a group's open, close and whole spans).
std::optional<TokenDifference> first_difference(const TokenStream& expected,
                                                const TokenStream& actual, bool with_spans);

}  // namespace quorvel
