// Pathological input through every fuzz target, under this build's sanitizers: 100 000
// nested groups (in the item, in attribute arguments, unclosed), 100 000 nested angle
// brackets, a thousand attributes on one item, identifiers and literals of a million
// characters. Each must end as the same input of ordinary size would, without a crash or a
// broken invariant. How the time and memory grow is bench/bounds_bench.cc's business.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fuzz/targets/targets.h"

namespace quorvel::fuzz {

// The target's name in test names and messages.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

constexpr int kDeep = 100000;

std::string repeat(std::string_view s, int n) {
  std::string out;
  out.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) out.append(s);
  return out;
}

std::string nested(int n) { return repeat("(", n) + "x" + repeat(")", n); }

// A use of the target's macro: `attrs` in front of the item, `args` as the macro's own
// arguments (a derive's helper attribute), `body` inside the item.
std::string use_of(std::string_view target, const std::string& attrs, const std::string& args,
                   const std::string& body) {
  std::string t(target);
  auto attr = [&](const std::string& name) { return "#[" + name + "(" + args + ")]\n" + attrs; };
  auto derive = [&](const std::string& name, const std::string& helper) {
    return "#[derive(" + name + ")]\n#[" + helper + "(" + args + ")]\n" + attrs;
  };
  if (t == "derive_verev_class")
    return derive("VerevClass", "class") + "struct S { f: " + body + " }";
  if (t == "derive_verev_convert")
    return derive("VerevConvert", "verev") + "struct S(" + body + ");";
  if (t == "derive_var") return derive("Var", "verev") + "struct S(" + body + ");";
  if (t == "derive_export") return derive("Export", "verev") + "struct S(" + body + ");";
  if (t == "verev_api") {
    return attr("verev_api") + "impl S {\n#[func(" + args + ")]\nfn f() -> " + body + " {} }";
  }
  if (t == "verev_dyn") return attr("verev_dyn") + "impl T for S { fn f() { " + body + " } }";
  if (t == "gdextension") {
    return attr("gdextension") + "unsafe impl ExtensionLibrary for L { fn f() { " + body + " } }";
  }
  if (t == "itest" || t == "bench") return attr(t) + "fn f() { " + body + " }";
  return attrs + "fn f(" + args + ") { " + body + " }";
}

// What a shape puts in front of a target: text that does not lex (unbalanced groups), or
// attribute arguments that are no keys (`((x))`, `k = 1, k = 1`).
enum class Trouble { None, DoesNotLex, BadKeys };

struct Shape {
  const char* name;
  std::string attrs, args, body;
  Trouble trouble = Trouble::None;
};

std::vector<Shape> shapes() {
  std::string angles = repeat("A<", kDeep) + "u8" + repeat(">", kDeep);
  return {
      {"nested groups in the item", "", "", nested(kDeep)},
      {"nested groups in the arguments", "", nested(kDeep), "x", Trouble::BadKeys},
      {"unclosed groups", "", "", repeat("(", kDeep), Trouble::DoesNotLex},
      {"unopened groups", "", "", repeat(")", kDeep), Trouble::DoesNotLex},
      {"nested angle brackets", "", "", angles},
      {"a thousand attributes", repeat("#[doc = \"x\"]\n", 1000), "", "x"},
      {"a thousand helper keys", "", repeat("k = 1, ", 1000), "x", Trouble::BadKeys},
      {"a long identifier", "", "", std::string(1'000'000, 'x')},
      {"a long literal", "", "", "\"" + std::string(1'000'000, 'x') + "\""},
      {"a long raw literal", "", "", "r##\"" + std::string(1'000'000, '#') + "\"##"},
  };
}

// How a use of the target ends (the start of the run's summary): as it would with a small
// body. The items of use_of() are valid apart from the shape, except that a bench function
// returns nothing and the conversion derives read empty `#[verev()]` arguments.
std::string expected_outcome(std::string_view target, Trouble trouble) {
  if (target == "lexer") return trouble == Trouble::DoesNotLex ? "lex error: " : "tokens";
  // The text itself is then taken as a wire buffer, which a malformed one is not.
  if (trouble == Trouble::DoesNotLex) {
    return target == "wire" ? "panic: malformed macro input" : "lex error";
  }
  // `fn f(ARGS)`: the arguments are no parameter list.
  if (target == "parser") return trouble == Trouble::BadKeys ? "item error: " : "item; ";
  // #[verev_dyn] (also the wire target's macro) reads no arguments.
  if (target == "wire" || target == "verev_dyn") return "output";
  if (target == "itest" || target == "gdextension" || target == "derive_verev_class" ||
      target == "verev_api") {
    return trouble == Trouble::BadKeys ? "compile errors: " : "output";
  }
  // The bench function returns nothing; the conversion derives find no conversion kind in
  // `#[verev()]`.
  return "compile errors: ";
}

class PathologicalInput : public testing::TestWithParam<Target> {};

TEST_P(PathologicalInput, EndsAsOrdinaryInputWould) {
  const Target& target = GetParam();
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    std::string input;
    if (target.name == "wire") {
      // The wire buffer of a #[verev_dyn] call, when the text lexes.
      input = use_of("verev_dyn", shape.attrs, shape.args, shape.body);
      input = macro_call_buffer(2, input, nullptr).value_or(input);
    } else {
      input = use_of(target.name, shape.attrs, shape.args, shape.body);
    }
    std::string outcome = target.run(input).substr(0, 200);
    std::string expected = expected_outcome(target.name, shape.trouble);
    if (expected == "output" || expected == "tokens") {
      EXPECT_EQ(outcome, expected);
    } else {
      EXPECT_EQ(outcome.substr(0, expected.size()), expected) << outcome;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, PathologicalInput, testing::ValuesIn(all_targets()),
                         [](const testing::TestParamInfo<Target>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace quorvel::fuzz
