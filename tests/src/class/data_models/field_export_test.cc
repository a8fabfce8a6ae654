/*
 * Parses `#[export(...)]` attributes written as text and checks what comes out: the hint
 * expression generated for the field, the spans its tokens carry, or the message and place of an
 * error. `Read` does the parsing in its constructor, in two steps: `FieldExport::new_from_kv`
 * takes the keys it understands from the parser, then `finish()` rejects the keys left over. Most
 * tests are tables whose rows go through `Read` one by one, with the attribute text as the trace.
 * Places are written as a caret line, whose column is the column in the attribute.
 */
#include "src/class/data_models/field_export.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/lex/lexer.h"
#include "tests/src/util/attr_fixture.h"

namespace quorvel::class_ {
namespace {

using util::testing::Attr;
using util::testing::caret;
using util::testing::expect_error;

// Throws on text that does not lex, so a typing mistake in an expected value ends the test with
// that text instead of showing up as a mismatch in the code under test.
TokenStream lex(std::string_view text) {
  auto ts = lex_fragment(text);
  if (!ts.ok()) throw Panic("test input does not lex: " + std::string(text));
  return *ts;
}

// `#[export(...)]` read and, unless `finish` is false, checked for keys left.
struct Read : Attr {
  // Both members can end up filled: if the hint key is good but another key is left over,
  // `field_export` holds the result and `error` holds the complaint from `finish()`. A test that
  // expects success therefore has to look at `error` too, not just at `field_export`.
  explicit Read(std::string_view attr, bool finish = true) : Attr(attr, "export") {
    if (!parser) {
      ADD_FAILURE() << "no #[export] in " << attr;
      return;
    }
    Result<FieldExport> r = FieldExport::new_from_kv(*parser);
    if (!r) {
      error = r.error();
      return;
    }
    field_export = std::move(r).value();
    // Leaving here keeps the parser with its unread entries, which a test can then inspect.
    // `finish()` is called on a moved parser, so the entries must not be relied on after it.
    if (!finish) return;
    Status rest = std::move(*parser).finish();
    if (!rest) error = rest.error();
  }
  // Empty until `new_from_kv` succeeds. It stays filled when `finish()` fails afterwards.
  std::optional<FieldExport> field_export;
};

// Starts and ends with `::`, so it can take the place of `P::` directly in front of a function
// name.
constexpr std::string_view kPath = "::quorvel::register::property::export_info_functions::";

// Each hint kind and its export hint, `P::` standing for the functions' module.
TEST(FieldExport, HintExpressions) {
  // The arguments of `export_range` have a fixed order, whatever order the options are written in:
  // min, max, step, or_greater, or_less, exp, `radians_as_degrees || radians`, degrees,
  // hide_slider, suffix. So `(0.0, 1.0, 0.1, exp, or_less, degrees, radians_as_degrees)` gives
  // `Some(0.1), false, true, true, true || false, true, false, None`. An option given twice is no
  // error, and of two suffixes the last one counts.
  struct Case {
    const char* attr;
    // Expressions are expected as the user's tokens, not evaluated: `MAX_HEALTH * 2.0` and `1 <<
    // 2` come through as written. Enum entries keep their order and may repeat a name; an entry
    // without a value gets `None`.
    const char* hint;
  } cases[] = {
      {"#[export(range = (0.0, 10.0, or_greater))]",
       "P::export_range(0.0, 10.0, None, true, false, false, false || false, false, false, None)"},
      {"#[export(range = (0, 100, 5, hide_slider, suffix = \"px\"))]",
       "P::export_range(0, 100, Some(5), false, false, false, false || false, false, true, "
       "Some(\"px\".to_string()))"},
      {"#[export(range = (0.0, MAX_HEALTH * 2.0))]",
       "P::export_range(0.0, MAX_HEALTH * 2.0, None, false, false, false, false || false, false, "
       "false, None)"},
      {"#[export(range = (0.0, 1.0, 0.1, exp, or_less, degrees, radians_as_degrees))]",
       "P::export_range(0.0, 1.0, Some(0.1), false, true, true, true || false, true, false, None)"},
      {"#[export(range = (0.0, 1.0, suffix = \"a\", suffix = \"b\", or_less, or_less))]",
       "P::export_range(0.0, 1.0, None, false, true, false, false || false, false, false, "
       "Some(\"b\".to_string()))"},
      {"#[export(range = (-1.0, 1.0, radians))]",
       "{ ::quorvel::__deprecated::emit_deprecated_warning!(export_range_radians); "
       "P::export_range(-1.0, 1.0, None, false, false, false, false || true, false, false, None) "
       "}"},
      {"#[export(enum = (One, Two, Ten = 10))]",
       "P::export_enum(&[(\"One\", None), (\"Two\", None), (\"Ten\", Some(10))])"},
      {"#[export(enum = (A = 1 << 2, A))]",
       "P::export_enum(&[(\"A\", Some(1 << 2)), (\"A\", None)])"},
      {"#[export(enum)]", "P::export_enum(&[])"},
      {"#[export(flags = ())]", "P::export_flags(&[])"},
      {"#[export(flags = (Fire = 1, Water = 2,))]",
       "P::export_flags(&[(\"Fire\", Some(1)), (\"Water\", Some(2))])"},
      {"#[export(exp_easing)]", "P::export_exp_easing(false, false)"},
      {"#[export(exp_easing = (positive_only))]", "P::export_exp_easing(false, true)"},
      {"#[export(exp_easing = (positive_only, attenuation, attenuation))]",
       "P::export_exp_easing(true, true)"},
      {"#[export(flags_2d_render)]", "P::export_flags_2d_render()"},
      {"#[export(flags_2d_physics)]", "P::export_flags_2d_physics()"},
      {"#[export(flags_2d_navigation)]", "P::export_flags_2d_navigation()"},
      {"#[export(flags_3d_render)]", "P::export_flags_3d_render()"},
      {"#[export(flags_3d_physics)]", "P::export_flags_3d_physics()"},
      {"#[export(flags_3d_navigation)]", "P::export_flags_3d_navigation()"},
      {"#[export(file)]", "P::export_file_inner(false, \"\")"},
      {"#[export(file = \"*.txt\")]", "P::export_file_inner(false, \"*.txt\")"},
      {"#[export(global_file = \"*.gd\")]", "P::export_file_inner(true, \"*.gd\")"},
      {"#[export(global_file)]", "P::export_file_inner(true, \"\")"},
      {"#[export(dir)]", "P::export_dir()"},
      {"#[export(global_dir)]", "P::export_global_dir()"},
      {"#[export(multiline)]", "P::export_multiline()"},
      {"#[export(placeholder = \"Name\")]", "P::export_placeholder(\"Name\")"},
      {"#[export(color_no_alpha)]", "P::export_color_no_alpha()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Read r(c.attr);
    ASSERT_FALSE(r.error) << r.error->debug();
    std::optional<TokenStream> hint = r.field_export->to_export_hint();
    ASSERT_TRUE(hint);
    std::string expected = c.hint;
    // Searching from the start again after each replacement still ends, because `kPath` itself
    // contains no `P::`. A plain prefix swap would not do: for `radians` the call sits inside a
    // block, behind the deprecation warning.
    for (size_t at; (at = expected.find("P::")) != std::string::npos;) {
      expected.replace(at, 3, kPath);
    }
    // Both sides are printed from token streams, so line breaks and spacing in the table do not
    // matter. Spans are not compared here.
    EXPECT_EQ(hint->to_string(), lex(expected).to_string());
  }
}

// The bare attribute and the one with empty parentheses must give the same result: a filled
// `FieldExport` whose type is `NoHint` and which yields no hint expression. Its span is still the
// attribute's, at column 1, the opening bracket after `#`.
TEST(FieldExport, NoHint) {
  for (const char* attr : {"#[export]", "#[export()]"}) {
    SCOPED_TRACE(attr);
    Read r(attr);
    ASSERT_TRUE(r.field_export);
    EXPECT_TRUE(r.field_export->export_type.as<ExportType::NoHint>());
    EXPECT_FALSE(r.field_export->to_export_hint());
    EXPECT_EQ(r.pos(r.field_export->span), caret(" ^"));
  }
}

// Spans decide where the Rust compiler reports a mistake in the generated code, so the user's
// expressions have to keep the places where they were written.
TEST(FieldExport, UserTokensKeepTheirSpans) {
  Read r("#[export(range = (0.0, 10.0, 0.5, suffix = \"px\"))]");
  ASSERT_TRUE(r.field_export);
  const auto* range = r.field_export->export_type.as<ExportType::Range>();
  ASSERT_TRUE(range);
  EXPECT_EQ(r.pos(range->min[0].span()), caret("                  ^"));
  EXPECT_EQ(r.pos(range->max[0].span()), caret("                       ^"));
  // `Some` is made here; the step literal is the user's.
  EXPECT_EQ(r.pos(range->step[0].span()), util::testing::kCallSite);
  // `step` holds `Some` followed by a parenthesised group. The literal `0.5` is the first token
  // inside that group, at column 29 of the attribute.
  EXPECT_EQ(r.pos(range->step[1].group()->stream()[0].span()),
            caret("                             ^"));
}

// The hint keys are read in a fixed order, the first one present decides, and the keys after
// it in that order are never read: the caller rejects them, whatever order they were written.
TEST(FieldExport, LaterHintKeysAreUnrecognized) {
  // In the first row `range` decides although `file` is written before it, so the error is at
  // column 9, where `file` stands. `foo`, which is no hint key at all, gets the same message as a
  // hint key that came too late.
  struct Case {
    const char* attr;
    const char* at;
    const char* message;
  } cases[] = {
      {"#[export(file, range = (0.0, 1.0))]", "         ^", "unrecognized key `file`"},
      {"#[export(dir, file)]", "         ^", "unrecognized key `dir`"},
      {"#[export(color_no_alpha, multiline)]", "         ^", "unrecognized key `color_no_alpha`"},
      {"#[export(flags_3d_physics, flags_2d_render)]", "         ^",
       "unrecognized key `flags_3d_physics`"},
      {"#[export(flags = (A), enum = (B))]", "         ^", "unrecognized key `flags`"},
      // A bad value of a later key is never looked at.
      {"#[export(enum = (A), placeholder)]", "                     ^",
       "unrecognized key `placeholder`"},
      {"#[export(range = (0.0, 1.0), exp_easing = 5)]", "                             ^",
       "unrecognized key `exp_easing`"},
      {"#[export(multiline, foo)]", "                    ^", "unrecognized key `foo`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    // Relies on the default `finish = true`: the leftover key is reported by `finish()`, after the
    // deciding key has been read without a problem.
    Read r(c.attr);
    ASSERT_TRUE(r.error);
    expect_error(*r.error, r.source, c.message, caret(c.at));
  }
}

TEST(FieldExport, TheDecidingKeyIsTaken) {
  // `file` comes before `dir` in the reading order, so it decides here. Without `finish()`, the
  // leftover `dir` stays in the parser instead of turning into an error.
  Read r("#[export(dir, file = \"*.png\")]", /*finish=*/false);
  ASSERT_TRUE(r.field_export);
  const auto* file = r.field_export->export_type.as<ExportType::File>();
  ASSERT_TRUE(file);
  EXPECT_TRUE(std::holds_alternative<FileKind::File>(file->kind.v));
  // `new_from_kv` must remove the key it used. If `file` were still listed, `finish()` would
  // reject a correct attribute.
  std::vector<const util::KvEntry*> left = r.parser->entries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->key.to_string(), "dir");
}

TEST(FieldExport, Errors) {
  struct Case {
    const char* attr;
    // The column tells how far reading got. In `flags = (A::B)` the key `A` is accepted and the
    // caret is at column 19, on the `::` after it. In `(0.0, 1.0, 0.1, 0.2)` the third value is
    // taken as the step, so the fourth, at column 33, has to be an option and fails.
    const char* at;
    const char* message;
  } cases[] = {
      // No min: at the key written without value, or at the closing parenthesis.
      {"#[export(range)]", "         ^", "expected expression"},
      {"#[export(range = (1.0))]", "                     ^", "expected expression"},
      {"#[export(range = 1.0)]", "                 ^", "expected list of items"},
      {"#[export(range = [0.0, 1.0])]", "                 ^", "expected `(`, got `[`"},
      {"#[export(range = (0.0, 1.0, 0.1, 0.2))]", "                                 ^",
       "expected `key [= value]`"},
      // A step must be one literal token: `-0.5` is two, and then no option either.
      {"#[export(range = (0.0, 1.0, -0.5))]", "                             ^",
       "expected `key [= value]`"},
      {"#[export(range = (0.0, 1.0, STEP))]", "                            ^",
       "expected one of "
       "\"or_greater,or_less,exp,radians_as_degrees,radians,degrees,hide_slider,suffix\""},
      {"#[export(range = (0.0, 1.0, suffix))]", "                            ^",
       "`suffix` requires a value `suffix = VALUE`"},
      {"#[export(range = (0.0, 1.0, or_greater = true))]", "                            ^",
       "key `or_greater` mustn't have a value"},
      {"#[export(enum = (A, 1))]", "                    ^", "expected `key [= value]`"},
      {"#[export(flags = (A::B))]", "                   ^", "expected `key [= value]`"},
      {"#[export(exp_easing = (attenuation, positive))]", "                                    ^",
       "expected one of: \"attenuation,positive_only\""},
      {"#[export(exp_easing = (1))]", "                       ^", "expected identifier"},
      {"#[export(flags_3d_physics = 1)]", "                            ^",
       "key `flags_3d_physics` should not have a value"},
      {"#[export(dir = \"res://\")]", "               ^", "key `dir` should not have a value"},
      {"#[export(placeholder)]", "         ^",
       "expected `placeholder` to be followed by `= expression`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Read r(c.attr);
    ASSERT_TRUE(r.error);
    expect_error(*r.error, r.source, c.message, caret(c.at));
  }
}

}  // namespace
}  // namespace quorvel::class_
