/*
 * Checks how text is escaped for debug output, first on plain strings and then inside the debug
 * form of tokens, where a group's stream is rendered to text and escaped as a whole.
 */
#include <gtest/gtest.h>

#include "platform/tokens/token.h"

namespace quorvel {
namespace {

// Expected texts are what rustc 1.95 prints for `{:?}` of the string and for each of its
// characters' `escape_debug`.
TEST(EscapeDebug, MatchesRustDebugFormatting) {
  const char* text =
      "a'b\"c\\\xCC\x81x\xCC\x81\xE2\x80\x8B\xC2\xA0\x7F\xC2\x85\xEE\x80\x80\xCD\xB8\xC2\xAD"
      "\xEF\xB8\x8F\xF3\xA0\x84\x80\xF3\xA0\x80\x81\xE3\x80\x80 \t\r\n";
  const char* rest =
      "b\\\"c\\\\\\u{301}x\\u{301}\\u{200b}\\u{a0}\\u{7f}\\u{85}\\u{e000}\\u{378}\\u{ad}\\u{fe0f}"
      "\\u{e0100}\\u{e0001}\\u{3000} \\t\\r\\n";
  EXPECT_EQ(escape_debug(text), std::string("a'") + rest);
  EXPECT_EQ(escape_debug(text, /*escape_single_quote=*/true), std::string("a\\'") + rest);
  // The explicit length keeps the NUL byte; built from a plain C string, the text would end before
  // it.
  EXPECT_EQ(escape_debug(std::string("\0x", 2)), "\\0x");
  EXPECT_EQ(escape_debug("caf\xC3\xA9 \xE5\xAD\x97 \xF0\x9F\xA6\x80"),
            "caf\xC3\xA9 \xE5\xAD\x97 \xF0\x9F\xA6\x80");
}

TEST(TokenTree, DebugRenderingOfQuoteAndGroup) {
  EXPECT_EQ(TokenTree(Punct('\'', Spacing::Joint)).debug(),
            "Punct { char: '\\'', spacing: Joint }");
  TokenStream inner{Literal::string("a\"b"), Punct(',')};
  // The literal's text already holds `\"` for its inner quote. Escaping that again doubles the
  // backslash and escapes the quote, which leaves three backslashes.
  EXPECT_EQ(TokenTree(Group(Delimiter::Bracket, inner)).debug(),
            "Group { delimiter: Bracket, stream: \"\\\"a\\\\\\\"b\\\" ,\" }");
}

}  // namespace
}  // namespace quorvel
