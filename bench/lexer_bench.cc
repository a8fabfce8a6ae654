// Lexing throughput on a generated file at two sizes: equal bytes per second at both
// shows that the cost is linear in the input.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "platform/lex/lexer.h"

namespace {

// A module's worth of typical source: items, attributes, doc comments, generics and
// lifetimes, every literal form, nested blocks and comments.
const char kUnit[] = R"rust(
/// A player of the game, with its position and its "health".
#[derive(Debug, Clone, PartialEq)]
pub struct Player<'a, T: Into<f64> + 'a> {
    name: &'a str,
    position: (f32, f32),
    health: T,
    flags: [u8; 4],
}

impl<'a, T: Into<f64> + Copy + 'a> Player<'a, T> {
    /** Moves the player; /* nested */ comments are skipped. */
    pub fn step(&mut self, dx: f32, dy: f32) -> Result<(), String> {
        'outer: for i in 0..10_000usize {
            if i % 3 == 0x1F && self.flags[0] != b'\n' { continue 'outer; }
            let scale = 1.5e-3_f64 * (i as f64) + 2.0;
            self.position.0 += dx * scale as f32;
            self.position.1 -= dy / 0.25;
            match self.name {
                "ferris" | r#"raw "name""# => return Err(format!("{}: {:?}", i, c"c str")),
                _ if self.health.into() <= 0.0 => break 'outer,
                _ => {}
            }
        }
        let café = 'é'; // a Unicode identifier and a char
        let _bytes = br##"raw bytes \x00"##;
        Ok(())
    }
}
)rust";

std::string make_source(size_t bytes) {
  std::string s;
  s.reserve(bytes + sizeof kUnit);
  while (s.size() < bytes) s += kUnit;
  return s;
}

void BM_Lex(benchmark::State& state) {
  std::string source = make_source(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    quorvel::SourceMap spans;
    auto result = quorvel::lex(source, spans);
    if (!std::holds_alternative<quorvel::TokenStream>(result)) {
      state.SkipWithError("lex error");
      break;
    }
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_Lex)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
