#include "tests/expand/golden.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::golden {
namespace {

std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

struct Same {
  const char* expected;
  const char* actual;
};

// What a person writes and what the expander prints are the same tokens.
TEST(Golden, LayoutAndSpacingOutsideOperatorsDoNotCount) {
  const Same kCases[] = {
      {"impl A for B {\n    fn f(&self) {}\n}\n", "impl A for B {fn f (& self) {}}"},
      {"#![allow(unused)]", "# ! [allow (unused)]"},
      {"/// Doc.\nfn f() {}", "# [doc = \" Doc.\"] fn f () {}"},
      {"::quorvel::obj::AsDyn<dyn Health>", ":: quorvel :: obj :: AsDyn < dyn Health >"},
      {"new::<Monster>()", "new :: < Monster > ()"},
      {"Vec<Vec<u8>>", "Vec < Vec < u8 > >"},
      {"fn f() -> &'static str", "fn f () -> & 'static str"},
      {"for _ in 0..100usize {}", "for _ in 0 .. 100usize {}"},
      {"", ""},
  };
  for (const Same& c : kCases) {
    EXPECT_EQ(difference_report("expected.rs", c.expected, c.actual), std::nullopt)
        << c.expected << "\n  vs  " << c.actual;
  }
}

struct Differs {
  const char* expected;
  const char* actual;
  const char* report;  // its first line
};

TEST(Golden, TheFirstDifferenceIsPlacedInTheExpectedFile) {
  const Differs kCases[] = {
      // A changed token, on a later line.
      {"fn f() {\n    g(a, b)\n}\n", "fn f () {g (a ; b)}",
       "e.rs:2:8: expected `,`, got `;` (output 1:15)"},
      // Spacing inside an operator counts: `: :` is no path separator, `- >` no arrow.
      {"a::b", "a : : b", "e.rs:1:2: expected `::`, got `:` (output 1:3)"},
      {"fn f() -> u8", "fn f () - > u8", "e.rs:1:8: expected `->`, got `-` (output 1:9)"},
      // A group that ends early or late.
      {"f(a, b)", "f (a)", "e.rs:1:4: expected `,`, got `)` (output 1:5)"},
      {"f(a)", "f (a , b)", "e.rs:1:4: expected `)`, got `,` (output 1:6)"},
      // Another delimiter.
      {"x = [1];", "x = (1) ;", "e.rs:1:5: expected `[`, got `(` (output 1:5)"},
      // Tokens missing or left over at the end of the file.
      {"a b c", "a b", "e.rs:1:5: expected `c`, got the end"},
      {"a b", "a b c", "e.rs:1:3: expected the end, got `c` (output 1:5)"},
      // Literals compare by their text.
      {"\"x\"", "\"y\"", "e.rs:1:1: expected `\"x\"`, got `\"y\"` (output 1:1)"},
      {"1u32", "1usize", "e.rs:1:1: expected `1u32`, got `1usize` (output 1:1)"},
      // Raw and plain identifiers differ.
      {"r#type", "type", "e.rs:1:1: expected `r#type`, got `type` (output 1:1)"},
  };
  for (const Differs& c : kCases) {
    auto report = difference_report("e.rs", c.expected, c.actual);
    ASSERT_TRUE(report.has_value()) << c.expected << "\n  vs  " << c.actual;
    EXPECT_EQ(first_line(*report), c.report) << *report;
  }
}

TEST(Golden, TheReportShowsTokensAroundTheDifference) {
  auto report = difference_report("e.rs", "DynTraitImpl::new::<Monster, dyn Health>()",
                                  "DynTraitImpl :: new :: < Monster > ()");
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(*report,
            "e.rs:1:28: expected `,`, got `>` (output 1:34)\n"
            "    expected: ... :: new :: < Monster , dyn Health > ( )\n"
            "                                      ^\n"
            "    got:      ... :: new :: < Monster > ( )\n"
            "                                      ^\n");
}

TEST(Golden, TextThatDoesNotLexIsReported) {
  EXPECT_EQ(first_line(*difference_report("e.rs", "fn f() {\n  \"open\n}", "fn f () {}")),
            "e.rs:2:3: does not lex: unterminated double quote string");
  EXPECT_EQ(difference_report("e.rs", "f()", "f (")->rfind("e.rs: the output does not lex", 0), 0u);
}

// What a bless writes: rustfmt's layout with the output's own tokens.
TEST(Golden, BlessedLayoutKeepsTheOutputTokens) {
  // rustfmt adds a trailing comma to a parameter list it breaks, and drops one it joins.
  EXPECT_EQ(mend_layout("fn f(\n    a: u8,\n) {}\n", "fn f (a : u8) {}"),
            "fn f(\n    a: u8\n) {}\n");
  EXPECT_EQ(mend_layout("f(a, b);\n", "f (a , b ,) ;"), "f(a, b,);\n");
  // One item per paragraph; a line inside an item or a literal is left alone.
  EXPECT_EQ(mend_layout("struct A;\n#[doc = \"x\n\"]\nfn f() {\n    g();\n}\nfn h() {}\n",
                        "struct A ; #[doc = \"x\n\"] fn f () {g () ;} fn h () {}"),
            "struct A;\n\n#[doc = \"x\n\"]\nfn f() {\n    g();\n}\n\nfn h() {}\n");
  // Any other difference (rustfmt sorting items) is no layout of the output.
  EXPECT_EQ(mend_layout("use a;\nuse b;\n", "use b ; use a ;"), std::nullopt);
  // A comma that belongs to the tokens stays: `(u8,)` is a tuple type.
  EXPECT_EQ(mend_layout("type T = (u8);\n", "type T = (u8 ,) ;"), "type T = (u8,);\n");
}

}  // namespace
}  // namespace quorvel::golden
