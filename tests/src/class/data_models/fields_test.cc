/*
 * Reads one-line Rust structs the way the class derive does and checks how their fields are sorted
 * and which problems are reported. `Read` chains `named_fields` and `parse_fields` and keeps the
 * outcome in `result`. Problems come in two kinds: a failed `result` ends the derive with one
 * error, while a successful one may still carry collected `errors` and `deprecations` next to the
 * ordinary fields and the base field. The tests compare fields and messages as text, and places by
 * searching the struct's source for a snippet.
 */
#include "src/class/data_models/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/expect_tokens.h"
#include "tests/src/test_support.h"

namespace quorvel::class_ {
namespace {

using testing::at;
using testing::Pos;
using testing::Source;
using testing::tokens_match;

// Compared as a whole, including the line break before the help text, so any change of wording in
// the reported message has to be repeated here.
const std::string kNodeNeedsOnReady =
    "The key `node` in attribute #[init] requires field of type `OnReady<T>`\n"
    "Help: The syntax #[init(node = \"NodePath\")] is equivalent to "
    "#[init(val = OnReady::node(\"NodePath\"))], which can only be assigned to fields of type "
    "`OnReady<T>`";
const std::string kNodeExcludesVal =
    "The key `node` in attribute #[init] is mutually exclusive with the keys `default` and `val`\n"
    "Help: The syntax #[init(node = \"NodePath\")] is equivalent to "
    "#[init(val = OnReady::node(\"NodePath\"))], both aren't allowed since they would override "
    "each other";

// A struct written on one line, its fields read as the class derive reads them.
struct Read {
  // The default mode is the one in which a field may carry `#[init]`; tests of the other modes
  // pass theirs explicitly. When the text holds no struct, `result` stays empty and the test is
  // marked as failed.
  explicit Read(std::string_view text, InitMode mode = InitMode::Generated) : source(text) {
    parse::Item item = source.item();
    const parse::Struct* s = item.as_struct();
    if (!s) {
      ADD_FAILURE() << "no struct: " << text;
      return;
    }
    Result<std::vector<parse::NamedField>> named = named_fields(*s);
    if (!named) {
      // A failure of the first stage is stored in the same place as one of the second, so tests
      // read both through `result->error()`.
      result.emplace(named.error());
      return;
    }
    result.emplace(parse_fields(std::move(*named), mode));
  }
  Pos pos(Span s) const { return source.pos(s); }
  // Needs a `result` that is present and successful: one `*` opens the optional, the other the
  // `Result`. The tests assert `*r.result` before they call this.
  const Fields& fields() const { return **result; }

  Source source;
  std::optional<Result<Fields>> result;
};

// "name", then " onready", " = <value>", " var", " export" as they apply.
std::string describe(const Field& f) {
  std::string out = f.name.to_string();
  if (f.is_onready) out += " onready";
  if (f.default_val) out += " = " + f.default_val->default_val.to_string();
  if (f.var) out += " var";
  if (f.export_) out += " export";
  return out;
}

std::string describe(const std::vector<Field>& fields) {
  std::string out;
  for (const Field& f : fields) {
    if (!out.empty()) out += "; ";
    out += describe(f);
  }
  return out;
}

// Flattens the entries of the errors into one list, so its length equals the number of errors only
// while each error has a single entry.
std::vector<std::string> messages(const std::vector<SpannedError>& errors) {
  std::vector<std::string> out;
  for (const SpannedError& e : errors) {
    for (const auto& entry : e.entries()) out.push_back(entry.message);
  }
  return out;
}

// A struct without fields is a success with nothing in it, whether written with `;` or with empty
// braces. A tuple struct is a failure even though one of its fields is a `Base<Node>`, and the
// error is placed at its opening parenthesis.
TEST(NamedFields, UnitNamedAndTupleStructs) {
  Read unit("struct S;");
  ASSERT_TRUE(*unit.result);
  EXPECT_TRUE(unit.fields().all_fields.empty());
  EXPECT_FALSE(unit.fields().base_field);
  EXPECT_TRUE(unit.fields().deprecations.empty());
  EXPECT_TRUE(unit.fields().errors.empty());

  Read empty("struct S {}");
  ASSERT_TRUE(*empty.result);
  EXPECT_TRUE(empty.fields().all_fields.empty());

  const char* tuple = "struct S(i32, Base<Node>);";
  Read t(tuple);
  ASSERT_FALSE(*t.result);
  ASSERT_EQ(t.result->error().entries().size(), 1u);
  EXPECT_EQ(t.result->error().entries()[0].message,
            "#[derive(VerevClass)] is not supported for tuple structs");
  EXPECT_EQ(t.pos(t.result->error().span()), at(tuple, "("));
}

TEST(ParseFields, BaseAndOnReadyFromTheTypeAndHint) {
  // For an unhinted field the last segment of the type's path decides: `other::Base<T>` and a
  // plain `Base` count, `BaseX<Node>` does not. A type that merely contains it, behind a reference
  // or inside a tuple, array or `Option`, does not count either. `OnReady` is recognised in the
  // same way.
  struct Case {
    const char* field;
    bool base;
    bool onready;
  } cases[] = {
      {"base: Base<Node>", true, false},
      {"base: quorvel::obj::Base<Node>", true, false},
      {"base: ::quorvel::obj::Base<Node>", true, false},
      {"base: other::Base<T>", true, false},
      {"base: Base", true, false},
      {"base: &'static Base<Node>", false, false},
      {"base: (Base<Node>,)", false, false},
      {"base: [Base<Node>; 1]", false, false},
      {"base: Option<Base<Node>>", false, false},
      {"base: BaseX<Node>", false, false},
      {"base: Base::<Node>", true, false},
      {"x: OnReady<Gd<Node>>", false, true},
      {"x: quorvel::obj::OnReady<i32>", false, true},
      {"x: Option<OnReady<i32>>", false, false},
      {"x: Gd<Node>", false, false},
      // `#[hint]` decides over the type.
      {"#[hint(base)] base: Super<Node>", true, false},
      {"#[hint(no_base)] other: Base<Node>", false, false},
      {"#[hint(no_onready)] x: OnReady<i32>", false, false},
      {"#[hint(onready)] x: Lazy<i32>", false, true},
      {"#[hint(onready, no_base)] x: Base<Node>", false, true},
      {"#[hint()] base: Base<Node>", true, false},
      // `#[base]` is accepted and changes nothing.
      {"#[base] x: i32", false, false},
      {"#[base] base: Base<Node>", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Read r("struct S { " + std::string(c.field) + " }");
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    const Fields& f = r.fields();
    EXPECT_TRUE(f.errors.empty());
    EXPECT_EQ(f.base_field.has_value(), c.base);
    // The base field is kept apart and does not appear in `all_fields`. With a single field in the
    // struct the list is therefore empty for a base and has one element otherwise, which is why
    // index 0 is read only in the second case.
    EXPECT_EQ(f.all_fields.size(), c.base ? 0u : 1u);
    if (!c.base) {
      EXPECT_EQ(f.all_fields[0].is_onready, c.onready);
    }
  }
}

TEST(ParseFields, OrdinaryFieldsInDeclarationOrderWithoutTheBase) {
  // The base stands between ordinary fields on purpose: removing it must not disturb the order of
  // the others.
  const char* text =
      "struct S { a: i32, base: Base<Node>, #[var] b: f32, #[export] c: Gd<Node>, "
      "#[var] #[export] d: i64 }";
  Read r(text);
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  EXPECT_EQ(describe(r.fields().all_fields), "a; b var; c export; d var export");
  ASSERT_TRUE(r.fields().base_field);
  EXPECT_EQ(r.fields().base_field->name.to_string(), "base");
  // The search is case-sensitive and stops at the first match, so it finds the field name and not
  // the type `Base` after it.
  EXPECT_EQ(r.pos(r.fields().base_field->name.span()), at(text, "base"));
}

TEST(ParseFields, FieldSpanIsItsFirstToken) {
  // The three fields start with an attribute, a visibility and a name, the three things that can
  // come first in a field.
  const char* text = "struct S { #[init(val = 1)] pub a: i32, pub(crate) b: i32, c: i32 }";
  Read r(text);
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  const std::vector<Field>& f = r.fields().all_fields;
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(r.pos(f[0].span), at(text, "#"));
  EXPECT_EQ(r.pos(f[1].span), at(text, "pub(crate)"));
  // Searching for `c` alone would stop inside the word `struct`, hence the colon. In the same way
  // `pub(crate)` above is spelled out so as not to match the `pub` of field `a`.
  EXPECT_EQ(r.pos(f[2].span), at(text, "c:"));
}

TEST(ParseFields, InitValues) {
  struct Case {
    const char* field;
    const char* value;  // null: no value
  } cases[] = {
      {"#[init] a: i32", nullptr},
      {"#[init()] a: i32", nullptr},
      {"#[init(val = 5)] a: i32", "5"},
      {"#[init(val = Vec::<(i32, i32)>::new())] a: Vec<(i32, i32)>", "Vec::<(i32, i32)>::new()"},
      {"#[init(default = 5)] a: i32", "5"},
      {"#[init(node = \"Path\")] a: OnReady<Gd<Node>>", "OnReady::node(\"Path\")"},
      {"#[init(node = \"A/B\")] #[hint(onready)] a: Lazy<Node>", "todo!()"},
      {"#[init(node = \"Path\")] a: Gd<Node>", "todo!()"},
      {"#[init(val = x, node = \"Path\")] a: OnReady<Gd<Node>>", "todo!()"},
      {"#[init(default = x, node = \"Path\")] a: OnReady<Gd<Node>>", "todo!()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string text = "struct S { " + std::string(c.field) + " }";
    Read r(text);
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    ASSERT_EQ(r.fields().all_fields.size(), 1u);
    const Field& f = r.fields().all_fields[0];
    ASSERT_EQ(f.default_val.has_value(), c.value != nullptr);
    if (c.value) {
      EXPECT_TRUE(tokens_match(c.value, f.default_val->default_val));
      // The span is that of the attribute's bracket group, whichever key supplied the value; the
      // value's own tokens are a separate matter.
      EXPECT_EQ(r.pos(f.default_val->span), at(text, "[init"));
    }
  }
}

TEST(ParseFields, InitValueKeepsTheUserTokens) {
  const char* text = "struct S { #[init(val = base())] a: i32 }";
  Read r(text);
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  // The value must be the tokens the user wrote, with their places, so that a compile error in the
  // expression points into the attribute and not at the derive.
  const TokenStream& value = r.fields().all_fields[0].default_val->default_val;
  EXPECT_TRUE(tokens_match("base()", value));
  EXPECT_EQ(r.pos(value.front().span()), at(text, "base"));
}

TEST(ParseFields, NodeProblemsAreCollectedAtTheAttribute) {
  // The two checks on `node` are independent. With `val = x` on a field of type `Gd<Node>` both
  // fail, and both messages are collected, the one about the type first.
  struct Case {
    const char* field;
    std::vector<std::string> errors;
  } cases[] = {
      {"#[init(node = \"Path\")] a: OnReady<Gd<Node>>", {}},
      {"#[init(node = \"Path\")] a: Gd<Node>", {kNodeNeedsOnReady}},
      // `#[hint]` is read after `#[init]`: the type alone decides here.
      {"#[init(node = \"Path\")] #[hint(onready)] a: Gd<Node>", {kNodeNeedsOnReady}},
      {"#[init(val = x, node = \"Path\")] a: OnReady<Gd<Node>>", {kNodeExcludesVal}},
      {"#[init(default = x, node = \"Path\")] a: OnReady<Gd<Node>>", {kNodeExcludesVal}},
      {"#[init(val = x, node = \"Path\")] a: Gd<Node>", {kNodeNeedsOnReady, kNodeExcludesVal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string text = "struct S { " + std::string(c.field) + " }";
    Read r(text);
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    EXPECT_EQ(messages(r.fields().errors), c.errors);
    for (const SpannedError& e : r.fields().errors) {
      ASSERT_EQ(e.entries().size(), 1u);
      EXPECT_EQ(r.pos(e.entries()[0].start), at(text, "[init"));
      // Start and end are the same place because the error covers a single token, the bracket
      // group of the attribute.
      EXPECT_EQ(r.pos(e.entries()[0].end), at(text, "[init"));
    }
  }
}

TEST(ParseFields, InitDefaultIsDeprecatedAtTheAttribute) {
  // Fields `a` and `c` use the deprecated key and `b` does not, so exactly two warnings are due,
  // in field order.
  const char* text =
      "struct S { #[init(default = 1)] a: i32, #[init(val = 2)] b: i32, "
      "#[init(default = 3)] c: i32 }";
  Read r(text);
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  const std::vector<TokenStream>& d = r.fields().deprecations;
  ASSERT_EQ(d.size(), 2u);
  for (const TokenStream& statement : d) {
    EXPECT_TRUE(tokens_match("::quorvel::__deprecated::emit_deprecated_warning!(init_default);",
                             statement));
  }
  // The snippet runs on to the value, because `[init(default` alone would find the first attribute
  // for both warnings.
  EXPECT_EQ(r.pos(d[0].front().span()), at(text, "[init(default = 1"));
  EXPECT_EQ(r.pos(d[1].front().span()), at(text, "[init(default = 3"));
  // The statement ends in `!(init_default);`, so the last token is the semicolon and the one
  // before it is the argument group.
  const Group* args = d[0][d[0].size() - 2].group();
  ASSERT_TRUE(args);
  EXPECT_EQ(args->span(), d[0].front().span());
  // The tokens inside the group need the attribute's span as well as the group itself; a group's
  // span says nothing about its contents.
  EXPECT_EQ(args->stream().front().span(), d[0].front().span());
}

TEST(ParseFields, BaseFieldProblemsAreCollected) {
  // The checks run in a fixed order, type, `#[var]`, `#[export]`, `#[init]`, not in the order of
  // writing. The last row writes `#[init]`, `#[export]`, `#[var]` and the hint, and expects its
  // four messages in the checking order. An `onready` hint triggers the type message even for a
  // `Gd<Node>`.
  struct Case {
    const char* field;
    std::vector<std::string> errors;
    std::vector<const char*> at;  // each error's place
  } cases[] = {
      {"#[hint(base)] base: OnReady<Node>",
       {"base field cannot have type `OnReady<T>`"},
       {"OnReady"}},
      {"#[var] base: Base<Node>", {"base field cannot have the attribute #[var]"}, {"[var"}},
      {"#[export] base: Base<Node>",
       {"base field cannot have the attribute #[export]"},
       {"[export"}},
      {"#[init(val = x)] base: Base<Node>",
       {"base field cannot have the attribute #[init]"},
       {"[init"}},
      // A bare `#[init]` gives no value: nothing to complain about.
      {"#[init] base: Base<Node>", {}, {}},
      {"#[export] #[var] base: Base<Node>",
       {"base field cannot have the attribute #[var]",
        "base field cannot have the attribute #[export]"},
       {"[var", "[export"}},
      {"#[init(val = x)] #[export] #[var] #[hint(base, onready)] base: Gd<Node>",
       {"base field cannot have type `OnReady<T>`", "base field cannot have the attribute #[var]",
        "base field cannot have the attribute #[export]",
        "base field cannot have the attribute #[init]"},
       {"Gd", "[var", "[export", "[init"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string text = "struct S { a: i32, " + std::string(c.field) + " }";
    Read r(text);
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    EXPECT_EQ(messages(r.fields().errors), c.errors);
    // Has to be an assertion that stops the test: the loop below indexes both lists with the same
    // `i`.
    ASSERT_EQ(r.fields().errors.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      EXPECT_EQ(r.pos(r.fields().errors[i].span()), at(text, c.at[i]));
    }
    // None of these problems costs the field its role. It is still the base, and `a` remains the
    // only ordinary field.
    ASSERT_TRUE(r.fields().base_field);
    EXPECT_EQ(describe(r.fields().all_fields), "a");
  }
}

TEST(ParseFields, TheLastOfSeveralBaseFieldsIsTheBase) {
  // Each further base field is reported against the one directly before it, so `b` names `a` and
  // `c` names `b`. For `b` the complaint about `#[var]` comes first, as its attributes are checked
  // before it is compared with `a`.
  const char* text = "struct S { a: Base<Node>, x: i32, #[var] b: Base<Node>, pub c: Base<Node> }";
  Read r(text);
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  const std::vector<SpannedError>& e = r.fields().errors;
  EXPECT_EQ(messages(e), (std::vector<std::string>{
                             "base field cannot have the attribute #[var]",
                             "at most 1 field can have type Base<T>; previous is `a`",
                             "at most 1 field can have type Base<T>; previous is `b`",
                         }));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(r.pos(e[1].span()), at(text, "#[var]"));  // the named field's first token
  EXPECT_EQ(r.pos(e[2].span()), at(text, "pub"));
  ASSERT_TRUE(r.fields().base_field);
  EXPECT_EQ(r.fields().base_field->name.to_string(), "c");
  // The replaced bases `a` and `b` do not fall back to being ordinary fields.
  EXPECT_EQ(describe(r.fields().all_fields), "x");
}

TEST(ParseFields, ErrorsThatEndTheDerive) {
  struct Case {
    const char* fields;
    // Both `UserProvided` and `Disabled` reject `#[init]` on a field, even a bare one that gives
    // no value.
    InitMode mode;
    // The snippet must be chosen so that its first match is the right one: in `#[init] #[init] a`
    // the text `#[init] a` matches only the second attribute, the one to blame.
    const char* at;  // the first place of this text in the struct
    std::string message;
  } cases[] = {
      {"#[init(val = 5)] a: i32", InitMode::UserProvided, "[init",
       "field attribute #[init] requires struct attribute #[class(init)]"},
      {"#[init] a: i32", InitMode::Disabled, "[init",
       "field attribute #[init] requires struct attribute #[class(init)]"},
      // Collected problems of earlier fields are dropped with the failure.
      {"#[init(node = \"P\")] a: Gd<Node>, b: Base<Node>, c: Base<Node>, #[init(val = 1)] d: i32",
       InitMode::UserProvided, "[init",
       "field attribute #[init] requires struct attribute #[class(init)]"},
      {"a: Base<Node>, b: Base<Node>, #[init(val = 1, default = 2)] c: i32", InitMode::Generated,
       "[init", "Cannot use both `val` and `default` keys in #[init]; prefer using `val`"},
      {"#[init(foo = 1)] a: i32", InitMode::Generated, "foo", "unrecognized key `foo`"},
      {"#[init(val)] a: i32", InitMode::Generated, "val",
       "expected `val` to be followed by `= expression`"},
      {"#[init(node)] a: OnReady<i32>", InitMode::Generated, "node",
       "expected `node` to be followed by `= expression`"},
      {"#[init] #[init] a: i32", InitMode::Generated, "#[init] a",
       "only a single #[init] attribute allowed"},
      {"#[init = 5] a: i32", InitMode::Generated, "=", "expected `(` or `]`"},
      {"#[var(foo)] a: i32", InitMode::Generated, "foo", "unrecognized key `foo`"},
      {"#[export(foo)] a: i32", InitMode::Generated, "foo", "unrecognized key `foo`"},
      {"#[export(range = (0.0, 1.0), enum = (A))] a: i32", InitMode::Generated, "enum",
       "unrecognized key `enum`"},
      {"#[hint(base, no_base)] a: i32", InitMode::Generated, "[hint",
       "hint attribute keys [\"base\", \"no_base\"] are mutually exclusive"},
      {"#[hint(no_onready, onready)] a: i32", InitMode::Generated, "[hint",
       "hint attribute keys [\"onready\", \"no_onready\"] are mutually exclusive"},
      {"#[hint(base = true)] a: i32", InitMode::Generated, "[hint",
       "[Err(Error(\"key `base` should not have a value\"))]"},
      {"#[hint(foo)] a: i32", InitMode::Generated, "foo", "unrecognized key `foo`"},
      // `#[init]` is read before `#[export]`, `#[export]` before `#[var]`, `#[var]` before
      // `#[hint]`.
      {"#[var(bar)] #[export(foo)] a: i32", InitMode::Generated, "foo", "unrecognized key `foo`"},
      {"#[hint(foo)] #[var(bar)] #[init(baz)] a: i32", InitMode::Generated, "baz",
       "unrecognized key `baz`"},
      {"#[hint(foo)] #[var(bar)] a: i32", InitMode::Generated, "bar", "unrecognized key `bar`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    std::string text = "struct S { " + std::string(c.fields) + " }";
    Read r(text, c.mode);
    ASSERT_FALSE(*r.result);
    const SpannedError& e = r.result->error();
    // One entry also proves that nothing collected earlier is mixed in. In the row with `node =
    // "P"` and two bases, those problems would otherwise add entries.
    ASSERT_EQ(e.entries().size(), 1u);
    EXPECT_EQ(e.entries()[0].message, c.message);
    EXPECT_EQ(r.pos(e.entries()[0].start), at(text, c.at));
  }
}

}  // namespace
}  // namespace quorvel::class_
