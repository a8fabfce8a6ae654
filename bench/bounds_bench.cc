// Resource bounds on pathological input: a million tokens, 100 000 nested groups, thousands
// of attributes on one item, very long identifiers and literals. Each shape runs through
// the lexer, the declaration parser and one whole macro call through the C entry point
// (`#[verev_dyn]`, which parses the impl block and emits it again with its additions), at
// sizes growing fourfold. Time must grow linearly (the fitted complexity is reported as
// O(N), with its RMS error) and the peak heap in use (peak_bytes, counted by the global
// allocation functions below) in proportion to the input (peak_per_input_byte stays flat).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <variant>

#include "host/abi/abi.h"
#include "host/abi/wire.h"
#include "platform/lex/lexer.h"
#include "platform/parse/item.h"

// ---- Heap accounting ----------------------------------------------------------------------

namespace {
std::atomic<int64_t> heap_in_use{0};
std::atomic<int64_t> heap_peak{0};

void* counted_alloc(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) return nullptr;
  int64_t now = heap_in_use += static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void counted_free(void* p) {
  if (!p) return;
  heap_in_use -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

// The replacements take their memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
  if (void* p = counted_alloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return counted_alloc(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return counted_alloc(n); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, size_t) noexcept { counted_free(p); }
void operator delete[](void* p, size_t) noexcept { counted_free(p); }
#pragma GCC diagnostic pop

namespace quorvel {
namespace {

// ---- The shapes, as source text of size about n -----------------------------------------

std::string text_of(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

std::string impl_with_body(std::string_view body) {
  return text_of({"impl Health for Player {\n  fn heal(&mut self) {\n", body, "\n  }\n}\n"});
}

// About n tokens of methods, each parsed as a member: `fn m(&self, a: u8) -> u8 { a }`.
std::string many_tokens(int64_t n) {
  std::string text = "impl Health for Player {\n";
  for (int64_t i = 0; i < n / 16; ++i) text.append("  fn m(&self, a: u8) -> u8 { a }\n");
  text.append("}\n");
  return text;
}

// n tokens in one method body: `x + 1;` repeated.
std::string many_body_tokens(int64_t n) {
  std::string body;
  for (int64_t i = 0; i < n / 4; ++i) body.append("x + 1; ");
  return impl_with_body(body);
}

// n nested parentheses in a method body.
std::string nested_groups(int64_t n) {
  std::string body(n, '(');
  body.push_back('x');
  body.append(n, ')');
  return impl_with_body(body);
}

// n attributes on the impl block.
std::string many_attributes(int64_t n) {
  std::string text;
  for (int64_t i = 0; i < n; ++i) text.append("#[doc = \"x\"]\n");
  text.append(impl_with_body("x"));
  return text;
}

// A method name of n characters.
std::string long_identifier(int64_t n) {
  return text_of({"impl Health for Player {\n  fn ", std::string(n, 'h'), "(&self) {}\n}\n"});
}

// A string literal of n characters.
std::string long_literal(int64_t n) {
  return impl_with_body(text_of({"let s = \"", std::string(n, 'a'), "\";"}));
}

using Shape = std::string (*)(int64_t);

TokenStream lexed(const std::string& text) {
  SourceMap spans;
  auto result = lex(text, spans);
  if (auto* e = std::get_if<LexError>(&result)) throw std::runtime_error(e->message);
  return std::get<TokenStream>(std::move(result));
}

// Runs `work` once more outside the timing to measure its peak heap use.
template <class F>
void report(benchmark::State& state, size_t input_bytes, F&& work) {
  int64_t before = heap_in_use.load();
  heap_peak = before;
  work();
  int64_t peak = heap_peak.load() - before;
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input_bytes));
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["peak_per_input_byte"] = static_cast<double>(peak) / input_bytes;
}

void BM_Lex(benchmark::State& state, Shape shape) {
  std::string text = shape(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(lexed(text));
  report(state, text.size(), [&] { benchmark::DoNotOptimize(lexed(text)); });
}

void BM_Parse(benchmark::State& state, Shape shape) {
  std::string text = shape(state.range(0));
  TokenStream tokens = lexed(text);
  auto parse = [&] {
    Result<parse::Item> item = parse::parse_item(tokens);
    if (!item) throw std::runtime_error(item.error().debug());
    benchmark::DoNotOptimize(item);
  };
  for (auto _ : state) parse();
  report(state, text.size(), parse);
}

void BM_MacroCall(benchmark::State& state, Shape shape) {
  std::string text = shape(state.range(0));
  std::string input = wire::encode_input(2, TokenStream(), lexed(text));  // #[verev_dyn]
  auto call = [&] {
    uint8_t* out = nullptr;
    size_t len = 0;
    int32_t status =
        quorvel_run(reinterpret_cast<const uint8_t*>(input.data()), input.size(), &out, &len);
    if (status != QUORVEL_STATUS_OK) {
      std::string message(reinterpret_cast<const char*>(out), len);
      quorvel_free(out, len);
      throw std::runtime_error(message);
    }
    quorvel_free(out, len);
  };
  for (auto _ : state) call();
  report(state, input.size(), call);
}

#define QUORVEL_BOUNDS(stage, shape, from, to) \
  BENCHMARK_CAPTURE(stage, shape, shape)       \
      ->RangeMultiplier(4)                     \
      ->Range(from, to)                        \
      ->Unit(benchmark::kMillisecond)          \
      ->Complexity(benchmark::oN)

#define QUORVEL_BOUNDS_ALL_STAGES(shape, from, to) \
  QUORVEL_BOUNDS(BM_Lex, shape, from, to);         \
  QUORVEL_BOUNDS(BM_Parse, shape, from, to);       \
  QUORVEL_BOUNDS(BM_MacroCall, shape, from, to)

QUORVEL_BOUNDS_ALL_STAGES(many_tokens, 1 << 12, 1 << 20);
QUORVEL_BOUNDS_ALL_STAGES(many_body_tokens, 1 << 12, 1 << 20);
QUORVEL_BOUNDS_ALL_STAGES(nested_groups, 1 << 9, 1 << 17);
QUORVEL_BOUNDS_ALL_STAGES(many_attributes, 1 << 6, 1 << 14);
QUORVEL_BOUNDS_ALL_STAGES(long_identifier, 1 << 12, 1 << 20);
QUORVEL_BOUNDS_ALL_STAGES(long_literal, 1 << 12, 1 << 20);

}  // namespace
}  // namespace quorvel
