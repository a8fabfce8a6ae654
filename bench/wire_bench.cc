// The cost of one macro call's trip through the C entry point's buffers: encoding an item
// of a realistic size (an impl block of 200 methods, about 10 000 tokens) and decoding it.
#include <benchmark/benchmark.h>

#include <string>

#include "host/abi/wire.h"

namespace quorvel::wire {
namespace {

// Builds `#[func] fn step(&self, x: i32) -> i32 { x + 1 }`. The counter is the caller's, so ids go
// on from one method to the next: each method takes 25, as a group uses three (the whole, its
// opening and its closing delimiter).
TokenStream method(uint32_t& span) {
  auto id = [&] { return Span{++span}; };
  TokenStream params{Punct('&', Spacing::Alone, id()), Ident::unchecked("self", false, id()),
                     Punct(',', Spacing::Alone, id()), Ident::unchecked("x", false, id()),
                     Punct(':', Spacing::Alone, id()), Ident::unchecked("i32", false, id())};
  TokenStream body{Ident::unchecked("x", false, id()), Punct('+', Spacing::Alone, id()),
                   Literal::from_text("1", id())};
  TokenStream attr{Ident::unchecked("func", false, id())};
  return TokenStream{Punct('#', Spacing::Alone, id()),
                     Group(Delimiter::Bracket, attr, id(), id(), id()),
                     Ident::unchecked("fn", false, id()),
                     Ident::unchecked("step", false, id()),
                     Group(Delimiter::Parenthesis, params, id(), id(), id()),
                     Punct('-', Spacing::Joint, id()),
                     Punct('>', Spacing::Alone, id()),
                     Ident::unchecked("i32", false, id()),
                     Group(Delimiter::Brace, body, id(), id(), id())};
}

// The tokens are built directly, without the lexer. The 200 methods use ids 1 to 5000, and `impl`,
// `Player` and the outer braces take 5001 to 5003, so no id repeats.
TokenStream impl_block() {
  uint32_t span = 0;
  TokenStream members;
  for (int i = 0; i < 200; ++i) members.extend(method(span));
  return TokenStream{Ident::unchecked("impl", false, Span{++span}),
                     Ident::unchecked("Player", false, Span{++span}),
                     Group(Delimiter::Brace, members, Span{++span})};
}

// The block is built once; each pass encodes it into a fresh buffer, with an empty argument
// stream.
void BM_EncodeInput(benchmark::State& state) {
  TokenStream item = impl_block();
  for (auto _ : state) benchmark::DoNotOptimize(encode_input(1, {}, item));
}
BENCHMARK(BM_EncodeInput);

// The buffer is encoded before the loop, so only decoding is timed, and the rate is in bytes of
// that encoded form.
void BM_DecodeInput(benchmark::State& state) {
  std::string buf = encode_input(1, {}, impl_block());
  for (auto _ : state) benchmark::DoNotOptimize(decode_input(buf));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf.size()));
}
BENCHMARK(BM_DecodeInput);

}  // namespace
}  // namespace quorvel::wire
