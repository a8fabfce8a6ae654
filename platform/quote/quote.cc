#include "platform/quote/quote.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/lex/lexer.h"
#include "platform/tokens/result.h"

namespace quorvel {

namespace {

// Templates are program text, so their nesting is small; the limit keeps the recursion
// below bounded whatever text reaches it.
constexpr int kMaxTemplateDepth = 256;

[[noreturn]] void fail(const std::string& message) { throw Panic("quote: " + message); }

// What `s[i]` starts: the one place that reads the template's `#` rule.
enum class Mark { None, Escape, Variable, Repetition };

Mark mark_at(const TokenStream& s, size_t i) {
  if (!s[i].is_punct('#') || i + 1 == s.size()) return Mark::None;
  const TokenTree& next = s[i + 1];
  if (next.is_punct('#')) return Mark::Escape;
  if (next.is_ident()) return Mark::Variable;
  if (next.is_group(Delimiter::Parenthesis)) return Mark::Repetition;
  return Mark::None;
}

// Constant-initialised, so that templates of every translation unit may register during
// dynamic initialisation in any order. Written only then; read by `Template::first`.
constinit const Template* g_first_template = nullptr;

}  // namespace

// ---- The compiled form ----------------------------------------------------------------------

// One level of a template (the whole template, a group's contents or a repetition's body)
// as pieces: template trees to copy, variables, groups holding something to expand, and
// repetitions. Variables are slots, numbered in the order the template first names them.
struct CompiledTemplate {
  struct Piece {
    enum class Kind : uint8_t { Tree, Variable, Group, Repetition };
    Kind kind = Kind::Tree;
    // A template punctuation right before an interpolation is joint because `#` follows it
    // in the template; it is joint in the output only when punctuation follows it there.
    bool settle = false;
    uint32_t slot = 0;               // Variable
    TokenTree tree = Punct('#');     // Tree; Group: the group, for its delimiter and spans
    std::vector<TokenTree> run;      // Tree, once compiled: this tree and the trees after it
    std::vector<Piece> body;         // Group: its contents; Repetition: the body
    std::optional<Punct> separator;  // Repetition
    std::vector<uint32_t> walks;     // Repetition: every slot named in the body, once
    TokenStream body_tokens;         // Repetition: the body as written, for messages
  };

  TokenStream lexed;  // with the bound variables in place
  bool plain = true;  // no `#` to expand anywhere: the output is `lexed` itself
  bool has_bound = false;
  std::vector<Piece> pieces;
  std::vector<std::string> names;  // by slot

  static CompiledTemplate compile(std::string_view text, const std::vector<BoundIdent>& bound) {
    Result<TokenStream> lexed = lex_fragment(text);
    if (!lexed.ok()) {
      fail("the template does not lex: " + lexed.error().entries().front().message);
    }
    CompiledTemplate t;
    t.lexed = std::move(lexed).value();
    if (!bound.empty()) {
      for (size_t k = 0; k < bound.size(); ++k) {
        for (size_t j = 0; j < k; ++j) {
          if (bound[j].name == bound[k].name) {
            fail("variable `" + std::string(bound[k].name) + "` is bound twice");
          }
        }
      }
      std::vector<bool> used(bound.size(), false);
      t.lexed = bind(t.lexed, bound, 0, used);
      for (size_t k = 0; k < bound.size(); ++k) {
        if (!used[k]) {
          fail("bound variable `" + std::string(bound[k].name) + "` is not used by the template");
        }
      }
      t.has_bound = true;
    }
    std::vector<uint32_t> named;
    t.pieces = t.level(t.lexed, 0, named);
    return t;
  }

 private:
  // `s` with each `#name` of a bound variable replaced by its identifier. A punctuation
  // right before it is joint only because `#` followed it; an identifier follows it now.
  // Every other `#` stays for `level`, an escape `##` included.
  static TokenStream bind(const TokenStream& s, const std::vector<BoundIdent>& bound, int depth,
                          std::vector<bool>& used) {
    if (depth > kMaxTemplateDepth) fail("the template nests too deeply");
    TokenStream::Trees out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
      Mark mark = mark_at(s, i);
      if (mark == Mark::Escape) {
        out.push_back(s[i]);
        out.push_back(s[i + 1]);
        i += 2;
        continue;
      }
      if (mark == Mark::Variable) {
        const Ident& name = *s[i + 1].ident();
        size_t k = 0;
        while (k < bound.size() && name.name() != bound[k].name) ++k;
        if (k < bound.size()) {
          used[k] = true;
          if (!out.empty() && out.back().is_punct()) {
            const Punct& p = *out.back().punct();
            out.back() = Punct(p.ch(), Spacing::Alone, p.span());
          }
          out.push_back(bound[k].ident);
          i += 2;
          continue;
        }
      }
      if (const Group* g = s[i].group()) {
        out.push_back(Group(g->delimiter(), bind(g->stream(), bound, depth + 1, used),
                            g->span_open(), g->span_close(), g->span()));
      } else {
        out.push_back(s[i]);
      }
      ++i;
    }
    return TokenStream(std::move(out));
  }

  uint32_t slot_of(const Ident& name) {
    for (uint32_t k = 0; k < names.size(); ++k) {
      if (names[k] == name.name()) return k;
    }
    names.emplace_back(name.name());
    return static_cast<uint32_t>(names.size() - 1);
  }

  // The pieces of `s`; adds the slots it names to `named` (each once).
  std::vector<Piece> level(const TokenStream& s, int depth, std::vector<uint32_t>& named) {
    if (depth > kMaxTemplateDepth) fail("the template nests too deeply");
    auto note = [&named](uint32_t slot) {
      for (uint32_t k : named) {
        if (k == slot) return;
      }
      named.push_back(slot);
    };
    auto settle_previous = [](std::vector<Piece>& out) {
      if (out.empty() || out.back().kind != Piece::Kind::Tree) return;
      const Punct* p = out.back().tree.punct();
      if (p && p->is_joint()) out.back().settle = true;
    };

    std::vector<Piece> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
      Piece piece;
      switch (mark_at(s, i)) {
        case Mark::Escape:  // `##`: one `#`, whatever follows
          plain = false;
          piece.tree = s[i + 1];
          out.push_back(std::move(piece));
          i += 2;
          continue;
        case Mark::Variable:
          plain = false;
          settle_previous(out);
          piece.kind = Piece::Kind::Variable;
          piece.slot = slot_of(*s[i + 1].ident());
          note(piece.slot);
          out.push_back(std::move(piece));
          i += 2;
          continue;
        case Mark::Repetition:
          plain = false;
          settle_previous(out);
          i = repetition(s, i, depth, piece);
          for (uint32_t k : piece.walks) note(k);
          out.push_back(std::move(piece));
          continue;
        case Mark::None:
          break;
      }
      if (const Group* g = s[i].group()) {
        bool was_plain = plain;
        plain = true;
        std::vector<Piece> inner = level(g->stream(), depth + 1, named);
        if (!plain) {
          piece.kind = Piece::Kind::Group;
          piece.body = std::move(inner);
        }
        plain = plain && was_plain;
      }
      if (piece.kind == Piece::Kind::Tree || piece.kind == Piece::Kind::Group) piece.tree = s[i];
      out.push_back(std::move(piece));
      ++i;
    }
    return runs(std::move(out));
  }

  // The pieces with each stretch of template trees made one piece, which a call copies at
  // once. Only the last tree of a stretch can settle: an interpolation follows it.
  static std::vector<Piece> runs(std::vector<Piece> pieces) {
    std::vector<Piece> out;
    out.reserve(pieces.size());
    for (Piece& piece : pieces) {
      if (piece.kind != Piece::Kind::Tree) {
        out.push_back(std::move(piece));
        continue;
      }
      if (out.empty() || out.back().kind != Piece::Kind::Tree || out.back().settle) {
        out.push_back(std::move(piece));
        out.back().run.push_back(std::move(out.back().tree));
        out.back().tree = Punct('#');
        continue;
      }
      out.back().run.push_back(std::move(piece.tree));
      out.back().settle = piece.settle;
    }
    return out;
  }

  // `#(body)*` or `#(body) sep *` at `s[at]`; returns the index after it.
  size_t repetition(const TokenStream& s, size_t at, int depth, Piece& piece) {
    piece.kind = Piece::Kind::Repetition;
    piece.body_tokens = s[at + 1].group()->stream();
    size_t after = at + 2;
    if (after < s.size() && s[after].is_punct('*')) {
      after += 1;
    } else if (after + 1 < s.size() && s[after].is_punct() && s[after + 1].is_punct('*')) {
      const Punct* p = s[after].punct();
      piece.separator = Punct(p->ch(), Spacing::Alone, p->span());
      after += 2;
    } else {
      fail("`#(...)` must be followed by `*` or by a separator and `*`");
    }
    piece.body = level(piece.body_tokens, depth + 1, piece.walks);
    if (piece.walks.empty()) {
      fail("the repetition `#(" + piece.body_tokens.to_string() + ")` names no list");
    }
    return after;
  }
};

// ---- Expansion ------------------------------------------------------------------------------

namespace {

using Piece = CompiledTemplate::Piece;
using Trees = TokenStream::Trees;

// The value of each slot. Held in place up to kInline slots, so that a call or a round of a
// repetition does not allocate for them.
class Values {
 public:
  explicit Values(size_t n) : size_(n) {
    if (n > kInline) heap_.assign(n, nullptr);
  }
  size_t size() const { return size_; }
  const QuoteValue*& operator[](size_t k) { return size_ > kInline ? heap_[k] : inline_[k]; }
  const QuoteValue* operator[](size_t k) const { return size_ > kInline ? heap_[k] : inline_[k]; }

 private:
  static constexpr size_t kInline = 16;
  size_t size_;
  std::array<const QuoteValue*, kInline> inline_{};
  std::vector<const QuoteValue*> heap_;
};

// The output of one level. `pending` is 1 + the index of a punctuation whose spacing the
// next tree decides, 0 for none.
struct Out {
  Trees trees;
  size_t pending = 0;

  void push(TokenTree&& t) {
    if (pending) settle(t.is_punct());
    trees.push_back(std::move(t));
  }
  void push(const TokenTree& t) {
    if (pending) settle(t.is_punct());
    trees.push_back(t);
  }
  void push_all(const std::vector<TokenTree>& run) {
    if (pending) settle(run.front().is_punct());
    trees.insert(trees.end(), run.begin(), run.end());
  }
  void settle(bool joint) {
    TokenTree& t = trees[pending - 1];
    const Punct* p = t.punct();
    t = Punct(p->ch(), joint ? Spacing::Joint : Spacing::Alone, p->span());
    pending = 0;
  }
};

}  // namespace

class QuoteExpander {
 public:
  QuoteExpander(const CompiledTemplate& tmpl, Span span, std::initializer_list<QuoteVar> vars)
      : tmpl_(tmpl), span_(span), respan_(!span.is_call_site()), values_(tmpl.names.size()) {
    // Calls mostly give the variables in the order the template names them: the slot after
    // the last one found is tried first.
    size_t next = 0;
    for (const QuoteVar& var : vars) {
      size_t k = next;
      if (k >= tmpl.names.size() || tmpl.names[k] != var.name) {
        k = 0;
        while (k < tmpl.names.size() && tmpl.names[k] != var.name) ++k;
      }
      next = k + 1;
      if (k == tmpl.names.size()) {
        for (const QuoteVar& other : vars) {
          if (&other != &var && other.name == var.name) {
            fail("variable `" + std::string(var.name) + "` is given twice");
          }
        }
        fail("variable `" + std::string(var.name) + "` is not used by the template");
      }
      if (values_[k]) fail("variable `" + std::string(var.name) + "` is given twice");
      values_[k] = &var.value;
    }
    for (size_t k = 0; k < values_.size(); ++k) {
      if (!values_[k]) fail("the template names `#" + tmpl.names[k] + "`, which is no variable");
    }
  }

  TokenStream run() {
    if (tmpl_.plain) return respan_ ? tmpl_.lexed.with_span(span_) : tmpl_.lexed;
    Out out;
    out.trees.reserve(measure(tmpl_.pieces, values_));
    expand(tmpl_.pieces, values_, out);
    if (out.pending) out.settle(false);
    return made(std::move(out.trees));
  }

 private:
  void expand(const std::vector<Piece>& pieces, const Values& values, Out& out) {
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case Piece::Kind::Tree:
          if (respan_) {
            for (const TokenTree& t : piece.run) out.push(respanned(t));
          } else {
            out.push_all(piece.run);
          }
          if (piece.settle) out.pending = out.trees.size();
          break;
        case Piece::Kind::Variable:
          emit(*values[piece.slot], piece.slot, out);
          break;
        case Piece::Kind::Group: {
          const Group& g = *piece.tree.group();
          Span open = respan_ ? span_ : g.span_open();
          Span close = respan_ ? span_ : g.span_close();
          Span whole = respan_ ? span_ : g.span();
          // A group of one stream variable (`{ #body }`) holds that stream itself.
          if (piece.body.size() == 1 && piece.body[0].kind == Piece::Kind::Variable) {
            if (const auto* stream = std::get_if<TokenStream>(&values[piece.body[0].slot]->v_)) {
              out.push(Group(g.delimiter(), *stream, open, close, whole));
              break;
            }
          }
          Out inner;
          inner.trees.reserve(measure(piece.body, values));
          expand(piece.body, values, inner);
          if (inner.pending) inner.settle(false);
          out.push(Group(g.delimiter(), made(std::move(inner.trees)), open, close, whole));
          break;
        }
        case Piece::Kind::Repetition:
          repeat(piece, values, out);
          break;
      }
    }
  }

  // An empty level (an empty list repeated, a group of nothing but absent values) is the
  // empty stream, which holds no allocation.
  static TokenStream made(Trees&& trees) {
    if (trees.empty()) return TokenStream();
    return TokenStream(std::move(trees));
  }

  // The number of trees `pieces` make at their own level (a group is one), so that the
  // level's vector is allocated once, at its final size: spliced streams would otherwise
  // grow it again and again, moving every tree each time. Never fails; a faulty call
  // (a list outside a repetition, lists of different lengths) is reported by `expand`.
  size_t measure(const std::vector<Piece>& pieces, const Values& values) const {
    size_t n = 0;
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case Piece::Kind::Tree:
          n += piece.run.size();
          break;
        case Piece::Kind::Variable:
          if (const auto* stream = std::get_if<TokenStream>(&values[piece.slot]->v_)) {
            n += stream->size();
          } else if (std::holds_alternative<TokenTree>(values[piece.slot]->v_)) {
            n += 1;
          }
          break;
        case Piece::Kind::Group:
          n += 1;
          break;
        case Piece::Kind::Repetition:
          n += measure_repetition(piece, values);
          break;
      }
    }
    return n;
  }

  size_t measure_repetition(const Piece& piece, const Values& values) const {
    size_t rounds = SIZE_MAX;
    for (uint32_t k : piece.walks) {
      if (const auto* list = std::get_if<QuoteValue::List>(&values[k]->v_)) {
        rounds = std::min(rounds, list->size());
      }
    }
    if (rounds == SIZE_MAX || rounds == 0) return 0;
    size_t n = piece.separator ? rounds - 1 : 0;
    Values round = values;
    for (size_t r = 0; r < rounds; ++r) {
      for (uint32_t k : piece.walks) {
        if (const auto* list = std::get_if<QuoteValue::List>(&values[k]->v_))
          round[k] = &(*list)[r];
      }
      n += measure(piece.body, round);
    }
    return n;
  }

  TokenTree respanned(const TokenTree& t) const {
    if (const Group* g = t.group()) {
      return Group(g->delimiter(), g->stream().with_span(span_), span_, span_, span_);
    }
    TokenTree copy = t;
    copy.set_span(span_);
    return copy;
  }

  void emit(const QuoteValue& value, uint32_t slot, Out& out) {
    switch (value.v_.index()) {
      case 0:
        return;
      case 1: {
        const TokenTree& t = *std::get_if<TokenTree>(&value.v_);
        if (value.fresh_) {
          TokenTree copy = t;
          copy.set_span(span_);
          out.push(std::move(copy));
        } else {
          out.push(t);
        }
        return;
      }
      case 2: {
        const TokenStream& stream = *std::get_if<TokenStream>(&value.v_);
        if (!stream.empty()) out.push_all(stream.trees());
        return;
      }
      default:
        fail("variable `" + tmpl_.names[slot] +
             "` is a list; use it inside a repetition `#(...)*`");
    }
  }

  void repeat(const Piece& piece, const Values& values, Out& out) {
    // The lists this repetition walks: every list variable named anywhere in its body.
    // Walked are the slots of `piece.walks` that hold a list; `first` is the first of them.
    const uint32_t kNone = UINT32_MAX;
    uint32_t first = kNone;
    size_t rounds = 0;
    for (uint32_t k : piece.walks) {
      const auto* list = std::get_if<QuoteValue::List>(&values[k]->v_);
      if (!list) continue;
      if (first != kNone && list->size() != rounds) {
        fail("the lists of one repetition differ in length: `" + tmpl_.names[first] + "` has " +
             std::to_string(rounds) + " elements, `" + tmpl_.names[k] + "` has " +
             std::to_string(list->size()));
      }
      rounds = list->size();
      if (first == kNone) first = k;
    }
    if (first == kNone) {
      fail("the repetition `#(" + piece.body_tokens.to_string() + ")` names no list");
    }

    Values round = values;
    for (size_t r = 0; r < rounds; ++r) {
      if (r > 0 && piece.separator) {
        out.push(respan_ ? Punct(piece.separator->ch(), Spacing::Alone, span_) : *piece.separator);
      }
      for (uint32_t k : piece.walks) {
        if (const auto* list = std::get_if<QuoteValue::List>(&values[k]->v_))
          round[k] = &(*list)[r];
      }
      size_t start = out.trees.size();
      expand(piece.body, round, out);
      // A punctuation the body leaves pending ends the round: nothing follows it there.
      if (out.pending > start) out.settle(false);
    }
  }

  const CompiledTemplate& tmpl_;
  Span span_;
  bool respan_;
  Values values_;
};

// ---- Templates ------------------------------------------------------------------------------

Template::Template(std::string_view text) : text_(text), next_(g_first_template) {
  g_first_template = this;
}

Template::Template(std::string_view text, std::initializer_list<BoundIdent> bound)
    : text_(text), bound_(bound), next_(g_first_template) {
  g_first_template = this;
}

Template::~Template() { delete compiled_.load(); }

const Template* Template::first() { return g_first_template; }

const CompiledTemplate& Template::compiled() const {
  if (const CompiledTemplate* made = compiled_.load(std::memory_order_acquire)) return *made;
  // A fault is kept as its message, so that every use reports it. A failed allocation
  // passes through and leaves the template unmade.
  std::lock_guard<std::mutex> lock(mutex_);
  if (const CompiledTemplate* made = compiled_.load(std::memory_order_relaxed)) return *made;
  if (!faulty_) {
    try {
      auto made =
          std::make_unique<const CompiledTemplate>(CompiledTemplate::compile(text_, bound_));
      compiled_.store(made.get(), std::memory_order_release);
      return *made.release();
    } catch (const Panic& p) {
      fault_ = p.what();
      faulty_ = true;
    }
  }
  throw Panic(fault_);
}

void Template::check() const { compiled(); }

TokenStream quote(const Template& tmpl, std::initializer_list<QuoteVar> vars) {
  return QuoteExpander(tmpl.compiled(), Span::call_site(), vars).run();
}

TokenStream quote_spanned(Span span, const Template& tmpl, std::initializer_list<QuoteVar> vars) {
  const CompiledTemplate& compiled = tmpl.compiled();
  if (compiled.has_bound) fail("a template with bound variables is not for quote_spanned");
  return QuoteExpander(compiled, span, vars).run();
}

TokenStream quote_text(std::string_view text, std::initializer_list<QuoteVar> vars) {
  CompiledTemplate tmpl = CompiledTemplate::compile(text, {});
  return QuoteExpander(tmpl, Span::call_site(), vars).run();
}

TokenStream quote_text_spanned(Span span, std::string_view text,
                               std::initializer_list<QuoteVar> vars) {
  CompiledTemplate tmpl = CompiledTemplate::compile(text, {});
  return QuoteExpander(tmpl, span, vars).run();
}

TokenStream quote_text_bound(std::string_view text, std::initializer_list<BoundIdent> bound,
                             std::initializer_list<QuoteVar> vars) {
  CompiledTemplate tmpl = CompiledTemplate::compile(text, std::vector<BoundIdent>(bound));
  return QuoteExpander(tmpl, Span::call_site(), vars).run();
}

}  // namespace quorvel
