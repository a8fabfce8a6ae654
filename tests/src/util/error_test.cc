/*
 * Checks how errors are built and placed, and how small generated tokens are made. error_fn takes
 * a message and something to point at, and picks the span of its first token, or the call site if
 * there is none. bail_fn wraps the same error as a failed result, and combine joins several errors
 * into one list. The rest covers ident, safe_ident, c_str and class_name_obj, whose new tokens sit
 * at the call site and which, apart from class_name_obj, are also tested with text that makes them
 * panic.
 */
#include "src/util/error.h"

#include <gtest/gtest.h>

#include <string>

#include "src/util/ident.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using testing::at;
using testing::caret;
using testing::kCallSite;
using testing::Source;

TEST(ErrorFn, HasOneEntryWithEqualStartAndEnd) {
  SpannedError e = error_fn("msg", Span{3});
  ASSERT_EQ(e.entries().size(), 1u);
  EXPECT_EQ(e.entries()[0].message, "msg");
  EXPECT_EQ(e.entries()[0].start, Span{3});
  EXPECT_EQ(e.entries()[0].end, Span{3});
  // The message may be a std::string as well as a literal.
  std::string owned = "owned";
  EXPECT_EQ(error_fn(owned, Span{3}).entries()[0].message, "owned");
}

// An empty stream, an empty optional and plain text have no token to show, so all fall back to the
// call site instead of failing.
TEST(ErrorFn, NothingToPointAtGivesTheCallSite) {
  EXPECT_EQ(error_fn("m", TokenStream()).span(), Span::call_site());
  EXPECT_EQ(error_fn("m", std::optional<Ident>()).span(), Span::call_site());
  EXPECT_EQ(error_fn("m", std::optional<parse::Type>()).span(), Span::call_site());
  EXPECT_EQ(error_fn("m", "plain text").span(), Span::call_site());
  EXPECT_EQ(error_fn("m", std::string("plain text")).span(), Span::call_site());
}

// In `a (b c) d` the group as a tree or as a group shows at its `(`, column 3, but its inner
// stream starts at `b`, column 4.
TEST(ErrorFn, TokensShowAtThemselves) {
  Source s("a (b c) d");
  const TokenStream& ts = s.tokens();
  EXPECT_EQ(s.pos(error_fn("m", ts).span()), caret("^"));
  EXPECT_EQ(s.pos(error_fn("m", ts[1]).span()), caret("  ^"));  // a group: from `(`
  EXPECT_EQ(s.pos(error_fn("m", *ts[1].group()).span()), caret("  ^"));
  EXPECT_EQ(s.pos(error_fn("m", *ts[2].ident()).span()), caret("        ^"));
  EXPECT_EQ(s.pos(error_fn("m", std::optional<Ident>(*ts[2].ident())).span()), caret("        ^"));
  EXPECT_EQ(s.pos(error_fn("m", ts[1].group()->stream()).span()), caret("   ^"));
}

// `fields` as a whole shows at its `{`, while the list `fields.named` shows at the first field,
// attribute included.
TEST(ErrorFn, SyntaxElementsShowAtTheirFirstToken) {
  const char* text =
      "#[derive(X)] pub struct S<T> where T: Copy { #[export] a: i32, pub b: T, c: Vec<T> }";
  Source s(text);
  parse::Item item = s.item();
  const parse::Struct& st = *item.as_struct();
  EXPECT_EQ(s.pos(error_fn("m", item).span()), caret("^"));
  EXPECT_EQ(s.pos(error_fn("m", st).span()), caret("^"));
  EXPECT_EQ(s.pos(error_fn("m", st.attributes[0]).span()), caret("^"));
  EXPECT_EQ(s.pos(error_fn("m", st.generics).span()), at(text, "<T>"));
  EXPECT_EQ(s.pos(error_fn("m", *st.where_clause).span()), at(text, "where"));
  EXPECT_EQ(s.pos(error_fn("m", st.fields).span()), at(text, "{"));
  EXPECT_EQ(s.pos(error_fn("m", st.fields.named).span()), at(text, "#[export]"));
  // A field with an attribute shows at its `#`, with `pub` at `pub`, a bare one at its name.
  EXPECT_EQ(s.pos(error_fn("m", st.fields.named[0]).span()), at(text, "#[export]"));
  // The longer search text is needed: `pub` alone would find the one before `struct`, and `c`
  // alone the one inside `struct`.
  EXPECT_EQ(s.pos(error_fn("m", st.fields.named[1]).span()), at(text, "pub b"));
  EXPECT_EQ(s.pos(error_fn("m", st.fields.named[2]).span()), at(text, "c: Vec"));
  EXPECT_EQ(s.pos(error_fn("m", st.fields.named[2].ty).span()), at(text, "Vec"));

  // A unit struct has no token for its fields, so the error falls back to the call site. The
  // temporary item lives until the end of the statement, long enough for error_fn to read it.
  Source unit("struct U;");
  EXPECT_EQ(error_fn("m", unit.item().as_struct()->fields).span(), Span::call_site());
  Source tuple("struct T(pub i32);");
  EXPECT_EQ(tuple.pos(error_fn("m", tuple.item().as_struct()->fields.tuple).span()),
            caret("         ^"));
}

// Members show at their first token, whether that is `pub` (column 23), an attribute (column 45)
// or `unsafe` (column 63). `g` declares no return type, so there is nothing to point at.
TEST(ErrorFn, ImplBlocksFunctionsAndConstants) {
  Source s("unsafe impl X for Y { pub const C: i32 = 1; #[func] fn f() {} unsafe fn g(); }");
  parse::Item item = s.item();
  const parse::Impl& impl = *item.as_impl();
  EXPECT_EQ(s.pos(error_fn("m", impl).span()), caret("^"));
  EXPECT_EQ(s.pos(error_fn("m", *impl.members[0].as_const()).span()),
            caret("                      ^"));
  EXPECT_EQ(s.pos(error_fn("m", *impl.members[1].as_function()).span()),
            caret("                                            ^"));
  EXPECT_EQ(s.pos(error_fn("m", *impl.members[2].as_function()).span()),
            caret("                                                              ^"));
  EXPECT_EQ(s.pos(error_fn("m", impl.members[2].as_function()->sig.return_type).span()), kCallSite);
}

// A function whose result type is not known up front: bail_fn converts into any Result.
Result<int> checked(int x) {
  // The one bail_fn serves Result<int> here and Status below. Zero and above pass through as the
  // value.
  if (x < 0) return bail_fn("negative", Span{9});
  return x;
}

Status checked_status(bool fail) {
  if (fail) return bail_fn(std::string("failed"), "text");
  return ok_status();
}

// Success and failure are both read through the result's conversion to bool; the error keeps the
// message and span given to bail_fn.
TEST(BailFn, FailsWithTheErrorOfErrorFn) {
  Result<int> r = checked(-1);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().entries()[0].message, "negative");
  EXPECT_EQ(r.error().span(), Span{9});
  EXPECT_EQ(*checked(2), 2);
  EXPECT_FALSE(checked_status(true));
  EXPECT_TRUE(checked_status(false));
}

// Entries are appended one after another, whether the argument is a temporary or a moved variable.
// The span of the combined error is that of its first entry.
TEST(SpannedError, CombineKeepsTheOrderOfEntries) {
  SpannedError ab = error_fn("A", Span{1});
  ab.combine(error_fn("B", Span{2}));
  SpannedError c = error_fn("C", Span{3});
  ab.combine(std::move(c));
  ASSERT_EQ(ab.entries().size(), 3u);
  EXPECT_EQ(ab.entries()[0].message, "A");
  EXPECT_EQ(ab.entries()[1].message, "B");
  EXPECT_EQ(ab.entries()[2].message, "C");
  EXPECT_EQ(ab.span(), Span{1});
}

// A single entry is printed bare and several go inside brackets. Quotes and line breaks in
// messages are escaped, so the rendering stays on one line.
TEST(SpannedError, DebugRendering) {
  EXPECT_EQ(error_fn("key `init` \"x\"", Span{}).debug(), "Error(\"key `init` \\\"x\\\"\")");
  SpannedError two = error_fn("a", Span{});
  two.combine(error_fn("b\nc", Span{}));
  EXPECT_EQ(two.debug(), "Error([\"a\", \"b\\nc\"])");
}

// ---- Identifiers and generated tokens ------------------------------------------------------

TEST(Ident, MakesIdentifiersAtTheCallSite) {
  Ident plain = ident("jump");
  EXPECT_EQ(plain.to_string(), "jump");
  EXPECT_EQ(plain.span(), Span::call_site());
  // For a raw identifier, name() drops the `r#` and to_string() keeps it.
  Ident raw = ident("r#match");
  EXPECT_TRUE(raw.is_raw());
  EXPECT_EQ(raw.name(), "match");
  EXPECT_EQ(raw.to_string(), "r#match");
}

// The cases are empty text, a leading digit, a hyphen, `r#` in the middle, `r#` with no name, and
// a space. safe_ident must refuse them with the same message, without adding an underscore to the
// quoted text.
TEST(Ident, InvalidTextEndsTheMacroCall) {
  for (const char* text : {"", "1a", "a-b", "a r#b", "r#", "a b"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(testing::panic_message([&] { ident(text); }),
              "`" + std::string(text) + "` is not a valid identifier");
    EXPECT_EQ(testing::panic_message([&] { safe_ident(text); }),
              "`" + std::string(text) + "` is not a valid identifier");
  }
}

TEST(Ident, RefusedTextIsQuotedWithItsControlCharactersEscaped) {
  // The explicit length keeps the zero byte; built from the pointer alone, the string would end
  // after `a`.
  EXPECT_EQ(testing::panic_message([] { ident(std::string("a\0b", 3)); }),
            "`a\\u{0}b` is not a valid identifier");
  EXPECT_EQ(testing::panic_message([] {
              // The literal is split because a hex escape takes every hex digit that follows, and
              // `a` would be read as part of `\xBF`.
              ident(
                  "\xEF\xBB\xBF"
                  "a");
            }),
            "`\\u{feff}a` is not a valid identifier");
  EXPECT_EQ(testing::panic_message([] { ident("a\nb"); }), "`a\\nb` is not a valid identifier");
}

// Whole words are compared with case, so `Type` and `types` stay as they are. `union`, `raw` and
// `gen` are left alone too, and `r#type` needs no underscore because the raw form is already an
// identifier.
TEST(SafeIdent, AppendsAnUnderscoreToKeywords) {
  struct Case {
    const char* text;
    const char* out;
  } cases[] = {
      {"type", "type_"},   {"Self", "Self_"},   {"self", "self_"},    {"try", "try_"},
      {"as", "as_"},       {"async", "async_"}, {"yield", "yield_"},  {"virtual", "virtual_"},
      {"crate", "crate_"}, {"super", "super_"}, {"union", "union"},   {"raw", "raw"},
      {"Type", "Type"},    {"types", "types"},  {"r#type", "r#type"}, {"gen", "gen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Ident id = safe_ident(c.text);
    EXPECT_EQ(id.to_string(), c.out);
    EXPECT_EQ(id.span(), Span::call_site());
  }
}

TEST(CStr, MakesACStringLiteral) {
  Literal lit = c_str("get_speed");
  EXPECT_EQ(lit.to_string(), "c\"get_speed\"");
  EXPECT_EQ(lit.span(), Span::call_site());
  EXPECT_EQ(c_str("a\"b").to_string(), "c\"a\\\"b\"");
  // A zero byte inside the text is refused, since a C string would end there. rfind with position
  // 0 tests only how the message starts, so its remaining wording is free.
  EXPECT_EQ(testing::panic_message([] {
              c_str(std::string_view("a\0b", 3));
            }).rfind("CString::new() failed", 0),
            0u);
}

// The expected tokens are lexed from their own text, so their spans mean nothing here and are left
// out of the comparison. Token 1 is `Player`, right after `<`; it alone keeps the caller's span,
// and the loop checks that the others sit at the call site.
TEST(ClassNameObj, NamesTheClassThroughItsVerevClassImpl) {
  Source s("Player");
  TokenStream ts = class_name_obj(*s.tokens()[0].ident());
  Result<TokenStream> want = lex_fragment("<Player as ::quorvel::obj::VerevClass>::class_name()");
  ASSERT_TRUE(want);
  EXPECT_TRUE(ts.same_tokens(*want, /*with_spans=*/false)) << ts.to_string();
  ASSERT_GE(ts.size(), 2u);
  EXPECT_EQ(s.pos(ts[1].span()), caret("^")) << "the class keeps its span";
  for (size_t i = 0; i < ts.size(); ++i) {
    if (i != 1) {
      EXPECT_EQ(ts[i].span(), Span::call_site()) << i;
    }
  }
}

}  // namespace
}  // namespace quorvel::util
