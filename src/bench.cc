// #[bench] on a function that returns a value: re-emits it as `pub fn name()` that runs the
// body `repeat` times, and registers it as a benchmark with the test harness
// (`crate::framework`).
#include "src/bench.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/quote/quote.h"
#include "src/util/error.h"
#include "src/util/kv_parser.h"

namespace quorvel::bench {

namespace {

// Quotes the function's own name in the error, so `fn foo(x: u8)` is told to become `fn foo() {
// ... }`.
Failure bad_signature(const parse::Function& f) {
  return util::bail_fn("#[bench] function must have one of these signatures:\n  fn " +
                           f.name().to_string() + "() { ... }",
                       f);
}

constexpr uint64_t kDefaultRepetitions = 100;

}  // namespace

// Stands in for the body of a function declared without one.
const Template kEmptyBody("{}");

// The body becomes the initializer of a `let` typed with the original return type, so its value is
// checked against that type on each pass and handed to `bench_used`. The emitted function itself
// takes and returns nothing.
const Template kBench(R"(
    pub fn #name() {
      for _ in 0..#repetitions {
        let __ret: #ret = #body;
        crate::common::bench_used(__ret);
      }
    }

    ::quorvel::sys::plugin_add!(__VEREV_BENCH in crate::framework; crate::framework::RustBenchmark {
      name: #name_text,
      file: std::file!(),
      line: std::line!(),
      function: #name,
      repetitions: #repetitions,
    });
  )");

Result<TokenStream> attribute_bench(parse::Item item) {
  const parse::Function* f = item.as_function();
  if (!f) return util::bail_fn("#[bench] can only be applied to functions", item);
  // Tested before the return type, so a function with parameters and no return type gets the
  // signature error.
  if (f->sig.generics || !f->sig.params.empty() || f->sig.where_clause) {
    return bad_signature(*f);
  }
  if (!f->sig.return_type) {
    return util::bail_fn(
        "#[bench] function must return a value from its computation, to prevent optimizing the "
        "operation away",
        *f);
  }

  // `f` points into `item`, which this function owns, so it stays valid until the template is
  // filled.
  TRY(util::KvParser parser, util::KvParser::parse_required(f->attributes, "bench", f->name()));
  TRY(std::optional<uint64_t> repeat, parser.handle_usize("repeat"));
  TRY_VOID(std::move(parser).finish());
  // Without `repeat` the loop is `0..100`; `repeat = 0` gives `0..0`, which never runs the body.
  auto repetitions = static_cast<size_t>(repeat.value_or(kDefaultRepetitions));

  const Ident& name = f->name();
  TokenStream body = f->body ? TokenStream{*f->body} : quote(kEmptyBody);
  // `name_text` keeps the raw prefix: a function `r#type` registers as "r#type".
  return quote(kBench, {{"name", name},
                        {"ret", *f->sig.return_type},
                        {"body", body},
                        {"name_text", name.to_string()},
                        {"repetitions", repetitions}});
}

}  // namespace quorvel::bench
