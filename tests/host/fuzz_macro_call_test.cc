// The macro targets find the call in a fuzz input as the expander finds it in a file, so a
// fuzz finding reproduces with quorvel-expand on the same text.

#include <gtest/gtest.h>

#include "fuzz/targets/targets.h"

namespace quorvel::fuzz {
namespace {

struct Case {
  const char* target;
  const char* input;
  const char* outcome;
};

TEST(FuzzMacroCall, FoundWhereTheExpanderExpands) {
  const Case kCases[] = {
      // Inline modules are searched.
      {"verev_dyn", "mod a { mod b { #[verev_dyn] impl Health for Monster {} } }", "output"},
      // Function bodies are not: the expander does not expand there, so the whole file is
      // the macro's item.
      {"verev_dyn", "fn f() { #[verev_dyn] impl Health for Monster {} }",
       "compile errors: \"#[verev_dyn] can only be applied on impl blocks\""},
      // Items end where the expander ends them; the call is the second item.
      {"itest", "const X: S = S { a: 1 };\n#[itest(skip, focus)] fn t() {}",
       "compile errors: \"#[itest]: keys `skip` and `focus` are mutually exclusive\""},
      // A derive named by a path, among other derives.
      {"derive_export",
       "#[derive(Clone, quorvel::prelude::Export)] #[verev(transparent)] struct S;",
       "compile errors: \"VerevConvert expects a struct with a single field, unit structs are "
       "currently not supported\""},
      // `#[name = value]` is no macro call: the item keeps the attribute, beside the one
      // the front end attaches.
      {"itest", "#[itest = 1] fn t() {}",
       "compile errors: \"only a single #[itest] attribute allowed\""},
  };
  for (const Case& c : kCases) {
    const Target* target = find_target(c.target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->run(c.input), c.outcome) << c.input;
  }
}

}  // namespace
}  // namespace quorvel::fuzz
