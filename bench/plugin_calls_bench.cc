// Every macro call of a Rust file, run as the compiler plug-in runs it: the calls that
// quorvel-expand makes on the file, each input encoded as the plug-in encodes it (spans
// numbered, not written) and handed to `quorvel_run_plan`, the answer freed. One iteration
// runs every call once, so that the figure is the core's whole share of expanding the file.
//
//   plugin_calls_bench [benchmark flags] FILE.rs     (or QUORVEL_BENCH_CRATE=FILE.rs)
//
// Without a file there is nothing to measure and the program ends at once. With
// QUORVEL_BENCH_ANSWERS=PATH it first writes every answer to PATH, one after the other, each
// after its length as a decimal line: two builds of the core must write the same file.
// Instructions per iteration: valgrind --tool=callgrind --toggle-collect=quorvel_run_plan
// plugin_calls_bench --benchmark_min_time=0 FILE.rs
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/abi/abi.h"
#include "host/abi/wire.h"
#include "host/cli/calls.h"

namespace {

using Inputs = std::vector<std::string>;

// The status of the call; the answer is appended to `answer` when given.
int32_t run_one(const std::string& input, std::string* answer) {
  uint8_t* out = nullptr;
  size_t len = 0;
  int32_t status =
      quorvel_run_plan(reinterpret_cast<const uint8_t*>(input.data()), input.size(), &out, &len);
  if (answer && out) answer->append(reinterpret_cast<const char*>(out), len);
  quorvel_free(out, len);
  return status;
}

void BM_PluginCalls(benchmark::State& state, const Inputs* inputs) {
  size_t bytes = 0;
  for (const auto& in : *inputs) bytes += in.size();
  for (auto _ : state) {
    for (const auto& in : *inputs) benchmark::DoNotOptimize(run_one(in, nullptr));
  }
  state.counters["calls"] = static_cast<double>(inputs->size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * inputs->size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

bool write_answers(const Inputs& inputs, const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
  }
  for (const auto& in : inputs) {
    std::string answer;
    run_one(in, &answer);
    std::fprintf(f, "%zu\n", answer.size());
    std::fwrite(answer.data(), 1, answer.size(), f);
  }
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* file = argc > 1 ? argv[1] : std::getenv("QUORVEL_BENCH_CRATE");
  if (!file || !*file) {
    std::fprintf(stderr, "plugin_calls_bench: no file given (argument or QUORVEL_BENCH_CRATE)\n");
    return 0;
  }
  auto calls = quorvel::cli::macro_calls(file);
  if (!calls) return 1;
  static Inputs inputs;
  inputs.reserve(calls->size());
  for (const auto& call : *calls) {
    inputs.push_back(quorvel::wire::encode_input_numbered(call.macro, call.args, call.item));
  }
  calls.reset();
  if (const char* path = std::getenv("QUORVEL_BENCH_ANSWERS")) {
    if (!write_answers(inputs, path)) return 1;
  }
  benchmark::RegisterBenchmark("BM_PluginCalls", BM_PluginCalls, &inputs)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
