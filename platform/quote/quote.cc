#include "platform/quote/quote.h"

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

}  // namespace

// Expands one template. A variable's current value is the value given, or inside a
// repetition the element of the current round for each list the repetition walks.
class QuoteExpander {
 public:
  using Trees = TokenStream::Trees;
  using Values = std::vector<const QuoteValue*>;

  QuoteExpander(Span span, std::initializer_list<QuoteVar> vars) : span_(span) {
    names_.reserve(vars.size());
    for (const QuoteVar& var : vars) {
      for (std::string_view seen : names_) {
        if (seen == var.name) fail("variable `" + std::string(var.name) + "` is given twice");
      }
      names_.push_back(var.name);
      top_.push_back(&var.value);
    }
    used_.assign(names_.size(), false);
  }

  TokenStream run(std::string_view tmpl) {
    Result<TokenStream> lexed = lex_fragment(tmpl, span_);
    if (!lexed.ok()) {
      fail("the template does not lex: " + lexed.error().entries().front().message);
    }
    std::optional<Trees> out = expand(*lexed, top_, 0);
    for (size_t k = 0; k < names_.size(); ++k) {
      if (!used_[k]) fail("variable `" + std::string(names_[k]) + "` is not used by the template");
    }
    if (!out) return std::move(lexed).value();
    return TokenStream(std::move(*out));
  }

 private:
  // The expansion of one level of the template, or nullopt when neither the level nor
  // anything nested in it holds a `#` to expand, so that the caller keeps the lexed trees.
  std::optional<Trees> expand(const TokenStream& tmpl, const Values& values, int depth) {
    if (depth > kMaxTemplateDepth) fail("the template nests too deeply");
    Level level(tmpl);
    const size_t n = tmpl.size();
    size_t i = 0;
    while (i < n) {
      const TokenTree& t = tmpl[i];
      switch (mark_at(tmpl, i)) {
        case Mark::Escape:  // `##`: one `#`, whatever follows
          level.start(i);
          level.push(tmpl[i + 1]);
          i += 2;
          continue;
        case Mark::Variable: {
          const Ident& name = *tmpl[i + 1].ident();
          level.start(i);
          level.begin_interpolation();
          emit(level, *values[lookup(name)], name);
          i += 2;
          continue;
        }
        case Mark::Repetition:
          level.start(i);
          level.begin_interpolation();
          i = repeat(level, tmpl, i, values, depth);
          continue;
        case Mark::None:
          break;
      }
      if (const Group* g = t.group()) {
        std::optional<Trees> inner = expand(g->stream(), values, depth + 1);
        if (inner) {
          level.start(i);
          level.push(Group(g->delimiter(), TokenStream(std::move(*inner)), g->span_open(),
                           g->span_close(), g->span()));
        } else {
          level.keep(t);
        }
      } else {
        level.keep(t);
      }
      ++i;
    }
    return level.finish();
  }

  // The output of one level, built only once the first `#` shows up. A template punctuation
  // right before an interpolation is joint because `#` follows it in the template; it is
  // joint in the output only when punctuation follows it there.
  class Level {
   public:
    explicit Level(const TokenStream& tmpl) : tmpl_(tmpl) {}

    void start(size_t i) {
      if (started_) return;
      started_ = true;
      out_.reserve(tmpl_.size() + 8);
      out_.assign(tmpl_.begin(), tmpl_.begin() + static_cast<std::ptrdiff_t>(i));
      last_from_template_ = i > 0 && tmpl_[i - 1].is_punct();
    }
    // A template tree after nothing was expanded yet is copied only when needed.
    void keep(const TokenTree& t) {
      if (!started_) return;
      push(t);
      last_from_template_ = t.is_punct();
    }
    void push(TokenTree t) {
      if (respace_) settle(t.is_punct());
      out_.push_back(std::move(t));
      last_from_template_ = false;
    }
    void begin_interpolation() {
      if (respace_ || !last_from_template_) return;
      const Punct* p = out_.back().punct();
      if (p && p->is_joint()) respace_ = out_.size();
    }
    std::optional<Trees> finish() {
      if (!started_) return std::nullopt;
      if (respace_) settle(false);
      return std::move(out_);
    }

   private:
    void settle(bool joint) {
      TokenTree& t = out_[respace_ - 1];
      const Punct* p = t.punct();
      t = Punct(p->ch(), joint ? Spacing::Joint : Spacing::Alone, p->span());
      respace_ = 0;
    }

    const TokenStream& tmpl_;
    Trees out_;
    bool started_ = false;
    bool last_from_template_ = false;
    size_t respace_ = 0;  // 1 + index of the punctuation to settle, 0 for none
  };

  size_t lookup(const Ident& name) {
    for (size_t k = 0; k < names_.size(); ++k) {
      if (names_[k] == name.name()) {
        used_[k] = true;
        return k;
      }
    }
    fail("the template names `#" + std::string(name.name()) + "`, which is no variable");
  }

  void emit(Level& level, const QuoteValue& value, const Ident& name) {
    switch (value.v_.index()) {
      case 0:
        return;
      case 1: {
        TokenTree t = std::get<TokenTree>(value.v_);
        if (value.fresh_) t.set_span(span_);
        level.push(std::move(t));
        return;
      }
      case 2:
        for (const TokenTree& t : std::get<TokenStream>(value.v_)) level.push(t);
        return;
      default:
        fail("variable `" + std::string(name.name()) +
             "` is a list; use it inside a repetition `#(...)*`");
    }
  }

  // `#(body)*` or `#(body) sep *` at `tmpl[at]`; returns the index after it.
  size_t repeat(Level& level, const TokenStream& tmpl, size_t at, const Values& values, int depth) {
    const TokenStream& body = tmpl[at + 1].group()->stream();
    size_t after = at + 2;
    std::optional<Punct> separator;
    if (after < tmpl.size() && tmpl[after].is_punct('*')) {
      after += 1;
    } else if (after + 1 < tmpl.size() && tmpl[after].is_punct() && tmpl[after + 1].is_punct('*')) {
      const Punct* p = tmpl[after].punct();
      separator = Punct(p->ch(), Spacing::Alone, p->span());
      after += 2;
    } else {
      fail("`#(...)` must be followed by `*` or by a separator and `*`");
    }

    // The lists this repetition walks: every list variable named anywhere in its body.
    std::vector<size_t> walked;
    size_t rounds = 0;
    for (size_t k : names_in(body)) {
      const auto* list = std::get_if<QuoteValue::List>(&values[k]->v_);
      if (!list) continue;
      if (!walked.empty() && list->size() != rounds) {
        fail("the lists of one repetition differ in length: `" + std::string(names_[walked[0]]) +
             "` has " + std::to_string(rounds) + " elements, `" + std::string(names_[k]) +
             "` has " + std::to_string(list->size()));
      }
      rounds = list->size();
      walked.push_back(k);
    }
    if (walked.empty()) fail("the repetition `#(" + body.to_string() + ")` names no list");

    Values round = values;
    for (size_t r = 0; r < rounds; ++r) {
      if (r > 0 && separator) level.push(*separator);
      for (size_t k : walked) round[k] = &std::get<QuoteValue::List>(values[k]->v_)[r];
      if (std::optional<Trees> out = expand(body, round, depth + 1)) {
        for (TokenTree& t : *out) level.push(std::move(t));
      } else {
        for (const TokenTree& t : body) level.push(t);
      }
    }
    return after;
  }

  // The variables named in a template part, nested groups and repetitions included, each once.
  std::vector<size_t> names_in(const TokenStream& part) {
    std::vector<size_t> found;
    std::vector<const TokenStream*> work{&part};  // walked in order, level by level
    for (size_t w = 0; w < work.size(); ++w) {
      const TokenStream& s = *work[w];
      for (size_t i = 0; i < s.size(); ++i) {
        Mark mark = mark_at(s, i);
        if (mark == Mark::Variable) {
          size_t k = lookup(*s[i + 1].ident());
          bool seen = false;
          for (size_t f : found) seen = seen || f == k;
          if (!seen) found.push_back(k);
        }
        if (mark == Mark::Escape || mark == Mark::Variable) {
          ++i;
          continue;
        }
        if (const Group* g = s[i].group()) work.push_back(&g->stream());
      }
    }
    return found;
  }

  Span span_;
  std::vector<std::string_view> names_;
  Values top_;
  std::vector<bool> used_;
};

TokenStream quote(std::string_view tmpl, std::initializer_list<QuoteVar> vars) {
  return QuoteExpander(Span::call_site(), vars).run(tmpl);
}

TokenStream quote_spanned(Span span, std::string_view tmpl, std::initializer_list<QuoteVar> vars) {
  return QuoteExpander(span, vars).run(tmpl);
}

}  // namespace quorvel
