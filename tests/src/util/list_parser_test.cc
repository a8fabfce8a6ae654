/*
 * Checks how a parenthesised or bracketed attribute value is split into elements and how those
 * elements are taken one at a time. Apart from one hand-built group, the text is wrapped as
 * `#[x(...)]`, run through the attribute parser, and the list is then requested under its key.
 * Some calls remove the front element even when they fail and others leave it, so the order of
 * calls decides which element the next one sees. Errors are compared by message and by position.
 */
#include "src/util/list_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/util/attr_fixture.h"

namespace quorvel::util {
namespace {

using testing::Attr;
using testing::caret;
using testing::expect_error;

// `#[x(<args>)] struct S;`, its parser, and the list of key `k`.
struct List : Attr {
  // A failure fills `error`, a missing key leaves both `error` and `list` unset, and a present key
  // fills `list`.
  explicit List(std::string_view args, Delimiter delimiter = Delimiter::Parenthesis)
      : Attr("#[x(" + std::string(args) + ")]", "x") {
    if (!parser) {
      // gtest's fatal assertions cannot be used in a constructor. Returning leaves `list` unset,
      // so a test's own ASSERT_TRUE on it stops there.
      ADD_FAILURE() << "no parser";
      return;
    }
    Result<std::optional<ListParser>> r =
        delimiter == Delimiter::Parenthesis ? parser->handle_list("k") : parser->handle_array("k");
    if (r) {
      list = std::move(*r);
    } else {
      error = r.error();
    }
  }

  std::optional<ListParser> list;
};

// The elements left, `|` between them.
std::string drain(ListParser& list) {
  std::string out;
  // Popping empties the caller's list. The separator depends on `out` having text, so none
  // precedes the first element.
  while (std::optional<KvValue> v = list.pop_next()) {
    if (!out.empty()) out += " | ";
    out += v->tokens().to_string();
  }
  return out;
}

// Commas inside (), [] or {} belong to a nested group and do not split, whereas `<` and `>` are
// ordinary punctuation: `Vec<A, B>` falls into `Vec < A` and `B >`. A trailing comma adds no
// element.
TEST(ListParser, SplitsAtTopLevelCommas) {
  struct Case {
    const char* args;
    const char* elements;
  } cases[] = {
      {"k = (0.0, 10.0)", "0.0 | 10.0"},
      {"k = (0.0, 10.0,)", "0.0 | 10.0"},
      {"k = ()", ""},
      {"k = (a)", "a"},
      {"k = (A = 1, B)", "A = 1 | B"},
      {"k = ((a, b), [c, d], {e, f})", "(a , b) | [c , d] | {e , f}"},
      {"k = (Vec<A, B>)", "Vec < A | B >"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    List l(c.args);
    ASSERT_TRUE(l.list) << l.error->debug();
    EXPECT_EQ(drain(*l.list), c.elements);
  }
}

// These lists fail before an element can be taken. In `k = (a,,b)` the key is at offset 4, `(` at
// 8, `a` at 9 and the commas at 10 and 11, so the caret marks the second comma.
TEST(ListParser, ConstructionErrors) {
  // Carets count from the `#` of `#[x(`: the arguments start at column 5.
  struct Case {
    const char* args;
    Delimiter delimiter;
    const char* at;
    const char* message;
  } cases[] = {
      {"k = (a,,b)", Delimiter::Parenthesis, "           ^", "expected expression, found `,`"},
      {"k = (,a)", Delimiter::Parenthesis, "         ^", "expected expression, found `,`"},
      {"k = (,)", Delimiter::Parenthesis, "         ^", "expected expression, found `,`"},
      {"k = [A] B", Delimiter::Bracket, "            ^", "unexpected expression"},
      {"k = A", Delimiter::Bracket, "        ^", "expected list of items"},
      {"k = [a]", Delimiter::Parenthesis, "        ^", "expected `(`, got `[`"},
      {"k = (a)", Delimiter::Bracket, "        ^", "expected `[`, got `(`"},
      {"k = {a}", Delimiter::Bracket, "        ^", "expected `[`, got `{`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    List l(c.args, c.delimiter);
    ASSERT_TRUE(l.error);
    expect_error(*l.error, l.source, c.message, caret(c.at));
    EXPECT_TRUE(std::move(*l.parser).finish()) << "the key is taken";
  }
}

TEST(ListParser, InvisibleGroupIsNamedByItsStandInCharacter) {
  // Built by hand because a group with Delimiter::None has no spelling in source text.
  TokenStream inner{Ident::make("a")};
  TokenTree group = Group(Delimiter::None, inner, Span{5});
  Result<ListParser> r = ListParser::new_from_tree(group, Delimiter::Bracket);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().entries()[0].message, "expected `[`, got `\u00d8`");
  EXPECT_EQ(r.error().span(), Span{5});
}

TEST(ListParser, KeyWithoutValueIsAnEmptyListEndingAtTheKey) {
  List l("k");
  ASSERT_TRUE(l.list);
  EXPECT_TRUE(l.list->empty());
  // With no closing delimiter to point to, the key's own position, offset 4, serves as the end of
  // the list.
  EXPECT_EQ(l.pos(l.list->end_span()), caret("    ^"));
  Result<TokenStream> e = l.list->next_expr();
  ASSERT_FALSE(e);
  expect_error(e.error(), l.source, "expected expression", caret("    ^"));

  // A key that the attribute does not hold is neither an error nor an empty list.
  List absent("j");
  EXPECT_FALSE(absent.error);
  EXPECT_FALSE(absent.list);
}

TEST(ListParser, NextExprOnEmptyListFailsAtTheClosingDelimiter) {
  List l("k = ()");
  ASSERT_TRUE(l.list);
  Result<TokenStream> e = l.list->next_expr();
  ASSERT_FALSE(e);
  expect_error(e.error(), l.source, "expected expression", caret("         ^"));
}

TEST(ListParser, NextExprAndNextIdent) {
  // `d` is at offset 19, `e` at 21 and `1` at 24. The error for `d e` points to `e`, the first
  // token beyond a single item.
  List l("k = (a + b, c, d e, 1)");
  ASSERT_TRUE(l.list);
  Result<TokenStream> e = l.list->next_expr();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->to_string(), "a + b");
  Result<std::optional<Ident>> c = l.list->next_ident();
  ASSERT_TRUE(c && *c);
  EXPECT_EQ((*c)->to_string(), "c");
  Result<std::optional<Ident>> de = l.list->next_ident();
  ASSERT_FALSE(de);
  expect_error(de.error(), l.source, "expected a single item", caret("                     ^"));
  Result<std::optional<Ident>> one = l.list->next_ident();  // `d e` was removed
  ASSERT_FALSE(one);
  expect_error(one.error(), l.source, "expected identifier", caret("                        ^"));
  // The failed call removed `1` as well, so the list is at its end. That is success without an
  // identifier here, whereas next_expr reports an error.
  Result<std::optional<Ident>> none = l.list->next_ident();
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

TEST(ListParser, TryNextIdentLeavesAnElementThatIsNoIdentifier) {
  List l("k = (a b, 1, c)");
  ASSERT_TRUE(l.list);
  // Unlike next_ident, a failed try_next_ident keeps the element, so it can still be read another
  // way. The test has to pop `a b` itself to reach `1`.
  Result<std::optional<Ident>> r = l.list->try_next_ident();
  ASSERT_FALSE(r);
  expect_error(r.error(), l.source, "expected a single identifier", caret("           ^"));
  ASSERT_NE(l.list->peek(), nullptr);
  EXPECT_EQ(l.list->peek()->tokens().to_string(), "a b");
  l.list->pop_next();
  r = l.list->try_next_ident();
  ASSERT_FALSE(r);
  expect_error(r.error(), l.source, "expected identifier", caret("              ^"));
  EXPECT_EQ(drain(*l.list), "1 | c");
}

// A refused name and a malformed element are treated differently. `c` is a single identifier
// outside the allowed names and is removed along with the error, while `a b` stays until pop_next
// drops it. `r#a` is refused and removed like `c`, which leaves nothing for the last call.
TEST(ListParser, NextAllowedIdent) {
  List l("k = (b, c, a b, r#a)");
  ASSERT_TRUE(l.list);
  const std::vector<std::string_view> allowed = {"a", "b"};
  Result<std::optional<Ident>> b = l.list->next_allowed_ident(allowed);
  ASSERT_TRUE(b && *b);
  EXPECT_EQ((*b)->to_string(), "b");
  Result<std::optional<Ident>> c = l.list->next_allowed_ident(allowed);
  ASSERT_FALSE(c);
  expect_error(c.error(), l.source, "expected one of: \"a,b\"", caret("            ^"));
  Result<std::optional<Ident>> ab = l.list->next_allowed_ident(allowed);
  ASSERT_FALSE(ab);
  expect_error(ab.error(), l.source, "expected a single identifier", caret("                 ^"));
  l.list->pop_next();
  Result<std::optional<Ident>> raw = l.list->next_allowed_ident(allowed);
  ASSERT_FALSE(raw) << "a raw identifier matches no allowed name";
  EXPECT_TRUE(*l.list->next_allowed_ident(allowed) == std::nullopt);
}

TEST(ListParser, TryNextKeyValue) {
  List l("k = (a = 1 + 2, b, c == d)");
  ASSERT_TRUE(l.list);
  std::optional<std::pair<Ident, KvValue>> a = l.list->try_next_key_value();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->first.to_string(), "a");
  EXPECT_EQ(a->second.tokens().to_string(), "1 + 2");
  // `b` has no `=`, so the result is empty rather than an error and `b` stays at the front.
  EXPECT_FALSE(l.list->try_next_key_value());
  EXPECT_EQ(drain(*l.list), "b | c == d") << "elements that are no pair stay";
}

TEST(ListParser, NextKeyOptionalValue) {
  List l("k = (a = 1, b, a == b, (x))");
  ASSERT_TRUE(l.list);
  Result<std::optional<KvEntry>> a = l.list->next_key_optional_value();
  ASSERT_TRUE(a && *a && (*a)->value);
  EXPECT_EQ((*a)->key.to_string(), "a");
  EXPECT_EQ((*a)->value->tokens().to_string(), "1");
  Result<std::optional<KvEntry>> b = l.list->next_key_optional_value();
  ASSERT_TRUE(b && *b);
  EXPECT_EQ((*b)->key.to_string(), "b");
  EXPECT_FALSE((*b)->value);
  // `a == b` starts like a pair, but a joined `=` is no assignment. The element stays after the
  // error, hence the pop that follows.
  Result<std::optional<KvEntry>> eqeq = l.list->next_key_optional_value();
  ASSERT_FALSE(eqeq);
  expect_error(eqeq.error(), l.source, "expected `key [= value]`",
               caret("                     ^"));  // the first `=`, joint
  l.list->pop_next();
  // `(x)` has no leading identifier, so the caret marks the group itself at offset 27.
  Result<std::optional<KvEntry>> group = l.list->next_key_optional_value();
  ASSERT_FALSE(group);
  expect_error(group.error(), l.source, "expected `key [= value]`",
               caret("                           ^"));
  l.list->pop_next();
  Result<std::optional<KvEntry>> end = l.list->next_key_optional_value();
  ASSERT_TRUE(end);
  EXPECT_FALSE(*end);
}

// Flags must stand alone and `values` need a value. The message joins each set with commas and
// puts one more between the sets, even if one is empty: no flags gives `,y,z` and no values gives
// `x,`.
TEST(ListParser, NextAllowedKeyOptionalValue) {
  struct Case {
    const char* element;
    std::vector<std::string_view> flags;
    std::vector<std::string_view> values;
    const char* message;  // null: accepted
  } cases[] = {
      {"x", {"x"}, {"y", "z"}, nullptr},
      {"y = 1", {"x"}, {"y", "z"}, nullptr},
      {"y", {"x"}, {"y", "z"}, "`y` requires a value `y = VALUE`"},
      {"x = 1", {"x"}, {"y", "z"}, "key `x` mustn't have a value"},
      {"w", {"x"}, {"y", "z"}, "expected one of \"x,y,z\""},
      {"w = 1", {"x"}, {"y", "z"}, "expected one of \"x,y,z\""},
      {"w", {}, {"y", "z"}, "expected one of \",y,z\""},
      {"w", {"x"}, {}, "expected one of \"x,\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    List l("k = (" + std::string(c.element) + ")");
    ASSERT_TRUE(l.list);
    Result<std::optional<KvEntry>> r = l.list->next_allowed_key_optional_value(c.flags, c.values);
    if (!c.message) {
      ASSERT_TRUE(r && *r);
    } else {
      ASSERT_FALSE(r);
      expect_error(r.error(), l.source, c.message, caret("         ^"));  // the key
    }
    // This holds for refused elements too, unlike the malformed ones that next_key_optional_value
    // leaves in place.
    EXPECT_TRUE(l.list->empty()) << "the element is taken";
  }
}

TEST(ListParser, FinishReportsTheFirstElementLeft) {
  List l("k = (a + b, c)");
  ASSERT_TRUE(l.list);
  // The message quotes the whole leftover element, with the caret at its start, and says nothing
  // of `c`.
  Status s = l.list->finish();
  ASSERT_FALSE(s);
  expect_error(s.error(), l.source, "unrecognized value `a + b`", caret("         ^"));

  List empty("k = ()");
  EXPECT_TRUE(empty.list->finish());
}

}  // namespace
}  // namespace quorvel::util
