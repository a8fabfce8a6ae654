// quorvel-expand FILE: the file with every use of this library's macros expanded.
//
// Macros run as the compiler runs them: the attributes of an item are taken in order; a
// derive list hands every derive in it the item without that `#[derive]` (nor any derive
// attribute expanded before), and the derives' outputs follow the item in list order; an
// attribute macro gets its arguments and the item without its own attribute, and its output
// replaces the item and is expanded in turn. A module's body is expanded once the module
// item itself is settled. Before all of that the item is configured (host/cli/cfg.h).
// Calls go through the C entry point, as the plug-in's do.
//
// Output: one line per item of the file, in the token text rendering; a module's items
// stay inside its line. With --pretty: the source-like rendering (host/cli/readable_render.h)
// formatted by rustfmt. With --calls: each successful macro call's own output instead, as
// `NAME LINE COL BYTES`, a newline, BYTES bytes of its token text rendering and a newline,
// where LINE and COL are the call site's (the `#` of an attribute, the path of a derive).

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "host/abi/abi.h"
#include "host/abi/wire.h"
#include "host/cli/calls.h"
#include "host/cli/cfg.h"
#include "host/cli/diagnostics.h"
#include "host/cli/items.h"
#include "host/cli/modes.h"
#include "host/cli/pretty.h"
#include "host/cli/readable_render.h"
#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace quorvel::cli {

namespace {

// The compiler's default recursion limit: an expansion that keeps producing macro calls
// stops there.
constexpr int kRecursionLimit = 128;

using lib::kMacroTable;
using lib::MacroKind;

std::optional<uint8_t> macro_index(const Ident& name, MacroKind kind) {
  for (size_t i = 0; i < kMacroTable.size(); ++i) {
    if (kMacroTable[i].kind == kind && name == kMacroTable[i].name) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

struct Pending {
  TokenStream item;
  int depth;
};

// A file or module body being expanded.
struct Frame {
  std::deque<Pending> queue;
  std::vector<TokenStream> out;  // expanded items, in order
  // For a module: its item up to the body, the body group's spans, and what follows it.
  TokenStream head;
  std::optional<Group> body;
  std::vector<Pending> after;
};

class Expander {
 public:
  // With `calls`, every successful call's output is recorded there (see --calls above);
  // with `inputs`, every call's input.
  Expander(std::string_view file, SourceMap& spans, std::string* calls = nullptr,
           std::vector<MacroCall>* inputs = nullptr)
      : file_(file), spans_(spans), calls_(calls), inputs_(inputs) {}

  std::vector<TokenStream> expand_file(const TokenStream& file) {
    std::vector<Frame> stack(1);
    for (auto& item : split_items(file)) stack.back().queue.push_back({item, 0});
    while (true) {
      Frame& f = stack.back();
      if (f.queue.empty()) {
        if (stack.size() == 1) return std::move(f.out);
        Frame done = std::move(f);
        stack.pop_back();
        TokenStream body;
        for (auto& item : done.out) body.extend(item);
        TokenStream module = done.head;
        module.push(Group(Delimiter::Brace, std::move(body), done.body->span_open(),
                          done.body->span_close(), done.body->span()));
        stack.back().out.push_back(std::move(module));
        requeue_front(stack.back(), std::move(done.after));
        continue;
      }
      Pending p = std::move(f.queue.front());
      f.queue.pop_front();
      if (auto module = expand_item(f, std::move(p))) stack.push_back(std::move(*module));
    }
  }

  bool failed() const { return failed_; }

 private:
  static void requeue_front(Frame& f, std::vector<Pending> items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) f.queue.push_front(std::move(*it));
  }

  static void queue_output(std::vector<Pending>& into, const TokenStream& output, int depth) {
    for (auto& item : split_items(output)) into.push_back({item, depth});
  }

  // Runs the attributes of one item; returns a frame when the settled item is an inline
  // module whose body is to be expanded next.
  std::optional<Frame> expand_item(Frame& f, Pending p) {
    auto configured = configure_item(ItemParts::of(p.item));
    if (!configured) return std::nullopt;  // configured out: gone before any macro runs
    ItemParts parts = std::move(*configured);
    std::vector<bool> consumed(parts.attrs.size(), false);  // expanded derive attributes
    std::vector<Pending> after;                             // derive outputs
    for (size_t k = 0; k < parts.attrs.size(); ++k) {
      if (consumed[k]) continue;
      const TokenStream attr = parts.attrs[k];
      if (auto list = derive_list(attr)) {
        if (!is_derivable(parts.rest)) {
          // The compiler runs no derive on other items.
          report(file_, spans_.pos(attr[0].span()),
                 "`derive` may only be applied to `struct`s, `enum`s and `union`s");
          failed_ = true;
          parts.attrs.erase(parts.attrs.begin() + k);
          consumed.erase(consumed.begin() + k);
          --k;
          continue;
        }
        TokenStream input = input_without(parts, consumed, k, /*fields_configured=*/true);
        TokenStream kept;
        for (const TokenStream& entry : *list) {
          auto name = path_last_ident(entry);
          auto index = name ? macro_index(*name, MacroKind::Derive) : std::nullopt;
          if (!index) {
            if (!kept.empty()) kept.push(Punct(',', Spacing::Alone, entry[0].span()));
            kept.extend(entry);
            continue;
          }
          if (p.depth >= kRecursionLimit) {
            recursion_limit(entry[0].span());
            return std::nullopt;
          }
          auto output = run(*index, {}, input, entry[0].span());
          if (output) queue_output(after, *output, p.depth + 1);
        }
        if (kept.empty()) {
          parts.attrs.erase(parts.attrs.begin() + k);
          consumed.erase(consumed.begin() + k);
          --k;
        } else {
          parts.attrs[k] = with_derive_list(attr, std::move(kept));
          consumed[k] = true;
        }
        continue;
      }
      auto call = attr_call(attr);
      auto index = call ? macro_index(call->name, MacroKind::Attribute) : std::nullopt;
      if (!index) continue;
      if (p.depth >= kRecursionLimit) {
        recursion_limit(attr[0].span());
        return std::nullopt;
      }
      TokenStream args = call->args ? call->args->stream() : TokenStream();
      auto output = run(*index, args, input_without(parts, consumed, k, false), attr[0].span());
      std::vector<Pending> replaced;
      if (output) queue_output(replaced, *output, p.depth + 1);
      for (auto& a : after) replaced.push_back(std::move(a));
      requeue_front(f, std::move(replaced));
      return std::nullopt;
    }

    // Settled: nothing of ours is left on the item.
    if (auto body = inline_module_body(parts.rest)) {
      Frame module;
      const TokenStream& rest = parts.rest;
      for (const auto& a : parts.attrs) module.head.extend(a);
      module.head.extend(rest.slice(0, *body));
      module.body = *rest[*body].group();
      for (auto& item : split_items(module.body->stream())) module.queue.push_back({item, p.depth});
      module.after = std::move(after);
      return module;
    }
    f.out.push_back(parts.join());
    requeue_front(f, std::move(after));
    return std::nullopt;
  }

  // The item as a macro sees it: without the attribute being expanded and without derive
  // attributes expanded before it; a derive also sees its fields and variants configured.
  static TokenStream input_without(const ItemParts& parts, const std::vector<bool>& consumed,
                                   size_t k, bool fields_configured) {
    TokenStream input;
    for (size_t i = 0; i < parts.attrs.size(); ++i) {
      if (i != k && !consumed[i]) input.extend(parts.attrs[i]);
    }
    input.extend(fields_configured ? configure_fields(parts.rest) : parts.rest);
    return input;
  }

  // `#[derive(kept)]` with the spans of the original attribute.
  static TokenStream with_derive_list(const TokenStream& attr, TokenStream kept) {
    const Group& bracket = *attr[1].group();
    const TokenStream& inner = bracket.stream();
    const Group& paren = *inner[1].group();
    TokenStream new_inner{inner[0], Group(Delimiter::Parenthesis, std::move(kept),
                                          paren.span_open(), paren.span_close(), paren.span())};
    return TokenStream{attr[0], Group(Delimiter::Bracket, std::move(new_inner), bracket.span_open(),
                                      bracket.span_close(), bracket.span())};
  }

  void recursion_limit(Span at) {
    report(file_, spans_.pos(at), "recursion limit reached while expanding");
    failed_ = true;
  }

  // One macro call through the C entry point. Reports its compile errors, or its panic at
  // the call site; a panic leaves no output.
  std::optional<TokenStream> run(uint8_t index, const TokenStream& args, const TokenStream& item,
                                 Span call_site) {
    SourcePos site = spans_.pos(call_site);
    if (inputs_) inputs_->push_back({index, args, item});
    std::string in = wire::encode_input(index, args, item);
    uint8_t* buf = nullptr;
    size_t len = 0;
    quorvel_run(reinterpret_cast<const uint8_t*>(in.data()), in.size(), &buf, &len);
    if (!buf) {
      report(file_, site, "out of memory");
      failed_ = true;
      return std::nullopt;
    }
    auto decoded = wire::decode_output(std::string_view(reinterpret_cast<char*>(buf), len));
    quorvel_free(buf, len);
    if (auto* e = std::get_if<wire::DecodeError>(&decoded)) {
      report(file_, site, "malformed macro output: " + e->message);
      failed_ = true;
      return std::nullopt;
    }
    auto& out = std::get<wire::MacroOutput>(decoded);
    if (out.status == wire::kPanic) {
      report(file_, site, out.message);
      failed_ = true;
      return std::nullopt;
    }
    spans_.set_call_site(site);
    for (const auto& e : find_compile_errors(out.tokens)) {
      report(file_, spans_.pos(e.span), e.message);
      failed_ = true;
    }
    if (calls_) record_call(index, site, out.tokens);
    return std::move(out.tokens);
  }

  void record_call(uint8_t index, SourcePos site, const TokenStream& output) {
    std::string text = output.to_string();
    *calls_ += std::string(kMacroTable[index].name) + ' ' + std::to_string(site.line) + ' ' +
               std::to_string(site.col) + ' ' + std::to_string(text.size()) + '\n';
    *calls_ += text;
    *calls_ += '\n';
  }

  std::string_view file_;
  SourceMap& spans_;
  std::string* calls_;
  std::vector<MacroCall>* inputs_;
  bool failed_ = false;
};

}  // namespace

namespace {

int expand(const char* file, bool pretty, bool calls) {
  SourceMap spans;
  auto tokens = read_and_lex(file, spans);
  if (!tokens) return 2;
  std::string text;
  Expander expander(file, spans, calls ? &text : nullptr);
  auto items = expander.expand_file(*tokens);
  if (calls) items.clear();
  for (const auto& item : items) {
    // --pretty hands rustfmt a source-like rendering; where rustfmt refuses it, that
    // rendering is the output.
    text += pretty ? render_readable(item) : item.to_string();
    text += '\n';
  }
  if (pretty) text = format_with_rustfmt(std::move(text));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return expander.failed() ? 1 : 0;
}

}  // namespace

std::optional<std::vector<MacroCall>> macro_calls(const char* file) {
  SourceMap spans;
  auto tokens = read_and_lex(file, spans);
  if (!tokens) return std::nullopt;
  std::vector<MacroCall> inputs;
  Expander expander(file, spans, nullptr, &inputs);
  expander.expand_file(*tokens);
  return inputs;
}

int run_expand(const char* file, bool pretty, bool calls) {
  // Macro calls catch their own failures at the C entry point; this is for the expander's
  // own, such as running out of memory on a huge file.
  try {
    return expand(file, pretty, calls);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: error: internal error: %s\n", file, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s: error: internal error\n", file);
  }
  return 2;
}

}  // namespace quorvel::cli
