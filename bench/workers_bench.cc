// One call of #[itest], #[bench], #[verev_dyn] and #[gdextension] through its entry point
// (item parsing included), on items whose bodies grow. A function body or an impl member is
// copied into the output by sharing its tokens, so the time per call should not grow with
// the body: equal times at every size show that nothing copies the body deeply.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace {

using quorvel::TokenStream;

TokenStream lexed(const std::string& text) { return *quorvel::lex_fragment(text); }

// `n` statements of a typical test body.
std::string body(int64_t n) {
  std::string out = "{";
  for (int64_t i = 0; i < n; ++i) {
    out += "let v" + std::to_string(i) + " = Vector2::new(1.0, 2.0).length(); assert!(v" +
           std::to_string(i) + " > 0.0);";
  }
  return out + "}";
}

void BM_Itest(benchmark::State& state) {
  TokenStream meta = lexed("focus");
  TokenStream item = lexed("fn vector_length(ctx: &TestContext) " + body(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::lib::itest(meta, item));
}
BENCHMARK(BM_Itest)->Arg(0)->Arg(100)->Arg(10000);

void BM_Bench(benchmark::State& state) {
  TokenStream meta = lexed("repeat = 5");
  TokenStream item = lexed("fn add() -> i32 " + body(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::lib::bench(meta, item));
}
BENCHMARK(BM_Bench)->Arg(0)->Arg(100)->Arg(10000);

// An impl with one associated type and `n` methods.
void BM_VerevDyn(benchmark::State& state) {
  std::string impl = "impl Source for Tank { type Item = f32;";
  for (int64_t i = 0; i < state.range(0); ++i) {
    impl += "fn m" + std::to_string(i) + "(&mut self) -> f32 { self.fuel -= 0.5; self.fuel }";
  }
  TokenStream item = lexed(impl + "}");
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::lib::verev_dyn({}, item));
}
BENCHMARK(BM_VerevDyn)->Arg(0)->Arg(100)->Arg(10000);

void BM_Gdextension(benchmark::State& state) {
  TokenStream meta = lexed("entry_symbol = my_init");
  TokenStream item = lexed("unsafe impl ExtensionLibrary for MyExtension {}");
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::lib::gdextension(meta, item));
}
BENCHMARK(BM_Gdextension);

}  // namespace
