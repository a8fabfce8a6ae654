/*
 * Checks how cfg predicates are evaluated and how `cfg` and `cfg_attr` are applied to items,
 * fields and variants. Each test lexes Rust text through `tokens`, passes the stream to the code
 * under test, and compares either an optional result or the output printed as text. Printed
 * streams have their own spacing, such as `# [inline]`, so the expected strings follow that and
 * not the input's layout.
 */
#include "host/cli/cfg.h"

#include <gtest/gtest.h>

#include "tests/src/test_support.h"

namespace quorvel::cli {
namespace {

TokenStream tokens(std::string_view text) { return testing::Source(text).tokens(); }

TEST(Cfg, PredicatesOfADebugBuildOnThisHost) {
  struct Case {
    const char* predicate;
    // Nullopt stands for a malformed predicate and is distinct from false, which a well-formed one
    // can give.
    std::optional<bool> holds;
  };
  // The values are those of a debug build on Linux. `all()` holds because no member is false;
  // `any()` fails because none is true.
  const Case cases[] = {
      {"unix", true},
      {"debug_assertions", true},
      {"test", false},
      {"windows", false},
      {"true", true},
      {"false", false},
      {"feature = \"serde\"", false},
      {"target_os = \"linux\"", true},
      {"target_os = \"windows\"", false},
      {"target_family = \"unix\"", true},
      {"all()", true},
      {"any()", false},
      {"not(test)", true},
      {"all(unix, not(any(test, feature = \"a\")))", true},
      {"any(windows, unix)", true},
      {"all(unix, test)", false},
      // Malformed: the compiler rejects them; the expander leaves them alone.
      {"not(unix, test)", std::nullopt},
      {"not()", std::nullopt},
      {"foo(bar)", std::nullopt},
      {"feature = 1", std::nullopt},
      {"all(unix, not(a, b))", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(eval_cfg(tokens(c.predicate)), c.holds) << c.predicate;
}

TEST(Cfg, PredicatesNested100000DeepAreEvaluated) {
  // `nested("not", "test", 2)` gives `not(not(test))`.
  auto nested = [](std::string_view op, std::string_view leaf, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text.append(op).append("(");
    text.append(leaf);
    text.append(static_cast<size_t>(depth), ')');
    return text;
  };
  EXPECT_EQ(eval_cfg(tokens(nested("all", "unix", 100000))), true);
  EXPECT_EQ(eval_cfg(tokens(nested("any", "test", 100000))), false);
  // `test` is false, so an odd number of negations makes it true; 100000 would give false.
  EXPECT_EQ(eval_cfg(tokens(nested("not", "test", 100001))), true);
  // The malformed `not(a, b)` sits beside a true `unix` at the innermost level, and its nullopt
  // must come out through every `all`.
  EXPECT_EQ(eval_cfg(tokens(nested("all", "unix, not(a, b)", 100000))), std::nullopt);
}

TEST(Cfg, ItemAttributesAreConfiguredInOrder) {
  // The outer `cfg_attr` yields two attributes, the first itself a `cfg_attr` that becomes
  // `inline`, still ahead of `doc`. The false one vanishes, while the true `cfg(unix)` stays in
  // the output.
  auto parts = configure_item(
      ItemParts::of(tokens("#[cfg(unix)] #[cfg_attr(all(), cfg_attr(unix, inline), doc = \"x\")] "
                           "#[cfg_attr(test, itest)] #[allow(dead_code)] fn f() {}")));
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->join().to_string(),
            "# [cfg (unix)] # [inline] # [doc = \"x\"] # [allow (dead_code)] fn f () {}");

  // A false `cfg` removes the item even when another attribute precedes it.
  EXPECT_FALSE(configure_item(ItemParts::of(tokens("#[inline] #[cfg(test)] fn f() {}"))));
  // A false cfg_attr that would have added a false cfg does not remove the item.
  EXPECT_TRUE(configure_item(ItemParts::of(tokens("#[cfg_attr(test, cfg(test))] fn f() {}"))));
}

TEST(Cfg, FieldsAndVariantsAreConfigured) {
  struct Case {
    const char* item;
    const char* configured;
  };
  // A removed field or variant takes its following comma along, while the enclosing group stays
  // even when emptied, as in `C {}`.
  const Case cases[] = {
      {"struct S { #[cfg(any())] a: u8, #[cfg_attr(unix, allow(x))] b: u8, c: Vec<u8> }",
       "struct S {# [allow (x)] b : u8 , c : Vec < u8 >}"},
      {"struct T(#[cfg(test)] u8, #[cfg(unix)] u16,);", "struct T (# [cfg (unix)] u16 ,) ;"},
      {"enum E { #[cfg(test)] A, B(#[cfg(any())] u8, u16), C { #[cfg(test)] x: u8 } }",
       "enum E {B (u16) , C {}}"},
      // Groups inside the generics are no field lists.
      {"struct F<T: Fn(#[cfg(test)] u8) -> u8>(#[cfg(test)] T, u8);",
       "struct F < T : Fn (# [cfg (test)] u8) -> u8 > (u8) ;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(configure_fields(tokens(c.item)).to_string(), c.configured) << c.item;
  }
}

}  // namespace
}  // namespace quorvel::cli
