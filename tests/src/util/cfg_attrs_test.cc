/*
 * Checks which attributes extract_cfg_attrs picks from a parsed function: the expected list fixes
 * both the choice and the source order, and a second test feeds it extreme nesting.
 */
#include "src/util/cfg_attrs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using testing::Source;

// Four of the seven attributes are kept. `a::cfg(x)` is dropped because its path is not plain
// `cfg`, and the cfg_attr with `allow(dead_code)` because no `cfg(` occurs in it.
TEST(CfgAttrs, SelectsCfgAndCfgAttrWithACfgInside) {
  const char* text =
      "#[cfg(test)] #[doc = \"x\"] #[cfg_attr(feature = \"a\", cfg(b))] "
      "#[cfg_attr(feature = \"a\", allow(dead_code))] #[a::cfg(x)] #[cfg_attr(x, cfg (y))] "
      "#[cfg_attr(x, mycfg(y))] fn f() {}";
  Source s(text);
  parse::Item item = s.item();
  std::vector<parse::Attribute> collected = extract_cfg_attrs(item.attributes());
  std::vector<std::string> selected;
  for (const parse::Attribute& a : collected) selected.push_back(a.to_tokens().to_string());
  // The compiler renders `cfg (y)` as `cfg(y)` and `mycfg(y)` holds `cfg(` too.
  EXPECT_EQ(selected, (std::vector<std::string>{
                          "# [cfg (test)]",
                          "# [cfg_attr (feature = \"a\" , cfg (b))]",
                          "# [cfg_attr (x , cfg (y))]",
                          "# [cfg_attr (x , mycfg (y))]",
                      }));
}

TEST(CfgAttrs, NestedDeeplyIsNoProblem) {
  std::string text = "#[cfg_attr(x, ";
  // With 100000 open brackets, code that recurses once per level could exhaust the stack, in the
  // lexer and parser as well.
  for (int i = 0; i < 100000; ++i) text += "[";
  text += "cfg(y)";
  for (int i = 0; i < 100000; ++i) text += "]";
  text += ")] fn f() {}";
  Source s(text);
  parse::Item item = s.item();
  EXPECT_EQ(extract_cfg_attrs(item.attributes()).size(), 1u);
}

}  // namespace
}  // namespace quorvel::util
