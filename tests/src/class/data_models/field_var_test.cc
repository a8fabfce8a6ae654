/*
 * Parses `#[var(...)]` attributes written as text and compares the result in a short printed form.
 * The `describe` overloads turn a `FieldVar` into one line with getter, setter, hint and usage
 * flags, so that a table row can state the whole expected outcome as a string. `Read` parses in
 * its constructor: `FieldVar::new_from_kv` takes its keys first, then `finish()` rejects what is
 * left, and a failure of either step lands in `error`.
 */
#include "src/class/data_models/field_var.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/util/attr_fixture.h"

namespace quorvel::class_ {
namespace {

using util::testing::Attr;
using util::testing::caret;
using util::testing::expect_error;

// Whatever is neither omitted nor custom prints as `gen`. A custom function called `gen` would
// print the same, so the tables use other names.
std::string describe(const GetterSetter& gs) {
  if (gs.is_omitted()) return "-";
  if (const auto* custom = gs.as_custom()) return custom->name.to_string();
  return "gen";
}

// The string part is an expression, printed with the spacing of the token printer: `format!("{}",
// 1)` comes out as `format ! ("{}" , 1)`, and the table has to spell it that way.
std::string describe(const FieldHint& hint) {
  if (const auto* h = hint.as_hint()) return h->hint.to_string();
  if (const auto* h = hint.as_hint_with_string()) {
    return h->hint.to_string() + "(" + h->hint_string.to_string() + ")";
  }
  return "-";
}

// An explicit empty list prints as `[]` and stays distinct from `-`, which means the flags are
// inferred.
std::string describe(const UsageFlags& usage) {
  const auto* custom = usage.as_custom();
  if (!custom) return usage.is_inferred() ? "-" : "export";
  std::string out = "[";
  for (const Ident& flag : custom->flags) {
    // At the first flag `out` is just the opening bracket, with size 1, so no comma is added: `[`,
    // `[EDITOR`, `[EDITOR,STORAGE]`.
    if (out.size() > 1) out += ",";
    out += flag.to_string();
  }
  return out + "]";
}

// "get set hint usage", each `-` when not asked for.
std::string describe(const FieldVar& var) {
  return describe(var.getter) + " " + describe(var.setter) + " " + describe(var.hint) + " " +
         describe(var.usage_flags);
}

struct Read : Attr {
  explicit Read(std::string_view attr) : Attr(attr, "var") {
    if (!parser) {
      ADD_FAILURE() << "no #[var] in " << attr;
      return;
    }
    Result<FieldVar> r = FieldVar::new_from_kv(*parser);
    if (!r) {
      error = r.error();
      return;
    }
    var = std::move(r).value();
    Status rest = std::move(*parser).finish();
    if (!rest) error = rest.error();
  }
  // Stays filled when only `finish()` failed, so tests check `error` as well.
  std::optional<FieldVar> var;
};

TEST(FieldVar, Keys) {
  // With neither `get` nor `set` both accessors are generated; naming one of them leaves the other
  // out, so `#[var(get)]` prints `gen - - -`. Key order does not matter, even for `hint_string`
  // before `hint`, but the flags keep theirs.
  struct Case {
    const char* attr;
    const char* parsed;
  } cases[] = {
      {"#[var]", "gen gen - -"},
      {"#[var()]", "gen gen - -"},
      {"#[var(get)]", "gen - - -"},
      {"#[var(set)]", "- gen - -"},
      {"#[var(get, set)]", "gen gen - -"},
      {"#[var(set, get)]", "gen gen - -"},
      {"#[var(get = current_speed)]", "current_speed - - -"},
      {"#[var(get = current_speed, set)]", "current_speed gen - -"},
      {"#[var(get = g, set = s)]", "g s - -"},
      {"#[var(hint = RANGE)]", "gen gen RANGE -"},
      {"#[var(hint = RANGE, hint_string = \"0,10\")]", "gen gen RANGE(\"0,10\") -"},
      {"#[var(hint_string = format!(\"{}\", 1), hint = ENUM)]",
       "gen gen ENUM(format ! (\"{}\" , 1)) -"},
      {"#[var(usage_flags = [EDITOR, STORAGE])]", "gen gen - [EDITOR,STORAGE]"},
      {"#[var(usage_flags = [STORAGE, EDITOR,])]", "gen gen - [STORAGE,EDITOR]"},
      {"#[var(usage_flags = [])]", "gen gen - []"},
      {"#[var(usage_flags)]", "gen gen - []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Read r(c.attr);
    ASSERT_FALSE(r.error) << r.error->debug();
    EXPECT_EQ(describe(*r.var), c.parsed);
  }
}

TEST(FieldVar, KeepsTheAttributeSpan) {
  Read r("#[var(get)]");
  ASSERT_TRUE(r.var);
  EXPECT_EQ(r.pos(r.var->span), caret(" ^"));
}

TEST(FieldVar, DefaultGeneratesBothAccessors) {
  // Made without a parser, yet it must equal what a bare `#[var]` gives in the table above.
  FieldVar var = FieldVar::default_();
  EXPECT_EQ(describe(var), "gen gen - -");
  EXPECT_TRUE(var.usage_flags.is_inferred());
}

TEST(FieldVar, Errors) {
  struct Case {
    const char* attr;
    const char* at;
    const char* message;
  } cases[] = {
      {"#[var(get = a b)]", "              ^", "expected a single item"},
      {"#[var(set = 1)]", "            ^", "expected identifier"},
      {"#[var(hint)]", "      ^", "expected `hint` to be followed by `= identifier`"},
      {"#[var(hint = \"RANGE\")]", "             ^", "expected identifier"},
      {"#[var(hint = RANGE, hint_string)]", "                    ^",
       "expected `hint_string` to be followed by `= expression`"},
      // Without `hint` the string is nobody's key.
      {"#[var(hint_string = \"x\")]", "      ^", "unrecognized key `hint_string`"},
      {"#[var(usage_flags = EDITOR)]", "                    ^", "expected list of items"},
      {"#[var(usage_flags = [EDITOR, 1])]", "                             ^",
       "expected identifier"},
      {"#[var(usage_flags = (EDITOR))]", "                    ^", "expected `[`, got `(`"},
      {"#[var(get, default = 1)]", "           ^", "unrecognized key `default`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Read r(c.attr);
    // The streamed text is built only when the assertion fails, and then shows what was accepted
    // in place of an error.
    ASSERT_TRUE(r.error) << describe(*r.var);
    expect_error(*r.error, r.source, c.message, caret(c.at));
  }
}

}  // namespace
}  // namespace quorvel::class_
