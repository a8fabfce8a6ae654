#include "tests/expand/golden.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/tokens/compare.h"

namespace quorvel::golden {

namespace {

// The operators of more than one character. `<<`, `>>`, `<<=` and `>>=` are left out on
// purpose (see golden.h).
constexpr std::array<std::string_view, 21> kOperators{
    "...", "..=", "::", "->", "=>", "<-", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=", "*=", "/=", "%=", "^=", "&=", "|=", "..",
};

bool is_operator(std::string_view s) {
  return std::find(kOperators.begin(), kOperators.end(), s) != kOperators.end();
}

// The lengths of the operators that a run of joint punctuation is made of, longest first.
std::vector<size_t> operator_lengths(std::string_view run) {
  std::vector<size_t> lengths;
  for (size_t i = 0; i < run.size();) {
    size_t n = 1;
    for (size_t k = std::min<size_t>(3, run.size() - i); k > 1; --k) {
      if (is_operator(run.substr(i, k))) {
        n = k;
        break;
      }
    }
    lengths.push_back(n);
    i += n;
  }
  return lengths;
}

// The same tokens, each punctuation character joint exactly when it continues into the next
// one of the same operator.
TokenStream canonical(const TokenStream& stream) {
  TokenStream::Trees out;
  out.reserve(stream.size());
  for (size_t i = 0; i < stream.size();) {
    const TokenTree& t = stream[i];
    if (const Group* g = t.group()) {
      out.push_back(Group(g->delimiter(), canonical(g->stream()), g->span_open(), g->span_close(),
                          g->span()));
      ++i;
      continue;
    }
    if (!t.is_punct()) {
      out.push_back(t);
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < stream.size() && stream[end - 1].punct()->is_joint() && stream[end].is_punct()) {
      ++end;
    }
    std::string run;
    for (size_t k = i; k < end; ++k) run += stream[k].punct()->ch();
    for (size_t n : operator_lengths(run)) {
      for (size_t k = 0; k < n; ++k) {
        const Punct& p = *stream[i + k].punct();
        out.push_back(Punct(p.ch(), k + 1 < n ? Spacing::Joint : Spacing::Alone, p.span()));
      }
      i += n;
    }
  }
  return TokenStream(std::move(out));
}

// One token as a person reads it: an operator whole, a delimiter on its own.
struct Shown {
  std::string text;
  Span span;
};

struct Flat {
  std::vector<Shown> tokens;
  std::unordered_map<uint32_t, size_t> index;  // span id -> token (every char of an operator)

  void add(std::string text, Span span) {
    index[span.id] = tokens.size();
    tokens.push_back({std::move(text), span});
  }
  // The token at `span`; the end of the file for the call site, which no lexed token has.
  size_t at(Span span) const {
    auto it = index.find(span.id);
    return span.is_call_site() || it == index.end() ? tokens.size() : it->second;
  }
};

void flatten(const TokenStream& stream, Flat& flat) {
  for (size_t i = 0; i < stream.size(); ++i) {
    const TokenTree& t = stream[i];
    if (const Group* g = t.group()) {
      if (char open = delimiter_open(g->delimiter()))
        flat.add(std::string(1, open), g->span_open());
      flatten(g->stream(), flat);
      if (char close = delimiter_close(g->delimiter())) {
        flat.add(std::string(1, close), g->span_close());
      }
    } else if (const Punct* p = t.punct()) {
      std::string op(1, p->ch());
      size_t first = flat.tokens.size();
      flat.add("", p->span());
      while (stream[i].punct()->is_joint() && i + 1 < stream.size() && stream[i + 1].is_punct()) {
        ++i;
        op += stream[i].punct()->ch();
        flat.index[stream[i].punct()->span().id] = first;
      }
      flat.tokens[first].text = std::move(op);
    } else if (const Literal* l = t.literal()) {
      flat.add(std::string(l->text()), t.span());
    } else {
      flat.add(t.to_string(), t.span());
    }
  }
}

std::string quoted(const Flat& flat, size_t i) {
  return i < flat.tokens.size() ? "`" + flat.tokens[i].text + "`" : "the end";
}

// A few tokens on each side of token `i`, on one line, and a caret under token `i`.
std::string context(std::string_view label, const Flat& flat, size_t i) {
  constexpr size_t kSide = 5;
  size_t from = i > kSide ? i - kSide : 0;
  size_t to = std::min(flat.tokens.size(), i + kSide + 1);
  std::string line = "    " + std::string(label) + (from > 0 ? "... " : "");
  size_t caret = 0;
  for (size_t k = from; k < to; ++k) {
    if (k > from) line += ' ';
    if (k == i) caret = line.size();
    std::string text = flat.tokens[k].text;
    // A multi-line literal stays on the context line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    line += text;
  }
  if (i >= flat.tokens.size()) {
    line += from < to ? " " : "";
    caret = line.size();
    line += "(end)";
  } else if (to < flat.tokens.size()) {
    line += " ...";
  }
  return line + "\n" + std::string(caret, ' ') + "^\n";
}

std::string position(SourcePos pos) {
  return std::to_string(pos.line) + ":" + std::to_string(pos.col);
}

// Both texts lexed and compared; `error` set when one does not lex.
struct Comparison {
  SourceMap expected_spans, actual_spans;
  std::optional<std::string> error;
  TokenStream expected, actual;
  bool same = true;
  Flat want, got;
  size_t wi = 0, gi = 0;  // the first tokens that differ (size() for the end)

  Comparison(std::string_view expected_name, std::string_view expected_text,
             std::string_view actual_text) {
    auto e = lex(expected_text, expected_spans);
    if (auto* err = std::get_if<LexError>(&e)) {
      error = std::string(expected_name) + ":" + position(err->pos) +
              ": does not lex: " + err->message + "\n";
      return;
    }
    auto a = lex(actual_text, actual_spans);
    if (auto* err = std::get_if<LexError>(&a)) {
      error = std::string(expected_name) + ": the output does not lex, at its line " +
              position(err->pos) + ": " + err->message + "\n";
      return;
    }
    expected = canonical(std::get<TokenStream>(e));
    actual = canonical(std::get<TokenStream>(a));
    auto d = first_difference(expected, actual, /*with_spans=*/false);
    if (!d) return;
    same = false;
    flatten(expected, want);
    flatten(actual, got);
    wi = want.at(d->expected_span);
    gi = got.at(d->actual_span);
  }

  bool got_is(size_t i, std::string_view text) const {
    return i < got.tokens.size() && got.tokens[i].text == text;
  }
  bool want_is(size_t i, std::string_view text) const {
    return i < want.tokens.size() && want.tokens[i].text == text;
  }
};

// Where rustfmt puts or drops a trailing comma: before a closing delimiter or the `>` of a
// generic argument list.
bool is_close(const Flat& flat, size_t i) {
  if (i >= flat.tokens.size()) return true;  // the end of the file closes everything
  const std::string& t = flat.tokens[i].text;
  return t == ")" || t == "]" || t == "}" || t == ">";
}

// The byte offset of a position (columns count characters) in `text`.
size_t offset_of(std::string_view text, SourcePos pos) {
  size_t i = 0;
  for (uint32_t line = 1; line < pos.line && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
  }
  for (uint32_t col = 1; col < pos.col && i < text.size(); ++col) {
    do ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
  }
  return i;
}

// A blank line before every top-level item that starts a line, when the item before it
// ended (with `;` or a brace group): one item per paragraph.
std::string paragraphs(const std::string& text) {
  SourceMap spans;
  auto lexed = lex(text, spans);
  if (!std::holds_alternative<TokenStream>(lexed)) return text;
  const TokenStream& tokens = std::get<TokenStream>(lexed);
  std::vector<size_t> breaks;
  for (size_t i = 1; i < tokens.size(); ++i) {
    const TokenTree& before = tokens[i - 1];
    SourcePos pos =
        spans.pos(tokens[i].is_group() ? tokens[i].group()->span_open() : tokens[i].span());
    if (pos.col == 1 && (before.is_punct(';') || before.is_group(Delimiter::Brace))) {
      breaks.push_back(offset_of(text, pos));
    }
  }
  std::string out = text;
  for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) out.insert(*it, "\n");
  return out;
}

}  // namespace

std::optional<std::string> difference_report(std::string_view expected_name,
                                             std::string_view expected, std::string_view actual) {
  Comparison c(expected_name, expected, actual);
  if (c.error) return c.error;
  if (c.same) return std::nullopt;
  // The end of the expected tokens is shown at the last of them.
  SourcePos at =
      c.want.tokens.empty()
          ? SourcePos{1, 1}
          : c.expected_spans.pos(c.want.tokens[std::min(c.wi, c.want.tokens.size() - 1)].span);
  std::string got_at =
      c.gi < c.got.tokens.size()
          ? " (output " + position(c.actual_spans.pos(c.got.tokens[c.gi].span)) + ")"
          : "";
  return std::string(expected_name) + ":" + position(at) + ": expected " + quoted(c.want, c.wi) +
         ", got " + quoted(c.got, c.gi) + got_at + "\n" + context("expected: ", c.want, c.wi) +
         context("got:      ", c.got, c.gi);
}

std::optional<std::string> mend_layout(std::string formatted, std::string_view actual) {
  while (true) {
    Comparison c("", formatted, actual);
    if (c.error) return std::nullopt;
    if (c.same) return paragraphs(formatted);
    if (c.want_is(c.wi, ",") && is_close(c.got, c.gi)) {
      // A trailing comma that rustfmt added.
      formatted.erase(offset_of(formatted, c.expected_spans.pos(c.want.tokens[c.wi].span)), 1);
    } else if (c.got_is(c.gi, ",") && is_close(c.got, c.gi + 1) && is_close(c.want, c.wi) &&
               c.wi < c.want.tokens.size()) {
      // A trailing comma that rustfmt dropped.
      formatted.insert(offset_of(formatted, c.expected_spans.pos(c.want.tokens[c.wi].span)), ",");
    } else {
      return std::nullopt;
    }
  }
}

}  // namespace quorvel::golden
