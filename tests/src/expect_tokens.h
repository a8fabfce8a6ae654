#pragma once

// Generated code against expected Rust written as text, compared as tokens (kind, text,
// spacing, delimiters; not spans). A mismatch names the first differing token and its
// place in the expected text:
//
//   EXPECT_TRUE(tokens_match(R"(
//     let (height,) = params;
//   )", generated));

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "platform/lex/lexer.h"
#include "platform/tokens/compare.h"
#include "platform/tokens/token.h"

namespace quorvel::testing {

// `expected` was lexed with `spans`, which places a difference.
inline ::testing::AssertionResult tokens_match(const TokenStream& expected, const SourceMap& spans,
                                               const TokenStream& actual) {
  std::optional<TokenDifference> diff = first_difference(expected, actual, /*with_spans=*/false);
  if (!diff) return ::testing::AssertionSuccess();
  SourcePos at = spans.pos(diff->expected_span);
  return ::testing::AssertionFailure()
         << "first difference at expected " << at.line << ":" << at.col << ": expected `"
         << diff->expected << "`, got `" << diff->actual << "`\nactual: " << actual.to_string();
}

inline ::testing::AssertionResult tokens_match(std::string_view expected,
                                               const TokenStream& actual) {
  SourceMap spans;
  auto lexed = lex(expected, spans);
  if (auto* e = std::get_if<LexError>(&lexed)) {
    return ::testing::AssertionFailure() << "expected text does not lex: " << e->message << " at "
                                         << e->pos.line << ":" << e->pos.col;
  }
  return tokens_match(std::get<TokenStream>(lexed), spans, actual);
}

}  // namespace quorvel::testing
