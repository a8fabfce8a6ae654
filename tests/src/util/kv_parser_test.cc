/*
 * Exercises the parser for attribute arguments of the form `#[name(key, key = value)]`, from the
 * grammar through typed access to keys and values. Parsing yields a set of entries, the `handle_*`
 * methods take entries out of it, and `finish` consumes the parser and reports the keys still
 * left. Taking is destructive, so the order of calls within a test matters, and a key is expected
 * to be gone even when its handler failed. Error tests compare the message as well as the
 * position, mostly through a caret aligned with the attribute text. The last part rebuilds token
 * streams with the invisible groups that `macro_rules!` fragments bring along and expects them to
 * read like directly written text.
 */
#include "src/util/kv_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "src/util/list_parser.h"
#include "tests/src/util/attr_fixture.h"

namespace quorvel::util {
namespace {

using testing::Attr;
using testing::caret;
using testing::expect_error;
using testing::kCallSite;
using testing::Source;

// `key` or `key=value` per entry, `; ` between them.
std::string render(const KvParser& parser) {
  std::string out;
  // Only entries not yet taken are listed, so calling this after a handler shows what that handler
  // left behind.
  for (const KvEntry* e : parser.entries()) {
    if (!out.empty()) out += "; ";
    out += e->key.to_string();
    if (e->value) out += "=" + e->value->tokens().to_string();
  }
  return out;
}

// Commas separate arguments only at the top level, so `(0.0, 10.0)` and `{a, b}` stay whole. A
// value may span several tokens (`a b`), a trailing comma is allowed, and `r#type` and `type`
// count as different keys rather than a duplicate.
TEST(KvParser, ReadsKeysAndValuesInWrittenOrder) {
  struct Case {
    const char* attr;
    const char* name;
    const char* entries;
  } cases[] = {
      {"#[class]", "class", ""},
      {"#[class()]", "class", ""},
      {"#[class{}]", "class", ""},
      {"#[class[]]", "class", ""},
      {"#[var(get, set = set_speed, hint = ENUM,)]", "var", "get; set=set_speed; hint=ENUM"},
      {"#[export(range = (0.0, 10.0))]", "export", "range=(0.0 , 10.0)"},
      {"#[class[tool, base = Node]]", "class", "tool; base=Node"},
      {"#[var(get = a b)]", "var", "get=a b"},
      {"#[x(k == 3)]", "x", "k== 3"},  // the first `=` separates: the value is `= 3`
      {"#[x(t = {a, b}, u = [c, d])]", "x", "t={a , b}; u=[c , d]"},
      {"#[x(r#type = 1, type = 2)]", "x", "r#type=1; type=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Attr a(c.attr, c.name);
    ASSERT_FALSE(a.error) << a.error->debug();
    ASSERT_TRUE(a.parser);
    EXPECT_EQ(render(*a.parser), c.entries);
    if (std::string_view(c.entries).empty()) {
      // `finish` consumes the parser, hence the move. With no keys written there is nothing to
      // report, so it succeeds.
      EXPECT_TRUE(std::move(*a.parser).finish());
    }
  }
}

TEST(KvParser, GrammarErrorsShowAtTheOffendingToken) {
  // Angle brackets do not form a group in a token stream, so the comma in `range = Vec<A, B>` ends
  // the value at `Vec<A`. `B` then reads as a new key and the `>` after it is the fault. The note
  // explains this split to the user.
  const std::string split_note =
      "\nnote: `B` is interpreted as the next argument to `#[export]`; if you meant it as part "
      "of an expression, surround the expression with parentheses";
  // This note appears when the value before the comma had several tokens: `get = a b, 5` has it,
  // while `get = a, 5` gives the bare message.
  const std::string separator_note =
      "\nnote: the preceding `,` is interpreted as a separator between arguments to `#[var]`; "
      "if you meant the `,` as part of an expression, surround the expression with parentheses";
  struct Case {
    const char* attr;
    const char* at;
    std::string message;
  } cases[] = {
      {"#[class(base = Node2D, base = Node3D)]",  //
       "                       ^", "duplicate key `base`"},
      {"#[class = Node]",  //
       "        ^", "expected `(` or `]`"},
      {"#[class(42)]",  //
       "        ^", "expected identifier"},
      {"#[class(,)]",  //
       "        ^", "expected identifier"},
      {"#[class(a,,b)]",  //
       "          ^", "expected identifier"},
      {"#[class(a(1))]",  //
       "         ^", "expected next argument, or `= value` following `a`"},
      {"#[var(get a)]",  //
       "          ^", "expected next argument, or `= value` following `get`"},
      {"#[export(range = Vec<A, B>)]",  //
       "                         ^",
       "expected next argument, or `= value` following `B`" + split_note},
      {"#[var(get = a b, 5)]",  //
       "                 ^", "expected identifier" + separator_note},
      {"#[x(f = |a, b| a)]",  //
       "             ^",
       "expected next argument, or `= value` following `b`\nnote: `b` is interpreted as the "
       "next argument to `#[x]`; if you meant it as part of an expression, surround the "
       "expression with parentheses"},
      {"#[var(get = a, 5)]",  //
       "               ^", "expected identifier"},
      {"#[bench(repeat = )]",  //
       "               ^", "expected value after `=`"},
      {"#[bench(repeat = , x)]",  //
       "                 ^", "expected value after `=`"},
      // The repeated key's value is read first, so its fault is the one reported.
      {"#[class(a = 1, a = )]",  //
       "                 ^", "expected value after `=`"},
      {"#[class(a, b, a)]",  //
       "              ^", "duplicate key `a`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    // Takes the attribute name out of the text: the first two characters `#[` are dropped and the
    // rest is cut at the first delimiter. `#[class = Node]` thus gives `class`, cut at the space.
    std::string_view name = std::string_view(c.attr).substr(2);
    name = name.substr(0, name.find_first_of("( =["));
    Attr a(c.attr, name);
    ASSERT_TRUE(a.error);
    expect_error(*a.error, a.source, c.message, caret(c.at));
  }
}

TEST(KvParser, FindsTheAttributeByItsSingleIdentifierPath) {
  // Neither attribute matches: `a::class` has two segments and `classes` is merely a longer word.
  // A missing attribute is no error here, only an empty `parser`.
  Attr other("#[a::class(x)] #[classes(y)]", "class");
  ASSERT_FALSE(other.error);
  EXPECT_FALSE(other.parser);

  Attr found("#[doc = \"x\"] #[class(x)]", "class");
  ASSERT_TRUE(found.parser);
  EXPECT_EQ(render(*found.parser), "x");
  EXPECT_EQ(found.pos(found.parser->span()), caret("              ^"));  // the `[`
}

TEST(KvParser, SecondAttributeOfTheNameIsAnErrorAtItsPound) {
  // The second attribute is not parsed: its grammar fault is not reported.
  Attr a("#[class(a)] #[class(= =)]", "class");
  ASSERT_TRUE(a.error);
  expect_error(*a.error, a.source, "only a single #[class] attribute allowed",
               caret("            ^"));
}

// Unlike a plain parse, a missing attribute is an error here, placed at the element passed last.
// The item begins at `pub`, so the caret is at the first column. Plain text has no position, so
// the error falls back to the call site.
TEST(KvParser, ParseRequiredBlamesTheGivenElement) {
  Source source("pub struct S;");
  parse::Item item = source.item();
  Result<KvParser> r = KvParser::parse_required(item.attributes(), "itest", item);
  ASSERT_FALSE(r);
  expect_error(r.error(), source, "expected attribute #[itest], but not present", caret("^"));

  Result<KvParser> at_call_site =
      KvParser::parse_required(item.attributes(), "itest", std::string_view("text"));
  ASSERT_FALSE(at_call_site);
  EXPECT_EQ(at_call_site.error().span(), Span::call_site());
}

TEST(KvParser, HandleAloneTakesFlags) {
  Attr a("#[class(tool, init = true)]", "class");
  ASSERT_TRUE(a.parser);
  // The `*` unwraps the `Result`, so the flag itself is tested. Without it, `EXPECT_FALSE` would
  // ask whether the call failed.
  EXPECT_TRUE(*a.parser->handle_alone("tool"));
  EXPECT_FALSE(*a.parser->handle_alone("tool"));  // taken
  EXPECT_FALSE(*a.parser->handle_alone("hidden"));
  Result<bool> init = a.parser->handle_alone("init");
  ASSERT_FALSE(init);
  // The caret is under the value `true`, the part that should not be there, and not under the key.
  expect_error(init.error(), a.source, "key `init` should not have a value",
               caret("                     ^"));
  EXPECT_TRUE(std::move(*a.parser).finish()) << "every handled key is taken, failed or not";
}

TEST(KvParser, HandleAloneWithSpanGivesTheKeyAsWritten) {
  Attr a("#[class(hidden)]", "class");
  ASSERT_TRUE(a.parser);
  Result<std::optional<Ident>> key = a.parser->handle_alone_with_span("hidden");
  // There are two layers to test: the `Result` for failure and the `optional` for a key that was
  // not written.
  ASSERT_TRUE(key && *key);
  EXPECT_EQ(a.pos((*key)->span()), caret("        ^"));
}

// The position depends on the fault: a missing value is shown at the key, a wrong value at its
// first token, and a surplus token at that token. For `base = a b` the caret is under `b`.
TEST(KvParser, HandleIdent) {
  struct Case {
    const char* attr;
    const char* at;
    const char* message;  // null: success with `Node`
  } cases[] = {
      {"#[class(base = Node)]", "", nullptr},
      {"#[class(base)]", "        ^", "expected `base` to be followed by `= identifier`"},
      {"#[class(base = a b)]", "                 ^", "expected a single item"},
      {"#[class(base = 42)]", "               ^", "expected identifier"},
      {"#[class(base = (Node))]", "               ^", "expected identifier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Attr a(c.attr, "class");
    ASSERT_TRUE(a.parser);
    Result<std::optional<Ident>> r = a.parser->handle_ident("base");
    if (!c.message) {
      ASSERT_TRUE(r && *r);
      EXPECT_EQ((*r)->to_string(), "Node");
    } else {
      ASSERT_FALSE(r);
      expect_error(r.error(), a.source, c.message, caret(c.at));
    }
    // The key was taken whether or not its value was accepted, so `finish` does not add an
    // unrecognized key on top of the first error.
    EXPECT_TRUE(std::move(*a.parser).finish());
  }
}

// The value runs up to the next top-level comma. The one inside `(b, c)` belongs to the group, so
// `k` is the next key.
TEST(KvParser, HandleExprGivesTheValueTokens) {
  Attr a("#[x(e = a + (b, c), k)]", "x");
  ASSERT_TRUE(a.parser);
  Result<std::optional<TokenStream>> e = a.parser->handle_expr("e");
  ASSERT_TRUE(e && *e);
  EXPECT_EQ((*e)->to_string(), "a + (b , c)");
  EXPECT_EQ(a.pos((**e)[0].span()), caret("        ^"));
  Result<std::optional<TokenStream>> k = a.parser->handle_expr("k");
  ASSERT_FALSE(k);
  expect_error(k.error(), a.source, "expected `k` to be followed by `= expression`",
               caret("                    ^"));
  // An absent key is a success with an empty `optional`, unlike `k`, which is present without a
  // value and fails.
  EXPECT_FALSE(*a.parser->handle_expr("absent"));
}

// The literal must consist of decimal digits alone and fit 64 bits: 18446744073709551615 is
// accepted and one more is refused with the same message as a malformed literal. `-5` is reported
// as missing because its first token is the punctuation `-`, not a literal. A correct literal
// followed by anything else names the extra token.
TEST(KvParser, HandleUsizeAcceptsOnlyPlainDecimalLiterals) {
  struct Case {
    const char* value;
    std::optional<uint64_t> ok;
    const char* message;
  } cases[] = {
      {"100", 100, nullptr},
      {"0", 0, nullptr},
      {"18446744073709551615", UINT64_MAX, nullptr},
      {"100usize",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: 100usize }"},
      {"1_000",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: 1_000 }"},
      {"0x10",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: 0x10 }"},
      {"\"100\"",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: \"100\" }"},
      {"1.5",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: 1.5 }"},
      {"1e3",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: 1e3 }"},
      {"18446744073709551616",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: "
       "18446744073709551616 }"},
      // Control and format characters in the literal are escaped.
      {"\"a\tb\x01\xEF\xBB\xBF\"",
       {},
       "value for 'repeat' must be unsigned integer literal; found Literal { lit: "
       "\"a\\tb\\u{1}\\u{feff}\" }"},
      {"-5", {}, "missing value for 'repeat' (must be unsigned integer literal)"},
      {"x", {}, "missing value for 'repeat' (must be unsigned integer literal)"},
      {"5 6",
       {},
       "value for 'repeat' must be unsigned integer literal; found extra Literal { lit: 6 }"},
      {"5 +",
       {},
       "value for 'repeat' must be unsigned integer literal; found extra Punct { char: '+', "
       "spacing: Alone }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Attr a("#[bench(repeat = " + std::string(c.value) + ")]", "bench");
    ASSERT_TRUE(a.parser);
    Result<std::optional<uint64_t>> r = a.parser->handle_usize("repeat");
    if (c.ok) {
      ASSERT_TRUE(r && *r) << (r ? "" : r.error().debug());
      EXPECT_EQ(**r, *c.ok);
    } else {
      ASSERT_FALSE(r);
      // A bad value is reported at the call site and not at the literal, unlike the errors of
      // `handle_ident`.
      expect_error(r.error(), a.source, c.message, kCallSite);
    }
  }

  Attr alone("#[bench(repeat)]", "bench");
  Result<std::optional<uint64_t>> r = alone.parser->handle_usize("repeat");
  ASSERT_FALSE(r);
  // A key without any value fails before the number is looked at, with the wording and position
  // that `handle_expr` uses.
  expect_error(r.error(), alone.source, "expected `repeat` to be followed by `= expression`",
               caret("        ^"));
}

TEST(KvParser, KeysCompareByTheirTextAsWritten) {
  Attr a("#[x(r#type = 1)]", "x");
  ASSERT_TRUE(a.parser);
  // `type` must not find `r#type`: the prefix is part of the key's text.
  EXPECT_FALSE(a.parser->handle_any("type"));
  // The outer `optional` tells whether the key was written, the inner one whether it had a value.
  std::optional<std::optional<KvValue>> raw = a.parser->handle_any("r#type");
  ASSERT_TRUE(raw && *raw);
  EXPECT_EQ((*raw)->tokens().to_string(), "1");
}

TEST(KvParser, HandleAnyEntryGivesTheKeyAndOptionalValue) {
  Attr a("#[x(a, b = 2)]", "x");
  ASSERT_TRUE(a.parser);
  std::optional<KvEntry> ea = a.parser->handle_any_entry("a");
  ASSERT_TRUE(ea);
  EXPECT_FALSE(ea->value);
  EXPECT_EQ(a.pos(ea->key.span()), caret("    ^"));
  std::optional<std::optional<KvValue>> b = a.parser->handle_any("b");
  ASSERT_TRUE(b && *b);
  EXPECT_FALSE(a.parser->handle_any_entry("c"));
}

// `finish` gathers all leftovers into one error with an entry per key, rather than stopping at the
// first. `tool` was taken before and so is missing from the list.
TEST(KvParser, FinishReportsEveryKeyLeftInWrittenOrder) {
  Attr a("#[class(a, tool, b = 1, c)]", "class");
  ASSERT_TRUE(a.parser);
  EXPECT_TRUE(*a.parser->handle_alone("tool"));
  Status s = std::move(*a.parser).finish();
  ASSERT_FALSE(s);
  const auto& e = s.error().entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].message, "unrecognized key `a`");
  EXPECT_EQ(a.pos(e[0].start), caret("        ^"));
  EXPECT_EQ(e[1].message, "unrecognized key `b`");
  EXPECT_EQ(a.pos(e[1].start), caret("                 ^"));
  EXPECT_EQ(e[2].message, "unrecognized key `c`");
  EXPECT_EQ(a.pos(e[2].start), caret("                        ^"));
}

// A malformed key name is a mistake in the calling code, not in the user's attribute, so it panics
// instead of returning an error.
TEST(KvParser, HandleKeyTextMustBeAnIdentifier) {
  Attr a("#[x(a)]", "x");
  ASSERT_TRUE(a.parser);
  EXPECT_EQ(testing::panic_message([&] { (void)a.parser->handle_any("1a"); }),
            "`1a` is not a valid identifier");
}

// ---- Mutually exclusive keys ---------------------------------------------------------------

TEST(MutuallyExclusiveKeys, YieldsTheIndexOfTheOneKeyWritten) {
  // The index is the key's position in the list passed to the function. No key of the set being
  // written is a success with `std::nullopt`, not an error.
  struct Case {
    const char* attr;
    std::optional<size_t> index;
  } cases[] = {
      {"#[rpc(x)]", std::nullopt},
      {"#[rpc(any_peer, x)]", 0},
      {"#[rpc(x, authority)]", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Attr a(c.attr, "rpc");
    ASSERT_TRUE(a.parser);
    Result<std::optional<size_t>> r =
        handle_mutually_exclusive_keys(*a.parser, "#[rpc]", {"any_peer", "authority"});
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, c.index);
    EXPECT_EQ(render(*a.parser), "x");  // the set's keys are taken
  }
}

// The message lists the keys in the order of the set, so `any_peer` comes first although
// `authority` was written first. `other` was not written and is left out.
TEST(MutuallyExclusiveKeys, TwoWrittenKeysFailAtTheBrackets) {
  Attr a("#[rpc(call_local, authority, any_peer)]", "rpc");
  ASSERT_TRUE(a.parser);
  Result<std::optional<size_t>> r =
      handle_mutually_exclusive_keys(*a.parser, "#[rpc]", {"any_peer", "authority", "other"});
  ASSERT_FALSE(r);
  expect_error(r.error(), a.source,
               "#[rpc] attribute keys [\"any_peer\", \"authority\"] are mutually exclusive",
               caret(" ^"));
  // The conflicting keys are taken in spite of the failure, and only the unrelated one remains.
  EXPECT_EQ(render(*a.parser), "call_local");
}

TEST(MutuallyExclusiveKeys, KeysWithValuesFailWithTheirErrorsListed) {
  Attr one("#[class(init = 1)]", "class");
  ASSERT_TRUE(one.parser);
  Result<std::optional<size_t>> r =
      handle_mutually_exclusive_keys(*one.parser, "class", {"init", "no_init"});
  ASSERT_FALSE(r);
  // The message is the debug form of the list of failed results, and its position is the
  // attribute's brackets instead of the value.
  expect_error(r.error(), one.source, "[Err(Error(\"key `init` should not have a value\"))]",
               caret(" ^"));

  Attr two("#[class(no_init = 2, init = 1)]", "class");
  r = handle_mutually_exclusive_keys(*two.parser, "class", {"init", "no_init"});
  ASSERT_FALSE(r);
  // Again the set's order decides: `init` is listed first although `no_init` was written first.
  // Both failures are collected, not just the first.
  EXPECT_EQ(r.error().entries()[0].message,
            "[Err(Error(\"key `init` should not have a value\")), "
            "Err(Error(\"key `no_init` should not have a value\"))]");
  EXPECT_TRUE(std::move(*two.parser).finish());
}

// ---- KvValue -------------------------------------------------------------------------------

struct Value {
  // `value` is built from `source`, so `source` has to be declared first: members are initialized
  // in the order of declaration, whatever the initializer list says.
  explicit Value(std::string_view text) : source(text), value(source.tokens()) {}
  Source source;
  KvValue value;
};

TEST(KvValue, EmptyIsAnAssertionFailure) {
  // The braces matter: `KvValue v(TokenStream())` would declare a function and construct nothing,
  // so no assertion could fire.
  EXPECT_EQ(testing::panic_message([] { KvValue v{TokenStream()}; }),
            "assertion failed: !tokens.is_empty()");
}

// `k == 3` fails as a key and value here, although the parser reads the same text inside an
// attribute as the value `= 3`. `as_ident` and `ident` both want one identifier but word a surplus
// token differently, and `ident` shares its wording with `single`.
TEST(KvValue, Views) {
  struct Case {
    const char* tokens;
    const char* view;
    const char* at;
    const char* message;  // null: success
  } cases[] = {
      {"k = a + b", "key_value", "", nullptr},
      {"k == 3", "key_value", "  ^", "expected `=`"},
      {"k = ", "key_value", "^", "expected `key = expression`"},
      {"k", "key_value", "^", "expected `key = expression`"},
      {"1 = 2", "key_value", "^", "expected identifier"},
      {"k + 2", "key_value", "  ^", "expected `=`"},
      {"a", "as_ident", "", nullptr},
      {"a b", "as_ident", "  ^", "expected a single identifier"},
      {"1", "as_ident", "^", "expected identifier"},
      {"\"s\"", "as_literal", "", nullptr},
      {"1 2", "as_literal", "  ^", "expected a single literal"},
      {"a", "as_literal", "^", "expected literal"},
      {"a", "ident", "", nullptr},
      {"a b", "ident", "  ^", "expected a single item"},
      {"(a)", "ident", "^", "expected identifier"},
      {"(a, b)", "single", "", nullptr},
      {"a b", "single", "  ^", "expected a single item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " of " + c.tokens);
    Value v(c.tokens);
    std::optional<SpannedError> error;
    std::string view = c.view;
    // The views return results of different types, so a generic lambda copies the error out of
    // each into one variable that outlives the branch.
    auto keep = [&](const auto& r) {
      if (!r) error = r.error();
    };
    if (view == "key_value") {
      auto r = v.value.as_key_value();
      keep(r);
      if (r) {
        EXPECT_EQ(r->first.to_string(), "k");
        EXPECT_EQ(r->second.tokens().to_string(), "a + b");
      }
    } else if (view == "as_ident") {
      keep(v.value.as_ident());
    } else if (view == "as_literal") {
      keep(v.value.as_literal());
    } else if (view == "ident") {
      keep(v.value.ident());
    } else {
      keep(v.value.single());
    }
    if (c.message) {
      ASSERT_TRUE(error);
      expect_error(*error, v.source, c.message, caret(c.at));
    } else {
      EXPECT_FALSE(error) << error->debug();
    }
    EXPECT_EQ(v.value.tokens().to_string(), v.source.tokens().to_string()) << "views copy";
  }
}

}  // namespace
}  // namespace quorvel::util

namespace quorvel::util {
namespace {

// The tokens of `text`, with each `$(...)` turned into a group without delimiters: what the
// compiler hands over for a `macro_rules!` fragment such as `$n:literal` or `$t:ty`.
TokenStream with_fragments(const TokenStream& tokens) {
  TokenStream out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Group* g = tokens[i].group();
    // The bounds check comes before the look at the next token, so a `$` at the very end is passed
    // through as it is.
    if (tokens[i].is_punct('$') && i + 1 < tokens.size() &&
        tokens[i + 1].is_group(Delimiter::Parenthesis)) {
      // The recursion makes nested fragments such as `$($(7))` into groups within groups. The new
      // group takes the span of the parentheses, so errors about the group can still be placed in
      // the source text.
      out.push(Group(Delimiter::None, with_fragments(tokens[i + 1].group()->stream()),
                     tokens[i + 1].span()));
      // The parenthesized group has just been consumed. Without this step it would be pushed a
      // second time as an ordinary group.
      ++i;
    } else if (g) {
      // Ordinary groups are rebuilt as well, because a fragment may sit inside them, as in `#[a(k
      // = $(5))]`. Delimiter and spans are carried over so that positions do not shift.
      out.push(Group(g->delimiter(), with_fragments(g->stream()), g->span_open(), g->span_close(),
                     g->span()));
    } else {
      out.push(tokens[i]);
    }
  }
  return out;
}

// The members form a chain: the item is parsed from `source` and the parser is read from the item,
// so their order of declaration must stay. The attribute has to be named `a` and must parse,
// because `value()` is called on each step. Grammar errors are therefore tested without this type.
struct FragmentAttr {
  explicit FragmentAttr(std::string_view attr)
      : source(std::string(attr) + " struct S;"),
        item(parse::parse_item(with_fragments(source.tokens())).value()),
        parser(KvParser::parse(item.attributes(), "a").value().value()) {}
  Source source;
  parse::Item item;
  KvParser parser;
};

TEST(KvParser, FragmentsAreReadThroughTheirInvisibleGroups) {
  EXPECT_EQ(FragmentAttr("#[a(k = $(5))]").parser.handle_usize("k").value(), 5u);
  EXPECT_EQ(FragmentAttr("#[a(k = $($(7)))]").parser.handle_usize("k").value(), 7u);
  EXPECT_EQ(FragmentAttr("#[a(k = $(i32))]").parser.handle_ident("k").value()->to_string(), "i32");
  // An expression keeps its group, which holds its precedence.
  auto expr = FragmentAttr("#[a(k = $(1 + 2))]").parser.handle_expr("k").value();
  ASSERT_EQ(expr->size(), 1u);
  EXPECT_TRUE((*expr)[0].is_group(Delimiter::None));
  // The invisible group wraps a parenthesized list, and the list is found inside it.
  auto list = FragmentAttr("#[a(k = $((1, 2)))]").parser.handle_list("k").value();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->next_expr().value().to_string(), "1");

  // Errors as for the text written directly, at the tokens inside the group.
  FragmentAttr several("#[a(k = $(Vec<u8>))]");
  auto not_one = several.parser.handle_ident("k");
  ASSERT_FALSE(not_one);
  // Columns count from 1, so 14 is the `<` after `Vec`, the second token inside the group.
  expect_error(not_one.error(), several.source, "expected a single item", {1, 14});
  FragmentAttr extra("#[a(k = $(5 6))]");
  auto usize = extra.parser.handle_usize("k");
  ASSERT_FALSE(usize);
  EXPECT_EQ(usize.error().entries()[0].message,
            "value for 'k' must be unsigned integer literal; found extra Literal { lit: 6 }");
  FragmentAttr empty("#[a(k = $())]");
  auto nothing = empty.parser.handle_ident("k");
  ASSERT_FALSE(nothing);
  // An empty group has no token to point at, so the error falls on the group itself, at the
  // parenthesis in column 10.
  expect_error(nothing.error(), empty.source, "expected identifier", {1, 10});
}

// `#[a($($m:meta),*)]` forwards each argument in a group without delimiters; `#[$m]` puts the
// whole attribute in one.
TEST(KvParser, ArgumentsForwardedAsFragmentsAreReadWhereAKeyIsExpected) {
  // The commas stand between the groups, and each group holds one whole argument, with `focus`
  // wrapped twice. Rendering shows `k=1 + 2` without brackets because a group without delimiters
  // prints only its contents.
  FragmentAttr each("#[a($(skip), $(base = Node), $($(focus)), $(k = $(1 + 2)))]");
  EXPECT_EQ(render(each.parser), "skip; base=Node; focus; k=1 + 2");
  EXPECT_TRUE(each.parser.handle_alone("skip").value());
  EXPECT_EQ(each.parser.handle_ident("base").value()->to_string(), "Node");
  EXPECT_TRUE(each.parser.handle_alone("focus").value());
  // The value keeps its own group.
  auto expr = each.parser.handle_expr("k").value();
  ASSERT_EQ(expr->size(), 1u);
  EXPECT_TRUE((*expr)[0].is_group(Delimiter::None));

  // Here the group encloses the attribute's name as well, so the lookup by name has to see through
  // it too.
  FragmentAttr whole("#[$(a(repeat = 5))]");
  EXPECT_EQ(whole.parser.handle_usize("repeat").value(), 5u);

  // A group where a key is expected that holds no key is the error it would be written out.
  Source source("#[a($(1))] struct S;");
  parse::Item item = parse::parse_item(with_fragments(source.tokens())).value();
  // The parser is called directly because a failure is expected. The position is that of the `1`
  // inside the group, in column 7.
  auto not_a_key = KvParser::parse(item.attributes(), "a");
  ASSERT_FALSE(not_a_key);
  expect_error(not_a_key.error(), source, "expected identifier", {1, 7});
}

}  // namespace
}  // namespace quorvel::util
