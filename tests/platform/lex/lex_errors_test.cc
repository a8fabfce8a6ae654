// Bad input: each class gives the compiler's message at the compiler's position (1-based
// line and column in characters), never a crash.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/lex/lexer.h"

namespace quorvel {
namespace {

struct Case {
  // A std::string and not a C string, so that an input can hold a NUL byte with its length spelled
  // out, or be built by repeating a character.
  std::string text;
  const char* message;
  SourcePos at;
};

// Lexes the text with a fresh map, then checks both message and position. The ASSERT returns from
// this helper alone, so a case that gives no error does not keep the caller's loop from running
// the cases after it.
void expect_error(const Case& c) {
  SourceMap spans;
  auto r = lex(c.text, spans);
  const LexError* e = std::get_if<LexError>(&r);
  ASSERT_NE(e, nullptr) << "no error for: " << c.text;
  EXPECT_EQ(e->message, c.message) << c.text;
  EXPECT_EQ(e->pos, c.at) << c.text << ": at " << e->pos.line << ":" << e->pos.col;
}

TEST(LexErrors, Delimiters) {
  // In `fn f() ( }` the report is at column 8, the `(`, and not at the `}` in column 10. The end
  // means one past the last character: `  (a, b` has its `b` in column 7, so the error is at 8,
  // and 100000 braces give column 100001. That last row also nests deep enough that a lexer
  // recursing once per brace could run out of stack.
  const Case cases[] = {
      {"fn f() { }}", "unexpected closing delimiter: `}`", {1, 11}},
      {"fn f() ( }", "mismatched closing delimiter: `}`", {1, 8}},
      // A mismatched delimiter is shown at the delimiter left open, an unclosed one at the end.
      {"fn f() {\n  (a, b\n}", "mismatched closing delimiter: `}`", {2, 3}},
      {"fn f() {\n  (a, b", "this file contains an unclosed delimiter", {2, 8}},
      {std::string(100000, '{'), "this file contains an unclosed delimiter", {1, 100001}},
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, UnterminatedLiteralsAndComments) {
  const Case cases[] = {
      {"let s = \"abc\n", "unterminated double quote string", {1, 9}},
      {"let s = b\"abc", "unterminated double quote byte string", {1, 10}},
      {"let s = c\"abc", "unterminated C string", {1, 10}},
      {"let s = r#\"abc\"", "unterminated raw string", {1, 9}},
      {"let s = br##\"abc\"#", "unterminated raw string", {1, 9}},
      {"let s = cr\"abc", "unterminated raw string", {1, 9}},
      {"x = '\\", "unterminated character literal", {1, 5}},
      {"x = '\\n", "unterminated character literal", {1, 5}},
      {"x = b'a", "unterminated byte constant", {1, 6}},
      {"fn f() {} /* open /* nested */", "unterminated block comment", {1, 11}},
      {"\n  /** doc", "unterminated block doc-comment", {2, 3}},
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, InvalidCharacters) {
  // The NUL row gives the length 12 because construction from a C string would stop at the NUL. A
  // character that starts no token is reported at itself, while an emoji inside a word, an unknown
  // prefix or a bad raw identifier is reported where the word starts: `x foo"bar"` gives column 3.
  // `c` is a prefix for strings but not for character literals, so `c'a'` is rejected.
  const Case cases[] = {
      {"fn f() { \\ }", "unknown start of token: \\", {1, 10}},
      {std::string("fn f() { \0 }", 12), "unknown start of token: \\u{0}", {1, 10}},
      {"a \xC2\xB7x", "unknown start of token: \\u{b7}", {1, 3}},
      {"  \xE2\x80\x8B", "unknown start of token: \\u{200b}", {1, 3}},
      {"fn f() { a\xF0\x9F\xA6\x80 }",
       "identifiers cannot contain emoji: `a\xF0\x9F\xA6\x80`",
       {1, 10}},
      {"x \xF0\x9F\xA6\x80", "Ferris cannot be used as an identifier", {1, 3}},
      {"foo#bar", "prefix `foo` is unknown", {1, 1}},
      {"x foo\"bar\"", "prefix `foo` is unknown", {1, 3}},
      {"c'a'", "prefix `c` is unknown", {1, 1}},
      {"'a#", "prefix `'a` is unknown", {1, 1}},
      {"x '1a", "lifetimes cannot start with a number", {1, 3}},
      {"let r#crate = 1;", "`crate` cannot be a raw identifier", {1, 5}},
      {"let r#_ = 1;", "`_` cannot be a raw identifier", {1, 5}},
      {"'r#_: loop {}", "`_` cannot be a raw lifetime", {1, 1}},
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, InvalidUtf8) {
  // The column is that of the first byte that cannot be decoded, with the text before it counted
  // in characters: in the second row two bytes form one character in column 1, so the stray byte
  // after them is in column 2.
  const Case cases[] = {
      {"fn f() { a\xFF }", "stream did not contain valid UTF-8", {1, 11}},
      {"ok\n\xC3\xA9\xC3", "stream did not contain valid UTF-8", {2, 2}},
      {"\xC0\x80", "stream did not contain valid UTF-8", {1, 1}},          // overlong
      {"x\xED\xA0\x80", "stream did not contain valid UTF-8", {1, 2}},     // surrogate
      {"\xF4\x90\x80\x80", "stream did not contain valid UTF-8", {1, 1}},  // above U+10FFFF
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, Escapes) {
  const Case cases[] = {
      {"x = '';", "empty character literal", {1, 6}},
      {"x = b'';", "empty character literal", {1, 7}},
      {"x = 'ab';", "character literal may only contain one codepoint", {1, 5}},
      {"x = b'ab';", "character literal may only contain one codepoint", {1, 5}},
      {"x = '\\u{41}\\u{42}';", "character literal may only contain one codepoint", {1, 5}},
      {"x = 'r#a';", "character literal may only contain one codepoint", {1, 5}},
      {"x = \"a\"_;", "underscore literal suffix is not allowed", {1, 8}},
      {"x = r#\"a\"#_;", "underscore literal suffix is not allowed", {1, 11}},
      {"x = b'a'_;", "underscore literal suffix is not allowed", {1, 9}},
      {"x = '\t';", "character constant must be escaped: `\\t`", {1, 6}},
      {"x = ''';", "character constant must be escaped: `'`", {1, 6}},
      {"x = '\\\n';", "unknown character escape: `\\n`", {1, 7}},
      {"x = \"\\q\";", "unknown character escape: `q`", {1, 7}},
      {"x = \"\\\xC3\xA9\";", "unknown character escape: `\\u{e9}`", {1, 7}},
      {"x = b'\\q';", "unknown byte escape: `q`", {1, 8}},
      {"x = \"\\x80\";", "out of range hex escape", {1, 6}},
      {"x = \"\\x4\";", "numeric character escape is too short", {1, 6}},
      {"x = \"\\xg0\";", "invalid character in numeric character escape: `g`", {1, 8}},
      {"x = \"\\u41\";", "incorrect unicode escape sequence", {1, 6}},
      {"x = \"\\u{}\";", "empty unicode escape", {1, 6}},
      {"x = \"\\u{_41}\";", "invalid start of unicode escape: `_`", {1, 9}},
      {"x = \"\\u{1234567}\";", "overlong unicode escape", {1, 6}},
      {"x = \"\\u{41\";", "unterminated unicode escape", {1, 6}},
      {"x = \"\\u{4z}\";", "invalid character in unicode escape: `z`", {1, 10}},
      {"x = \"\\u{D800}\";", "invalid unicode character escape", {1, 6}},
      {"x = \"\\u{110000}\";", "invalid unicode character escape", {1, 6}},
      {"x = b\"\\u{41}\";", "unicode escape in byte string", {1, 7}},
      {"x = b'\\u{41}';", "unicode escape in byte string", {1, 7}},
      {"x = b\"\xC3\xA9\";", "non-ASCII character in byte string literal", {1, 7}},
      {"x = b'\xC3\xA9';", "non-ASCII character in byte literal", {1, 7}},
      {"x = br\"\xC3\xA9\";", "non-ASCII character in raw byte string literal", {1, 8}},
      {"x = c\"a\\0\";", "null characters in C string literals are not supported", {1, 8}},
      {"x = c\"a\\x00\";", "null characters in C string literals are not supported", {1, 8}},
      {"x = c\"a\\u{0}\";", "null characters in C string literals are not supported", {1, 8}},
      {std::string("x = cr\"a\0\";", 11),
       "null characters in C string literals are not supported",
       {1, 9}},
      {"x = \"a\rb\";", "bare CR not allowed in string, use `\\r` instead", {1, 7}},
      {"x = r\"a\rb\";", "bare CR not allowed in raw string", {1, 8}},
      {"/// a\rb\nfn f() {}", "bare CR not allowed in doc-comment", {1, 6}},
      {"/** a\rb */", "bare CR not allowed in block doc-comment", {1, 6}},
      {"x = r##x\"a\"##;",
       "found invalid character; only `#` is allowed in raw string "
       "delimitation: x",
       {1, 5}},
      {"x = r#\n",
       "found invalid character; only `#` is allowed in raw string delimitation: \\n",
       {1, 5}},
      {"x = r" + std::string(256, '#') + "\"x\"" + std::string(256, '#'),
       "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found 256",
       {1, 5}},
      {"x = r" + std::string(300, '#') + "\"x", "unterminated raw string", {1, 5}},
      {"x = r##",
       "found invalid character; only `#` is allowed in raw string delimitation: \\u{0}",
       {1, 5}},
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, Numbers) {
  // An underscore does not count as a digit, so `0x_` and `1.0e+_` have none where one is needed.
  // A digit too large for its base is reported at the digit itself (`0b12` gives column 8, the
  // `2`), the other errors at the start of the literal.
  const Case cases[] = {
      {"x = 0b;", "no valid digits found for number", {1, 5}},
      {"x = 0x_;", "no valid digits found for number", {1, 5}},
      {"x = 0b12;", "invalid digit for a base 2 literal", {1, 8}},
      {"x = 0o78;", "invalid digit for a base 8 literal", {1, 8}},
      {"x = 1e;", "expected at least one digit in exponent", {1, 5}},
      {"x = 1.0e+_;", "expected at least one digit in exponent", {1, 5}},
      {"x = 0x1.5;", "hexadecimal float literal is not supported", {1, 5}},
      {"x = 0b1.0;", "binary float literal is not supported", {1, 5}},
      {"x = 0o1e3;", "octal float literal is not supported", {1, 5}},
  };
  for (const Case& c : cases) expect_error(c);
}

TEST(LexErrors, FirstErrorWinsAndCrlfIsCountedAsOneLineEnd) {
  expect_error({"a\r\nb\r\n  \"x", "unterminated double quote string", {3, 3}});
  expect_error({"\xEF\xBB\xBF\\", "unknown start of token: \\", {1, 1}});  // after a BOM
}

TEST(LexErrors, NulIsAcceptedInsideLiteralsAndComments) {
  // As the compiler does: only a NUL that would start a token is an error.
  const char raw[] = "\"a\0b\" r\"\0\" '\0' b'\0' // c\0\n/* \0 */";
  // The length drops the array's own closing NUL, which would otherwise follow the last comment
  // and start a token.
  std::string text(raw, sizeof raw - 1);
  SourceMap spans;
  auto r = lex(text, spans);
  // The streamed part is evaluated only on failure, so std::get<LexError> does not throw when
  // lexing succeeded.
  ASSERT_TRUE(std::holds_alternative<TokenStream>(r))
      << std::get<LexError>(r).message << " at " << std::get<LexError>(r).pos.col;
  // Four literals; the two comments add no tokens.
  EXPECT_EQ(std::get<TokenStream>(r).size(), 4u);
}

TEST(LexErrors, FragmentErrorsGoToTheSpan) {
  // One input fails on its delimiters and one on a literal. A fragment is lexed without a map to
  // record positions in, so both errors carry the caller's span as start and end.
  for (const char* text : {"fn f( }", "\"open"}) {
    SCOPED_TRACE(text);
    auto r = lex_fragment(text, Span{5});
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.error().entries().size(), 1u);
    const SpannedError::Entry& e = r.error().entries()[0];
    EXPECT_FALSE(e.message.empty());
    EXPECT_EQ(e.start, Span{5});
    EXPECT_EQ(e.end, Span{5});
  }
  EXPECT_EQ(lex_fragment("fn f( }", Span{5}).error().entries()[0].message,
            "mismatched closing delimiter: `}`");
}

}  // namespace
}  // namespace quorvel
