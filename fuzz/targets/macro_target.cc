#include <optional>
#include <variant>
#include <vector>

#include "fuzz/targets/targets.h"
#include "host/abi/abi.h"
#include "host/abi/plan.h"
#include "host/abi/wire.h"
#include "host/cli/items.h"
#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace quorvel::fuzz {

namespace {

// Calls are looked for inside inline modules at most this deep.
constexpr int kSearchDepth = 4;

struct MacroCall {
  TokenStream args;
  TokenStream item;
};

// The attribute `#[...]` names the macro, as the expander reads it: `#[name]`,
// `#[path::name(args)]` for an attribute macro, `#[derive(A, path::Name, B)]` for a derive.
// Sets `args`.
bool names_macro(const TokenStream& attr, const lib::MacroEntry& m, TokenStream& args) {
  if (m.kind == lib::MacroKind::Derive) {
    auto list = cli::derive_list(attr);
    if (!list) return false;
    for (const TokenStream& entry : *list) {
      auto name = cli::path_last_ident(entry);
      if (name && *name == m.name) return true;
    }
    return false;
  }
  auto call = cli::attr_call(attr);
  if (!call || !(call->name == m.name)) return false;
  args = call->args ? call->args->stream() : TokenStream();
  return true;
}

// The first item with the macro's attribute, split into items as the expander splits a file
// and looked for in inline modules as the expander does: the attribute's arguments, and the
// item without that attribute, as the compiler hands them over.
bool find_call(const TokenStream& tokens, const lib::MacroEntry& m, int depth, MacroCall& call) {
  for (const TokenStream& item : cli::split_items(tokens)) {
    cli::ItemParts parts = cli::ItemParts::of(item);
    for (size_t k = 0; k < parts.attrs.size(); ++k) {
      if (!names_macro(parts.attrs[k], m, call.args)) continue;
      parts.attrs.erase(parts.attrs.begin() + static_cast<std::ptrdiff_t>(k));
      call.item = parts.join();
      return true;
    }
    auto body = cli::inline_module_body(parts.rest);
    if (body && depth < kSearchDepth &&
        find_call(parts.rest[*body].group()->stream(), m, depth + 1, call)) {
      return true;
    }
  }
  return false;
}

// The tokens as a `macro_rules!` expansion hands them over: `$crate` is one identifier, and
// `$( ... )` stands for a fragment, which arrives as a group without delimiters. No Rust
// file outside a `macro_rules!` body holds a `$`, so the other inputs keep their meaning.
// Iterative: the text may nest 100 000 deep.
TokenStream as_macro_rules_hands_over(const TokenStream& tokens) {
  struct Frame {
    const TokenStream* from;
    size_t next = 0;
    TokenStream::Trees out;
    Delimiter delimiter = Delimiter::None;
    Span open, close, whole;
  };
  std::vector<Frame> stack;
  stack.push_back({&tokens});
  while (true) {
    Frame& f = stack.back();
    if (f.next == f.from->size()) {
      if (stack.size() == 1) return TokenStream(std::move(f.out));
      Frame done = std::move(f);
      stack.pop_back();
      stack.back().out.push_back(Group(done.delimiter, TokenStream(std::move(done.out)), done.open,
                                       done.close, done.whole));
      continue;
    }
    const TokenTree& t = (*f.from)[f.next++];
    const TokenTree* after = f.next < f.from->size() ? &(*f.from)[f.next] : nullptr;
    if (t.is_punct('$') && after) {
      if (after->ident() && !after->ident()->is_raw() && after->ident()->name() == "crate") {
        ++f.next;
        f.out.push_back(Ident::unchecked("$crate", false, t.span()));
        continue;
      }
      if (after->is_group(Delimiter::Parenthesis)) {
        ++f.next;
        const Group& g = *after->group();
        stack.push_back(
            {&g.stream(), 0, {}, Delimiter::None, g.span_open(), g.span_close(), g.span()});
        continue;
      }
    }
    if (const Group* g = t.group()) {
      stack.push_back(
          {&g->stream(), 0, {}, g->delimiter(), g->span_open(), g->span_close(), g->span()});
      continue;
    }
    f.out.push_back(t);
  }
}

std::string literal_text(const TokenTree& t) {
  return t.is_literal() ? std::string(t.literal()->text()) : t.to_string();
}

// How the output ended: generated code, compile errors, or both.
std::string describe_output(const TokenStream& out) {
  size_t errors = 0;
  std::string first;
  for (size_t i = 0; i + 2 < out.size(); ++i) {
    if (out[i].is_ident("compile_error") && out[i + 1].is_punct('!') &&
        out[i + 2].is_group(Delimiter::Brace)) {
      const TokenStream& msg = out[i + 2].group()->stream();
      if (errors++ == 0) first = msg.empty() ? "" : literal_text(msg[0]);
    }
  }
  if (errors == 0) return out.empty() ? "no output" : "output";
  // Each `compile_error! {...}` is three trees, so two errors in six trees leave no room for
  // generated code, while a seventh tree means there is some.
  if (errors * 3 == out.size()) return "compile errors: " + first;
  return "output with compile errors: " + first;
}

// Every tree's span in order, a group's whole span before its trees: the spans a host that
// sets one span per group builds.
std::vector<uint32_t> tree_spans(const TokenStream& stream) {
  std::vector<uint32_t> spans;
  std::vector<std::pair<const TokenStream*, size_t>> stack{{&stream, 0}};
  while (!stack.empty()) {
    auto& [s, next] = stack.back();
    if (next == s->size()) {
      stack.pop_back();
      continue;
    }
    const TokenTree& t = (*s)[next++];
    spans.push_back(t.span().id);
    if (auto* g = t.group()) stack.push_back({&g->stream(), 0});  // invalidates s, next
  }
  return spans;
}

// The plan that the plug-in's entry point answers with gives back the same output.
void check_plan(std::string_view buffer, const TokenStream& output) {
  uint8_t* out = nullptr;
  size_t out_len = 0;
  quorvel_run_plan(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(), &out, &out_len);
  if (!out) fail("the plan entry point gave no output", "");
  std::string plan(reinterpret_cast<const char*>(out), out_len);
  quorvel_free(out, out_len);
  auto in = wire::decode_input(buffer);
  wire::InputIndex index(std::get<wire::MacroInput>(in));
  auto built = wire::decode_plan(plan, index);
  if (auto* e = std::get_if<wire::DecodeError>(&built))
    fail("the plan does not decode", e->message);
  const TokenStream& tokens = std::get<wire::MacroOutput>(built).tokens;
  if (!tokens.same_tokens(output, /*with_spans=*/false) || tree_spans(tokens) != tree_spans(output))
    fail("the plan gives other tokens than the output", tokens.to_string());
}

}  // namespace

std::string call_entry_point(std::string_view buffer, size_t span_limit, bool well_formed) {
  uint8_t* out = nullptr;
  size_t out_len = 0;
  int32_t status =
      quorvel_run(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(), &out, &out_len);
  if (status == QUORVEL_STATUS_NO_MEMORY) fail("the entry point ran out of memory", "");
  if (!out || out_len == 0) fail("the entry point gave no output", std::to_string(status));
  std::string bytes(reinterpret_cast<const char*>(out), out_len);
  quorvel_free(out, out_len);
  auto decoded = wire::decode_output(bytes);
  if (auto* e = std::get_if<wire::DecodeError>(&decoded)) {
    fail("the entry point's output does not decode", e->message);
  }
  const wire::MacroOutput& output = std::get<wire::MacroOutput>(decoded);
  if (output.status != status) fail("the status byte differs from the return value", "");
  if (output.status == wire::kPanic) {
    if (output.message.empty()) fail("a panic without a message", "");
    return "panic: " + output.message;
  }
  if (!well_formed) fail("a malformed input buffer was accepted", "");
  check_spans(output.tokens, span_limit, "the macro's output");
  check_plan(buffer, output.tokens);
  return describe_output(output.tokens);
}

std::optional<std::string> macro_call_buffer(uint8_t macro, std::string_view input,
                                             size_t* span_limit, bool* found) {
  SourceMap spans;
  auto lexed = lex(input, spans);
  if (std::holds_alternative<LexError>(lexed)) return std::nullopt;
  TokenStream tokens = as_macro_rules_hands_over(std::get<TokenStream>(lexed));
  MacroCall call;
  bool has_call = find_call(tokens, lib::kMacroTable[macro], 0, call);
  if (!has_call) call = {TokenStream(), tokens};
  if (span_limit) *span_limit = spans.size();
  if (found) *found = has_call;
  return wire::encode_input(macro, call.args, call.item);
}

// The number is a template parameter so that each macro has its own function taking just the
// input.
template <uint8_t Macro>
std::string run_macro(std::string_view input) {
  size_t span_limit = 0;
  std::optional<std::string> buffer = macro_call_buffer(Macro, input, &span_limit);
  if (!buffer) return "lex error";
  return call_entry_point(*buffer, span_limit, true);
}

// The template's body is visible only here, so each number used elsewhere must be instantiated in
// this list.
template std::string run_macro<0>(std::string_view);
template std::string run_macro<1>(std::string_view);
template std::string run_macro<2>(std::string_view);
template std::string run_macro<3>(std::string_view);
template std::string run_macro<4>(std::string_view);
template std::string run_macro<5>(std::string_view);
template std::string run_macro<6>(std::string_view);
template std::string run_macro<7>(std::string_view);
template std::string run_macro<8>(std::string_view);

}  // namespace quorvel::fuzz
