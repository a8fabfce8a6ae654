// The conversion derives on enums of growing size. Implicit discriminants make each ordinal
// expression repeat its predecessor's (`0 + 1 + 1 ...`), so the output grows with the square
// of the variant count; explicit ones keep it linear.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace quorvel {
namespace {

TokenStream enum_item(int64_t variants, bool explicit_discriminants) {
  std::string text = "#[verev(via = i32)] enum Big {";
  for (int64_t i = 0; i < variants; ++i) {
    text += " V" + std::to_string(i);
    if (explicit_discriminants) text += " = " + std::to_string(i);
    text += ',';
  }
  text += " }";
  return *lex_fragment(text);
}

void run(benchmark::State& state, TokenStream (*entry)(const TokenStream&), bool explicit_) {
  TokenStream item = enum_item(state.range(0), explicit_);
  size_t tokens = 0;
  for (auto _ : state) {
    TokenStream out = entry(item);
    tokens = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["top_level_trees"] = static_cast<double>(tokens);
}

void BM_VerevConvertImplicit(benchmark::State& state) {
  run(state, lib::derive_verev_convert, false);
}
void BM_VerevConvertExplicit(benchmark::State& state) {
  run(state, lib::derive_verev_convert, true);
}
void BM_VarImplicit(benchmark::State& state) { run(state, lib::derive_var, false); }

BENCHMARK(BM_VerevConvertImplicit)->RangeMultiplier(8)->Range(8, 512);
BENCHMARK(BM_VerevConvertExplicit)->RangeMultiplier(8)->Range(8, 512);
BENCHMARK(BM_VarImplicit)->RangeMultiplier(8)->Range(8, 512);

}  // namespace
}  // namespace quorvel
