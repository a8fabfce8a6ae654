// Attribute arguments through KvParser: a typical field attribute, and attributes of many
// keys (the cost per key must stay flat), each parsed, drained and finished.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/parse/item.h"
#include "src/util/kv_parser.h"
#include "src/util/list_parser.h"

namespace quorvel::util {
namespace {

// The attribute is put in front of a unit struct because the parser under test reads its arguments
// from an item's attribute list.
parse::Item item_with(const std::string& attr) {
  return *parse::parse_item(*lex_fragment(attr + " struct S;"));
}

// Each pass parses the attribute anew, since taking the keys out and finishing use the parser up;
// only the item is shared between passes.
void BM_TypicalVarAttribute(benchmark::State& state) {
  parse::Item item = item_with(
      "#[var(get = get_speed, set = set_speed, hint = RANGE, hint_string = \"0,100\", "
      "usage_flags = [EDITOR, STORAGE])]");
  for (auto _ : state) {
    auto parser = KvParser::parse(item.attributes(), "var");
    auto& p = **parser;
    benchmark::DoNotOptimize(p.handle_ident("get"));
    benchmark::DoNotOptimize(p.handle_ident("set"));
    benchmark::DoNotOptimize(p.handle_ident("hint"));
    benchmark::DoNotOptimize(p.handle_expr("hint_string"));
    auto flags = p.handle_array("usage_flags");
    // The list is emptied first, popping until nothing is left, so that its four tokens of content
    // are paid for inside the timing and the parser is finished with the list used up.
    while ((*flags)->pop_next()) {
    }
    benchmark::DoNotOptimize(std::move(p).finish());
  }
}
BENCHMARK(BM_TypicalVarAttribute);

// Keys are asked for in the order they were written. For n = 2 the text is `#[x(k0 = 0, k1 = 1,
// )]`, trailing comma included.
void BM_ManyKeys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string attr = "#[x(";
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) {
    keys.push_back("k" + std::to_string(i));
    attr += keys.back() + " = " + std::to_string(i) + ", ";
  }
  parse::Item item = item_with(attr + ")]");
  for (auto _ : state) {
    auto parser = KvParser::parse(item.attributes(), "x");
    for (const std::string& k : keys) benchmark::DoNotOptimize((*parser)->handle_expr(k));
    benchmark::DoNotOptimize(std::move(**parser).finish());
  }
  state.SetComplexityN(n);
}
// With the library's default multiplier of 8 the sizes are 8, 64, 512, 4096 and 8192, and the
// growth curve is fitted from them.
BENCHMARK(BM_ManyKeys)->Range(8, 8 << 10)->Complexity();

// One key holds the whole list: n = 2 gives `#[x(k = (a0 = 1, a1 = 1, ))]`. The loop ends when the
// unwrapped result holds no key.
void BM_LongList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string attr = "#[x(k = (";
  for (int i = 0; i < n; ++i) attr += "a" + std::to_string(i) + " = 1, ";
  parse::Item item = item_with(attr + "))]");
  for (auto _ : state) {
    auto parser = KvParser::parse(item.attributes(), "x");
    auto list = (*parser)->handle_list("k");
    while (true) {
      auto kv = (*list)->next_key_optional_value();
      if (!*kv) break;
    }
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_LongList)->Range(8, 8 << 10)->Complexity();

}  // namespace
}  // namespace quorvel::util
