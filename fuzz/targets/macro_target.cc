#include <optional>
#include <variant>

#include "fuzz/targets/targets.h"
#include "host/abi/abi.h"
#include "host/abi/plan.h"
#include "host/abi/wire.h"
#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace quorvel::fuzz {

namespace {

constexpr size_t npos = static_cast<size_t>(-1);
// Calls are looked for inside modules (brace groups) at most this deep.
constexpr int kSearchDepth = 4;

struct MacroCall {
  TokenStream args;
  TokenStream item;
};

// `tokens[i]` is a punctuation character `c`.
bool punct_at(const TokenStream& tokens, size_t i, char c) {
  return i < tokens.size() && tokens[i].is_punct(c);
}

// The contents of an attribute's brackets name the macro: `[name]`, `[path::name(args)]`
// for an attribute macro, `[derive(A, Name, B)]` for a derive. Sets `args`.
bool names_macro(const TokenStream& attr, const lib::MacroEntry& m, TokenStream& args) {
  if (m.kind == lib::MacroKind::Derive) {
    if (attr.size() != 2 || !attr[0].is_ident("derive") || !attr[1].is_group()) return false;
    for (const TokenTree& t : attr[1].group()->stream()) {
      if (t.is_ident(m.name)) return true;
    }
    return false;
  }
  size_t name = 0;
  while (name + 3 < attr.size() && attr[name].is_ident() && punct_at(attr, name + 1, ':') &&
         punct_at(attr, name + 2, ':')) {
    name += 3;
  }
  if (name >= attr.size() || !attr[name].is_ident(m.name)) return false;
  if (name + 2 == attr.size() && attr[name + 1].is_group()) {
    args = attr[name + 1].group()->stream();
  } else {
    args = attr.slice(name + 1, attr.size());
  }
  return true;
}

// The end of the item that starts at `i`: after a `;`, or after a brace group that no
// operator follows (a body, not a block inside an expression).
size_t item_end(const TokenStream& tokens, size_t i) {
  for (; i < tokens.size(); ++i) {
    if (tokens[i].is_punct(';')) return i + 1;
    if (tokens[i].is_group(Delimiter::Brace)) {
      if (punct_at(tokens, i + 1, ';')) return i + 2;
      if (i + 1 == tokens.size() || !tokens[i + 1].is_punct() || tokens[i + 1].is_punct('#')) {
        return i + 1;
      }
    }
  }
  return tokens.size();
}

// The first item in `tokens` with the macro's attribute, as the compiler hands it over:
// the attribute's arguments, and the item without that attribute.
bool find_in(const TokenStream& tokens, const lib::MacroEntry& m, MacroCall& call) {
  size_t i = 0;
  while (i < tokens.size()) {
    size_t start = i;
    size_t attr = npos;
    while (punct_at(tokens, i, '#') && i + 1 < tokens.size() &&
           tokens[i + 1].is_group(Delimiter::Bracket)) {
      if (attr == npos && names_macro(tokens[i + 1].group()->stream(), m, call.args)) attr = i;
      i += 2;
    }
    size_t end = item_end(tokens, i);
    if (attr != npos) {
      call.item = tokens.slice(start, attr);
      call.item.extend(tokens.slice(attr + 2, end));
      return true;
    }
    i = end == i ? i + 1 : end;
  }
  return false;
}

bool find_call(const TokenStream& tokens, const lib::MacroEntry& m, int depth, MacroCall& call) {
  if (find_in(tokens, m, call)) return true;
  if (depth == kSearchDepth) return false;
  for (const TokenTree& t : tokens) {
    if (t.is_group(Delimiter::Brace) && find_call(t.group()->stream(), m, depth + 1, call)) {
      return true;
    }
  }
  return false;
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
                                             size_t* span_limit) {
  SourceMap spans;
  auto lexed = lex(input, spans);
  if (std::holds_alternative<LexError>(lexed)) return std::nullopt;
  const TokenStream& tokens = std::get<TokenStream>(lexed);
  MacroCall call;
  if (!find_call(tokens, lib::kMacroTable[macro], 0, call)) call = {TokenStream(), tokens};
  if (span_limit) *span_limit = spans.size();
  return wire::encode_input(macro, call.args, call.item);
}

template <uint8_t Macro>
std::string run_macro(std::string_view input) {
  size_t span_limit = 0;
  std::optional<std::string> buffer = macro_call_buffer(Macro, input, &span_limit);
  if (!buffer) return "lex error";
  return call_entry_point(*buffer, span_limit, true);
}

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
