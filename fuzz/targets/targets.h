#pragma once

// The fuzz targets' work on one input, shared by the libFuzzer drivers (fuzz/driver.cc) and
// by the regression test that replays kept inputs (tests/host/fuzz_regression_test.cc).
//
// A run returns a one-line summary of how the input ended ("tokens", "lex error: ...",
// "compile errors: <first message>", "panic: <message>" ...). A broken invariant (a span
// the host never handed out, output that does not decode, a rendering that does not lex
// back to the same tokens) aborts with a message; the sanitizers catch everything else.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::fuzz {

struct Target {
  std::string_view name;
  std::string (*run)(std::string_view input);
  int macro = -1;  // the macro's index in the macro table, for a macro target
};

// Every target, by name: lexer, parser, wire, then the nine macros by entry name.
std::span<const Target> all_targets();
const Target* find_target(std::string_view name);

// Shared checks of the targets.
[[noreturn]] void fail(std::string_view what, std::string_view detail);
// One more than the largest span id in `tokens` (groups: open, close, whole); at least 1.
size_t span_limit_of(const TokenStream& tokens);
// Every span in `tokens` is below `limit`.
void check_spans(const TokenStream& tokens, size_t limit, std::string_view what);
// The first message of an error that has messages and spans below `limit`.
std::string checked_message(const SpannedError& error, size_t limit);

// Calls the C entry point with `buffer` and checks its answer: it decodes, a malformed
// buffer (`well_formed` false) is refused, output spans are below `span_limit`.
std::string call_entry_point(std::string_view buffer, size_t span_limit, bool well_formed);
// The wire buffer of a macro target's input (arguments and item found in the lexed text),
// none when the text does not lex; `span_limit` gets the number of spans handed out, and
// `found` whether the text holds a use of the macro (else the whole text is the item).
std::optional<std::string> macro_call_buffer(uint8_t macro, std::string_view input,
                                             size_t* span_limit, bool* found = nullptr);

// Raw bytes as a source file.
std::string run_lexer(std::string_view input);
// A source file, lexed, as one item and as a file.
std::string run_parser(std::string_view input);
// Raw bytes as the C entry point's input buffer.
std::string run_wire(std::string_view input);
// A source file, lexed; its first item that carries the macro (`#[name(args)]`, or the
// name in a `#[derive(...)]`), found with the expander's item scanner (host/cli/items.h),
// is the call: the arguments and the item without that attribute, as the compiler hands
// them over. Without one, the whole file is the item. The text is read as a `macro_rules!`
// expansion hands it over: `$crate` is one identifier, `$( ... )` a group without delimiters.
template <uint8_t Macro>
std::string run_macro(std::string_view input);

}  // namespace quorvel::fuzz
