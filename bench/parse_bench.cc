// The declaration parser on the inputs a macro gets: a class struct, an impl block with many
// methods, and a whole file; rendering a parsed item back; and lexing the same text, to set
// the parser's cost beside the lexer's.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/lex/lexer.h"
#include "platform/parse/item.h"

namespace quorvel::parse {
namespace {

// Every method adds a doc comment, an attribute, a signature with nested generics and a body, so
// the text grows evenly with the count. The single constant at the end is there at every size,
// even with no methods.
std::string impl_source(int methods) {
  std::string s = "#[verev_api]\nimpl Player {\n";
  for (int i = 0; i < methods; ++i) {
    std::string n = std::to_string(i);
    s += "  /// Method " + n + ".\n  #[func(rename = m" + n + ")]\n";
    s += "  pub fn method_" + n + "(&mut self, a: i32, b: Vec<Gd<Node>>) -> Option<f64> {\n";
    s += "    let x = a + " + n + "; if x > 3 { Some(x as f64) } else { None }\n  }\n";
  }
  s += "  #[constant]\n  const MAX: i64 = 100;\n}\n";
  return s;
}

// Each field carries two attributes and a type ending in `>>`; the plain `base` field comes on top
// of the count.
std::string struct_source(int fields) {
  std::string s = "#[derive(VerevClass)]\n#[class(init, base = Node2D)]\npub struct Player {\n";
  for (int i = 0; i < fields; ++i) {
    s += "  #[export(range = (0.0, 10.0))]\n  #[var(get, set = set_f" + std::to_string(i) +
         ")]\n  pub f" + std::to_string(i) + ": Option<Gd<Node>>,\n";
  }
  s += "  base: Base<Node2D>,\n}\n";
  return s;
}

// Lexing happens once, before the loop, so only the parser is timed. Items are methods: equal
// rates at 10 and 200 mean that the cost per method does not grow.
void BM_ParseImpl(benchmark::State& state) {
  TokenStream ts = *lex_fragment(impl_source(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto item = parse_item(ts);
    benchmark::DoNotOptimize(item);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseImpl)->Arg(10)->Arg(200);

void BM_ParseStruct(benchmark::State& state) {
  TokenStream ts = *lex_fragment(struct_source(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto item = parse_item(ts);
    benchmark::DoNotOptimize(item);
  }
  // Items are the generated fields; the extra `base` field is not counted, which weighs more at 10
  // than at 200.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseStruct)->Arg(10)->Arg(200);

// The item is parsed once and rendered again on each pass, so neither lexing nor parsing is in the
// time.
void BM_RenderImpl(benchmark::State& state) {
  TokenStream ts = *lex_fragment(impl_source(static_cast<int>(state.range(0))));
  Item item = *parse_item(ts);
  for (auto _ : state) {
    TokenStream out = item.to_tokens();
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderImpl)->Arg(10)->Arg(200);

// It uses the text of the impl benchmarks and counts methods as they do, so the rates can be
// compared directly.
void BM_LexImpl(benchmark::State& state) {
  std::string text = impl_source(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto ts = lex_fragment(text);
    benchmark::DoNotOptimize(ts);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LexImpl)->Arg(10)->Arg(200);

}  // namespace
}  // namespace quorvel::parse
