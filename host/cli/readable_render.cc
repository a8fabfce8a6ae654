#include "host/cli/readable_render.h"

#include <array>
#include <string_view>
#include <vector>

namespace quorvel::cli {

namespace {

// Rust's operators of more than one character, longest first: a run of joint punctuation
// is cut into these.
constexpr std::array<std::string_view, 24> kOperators = {
    "<<=", ">>=", "...", "..=", "::", "->", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

// Keywords that stand apart from a following `(`, `[`, `::` or range: `if (a)`,
// `in ::quorvel::private`, `&mut (dyn T)`. `self`, `Self`, `super`, `crate`, `true`,
// `false` and `await` are not among them: they are operands (`Self(x)`, `crate::a`).
bool is_spaced_keyword(std::string_view w) {
  static constexpr std::array<std::string_view, 35> kKeywords = {
      "as",    "async",  "box",    "break", "const", "continue", "do",     "dyn",    "else",
      "enum",  "extern", "fn",     "for",   "if",    "impl",     "in",     "let",    "loop",
      "match", "mod",    "move",   "mut",   "pub",   "ref",      "return", "static", "struct",
      "trait", "type",   "unsafe", "use",   "where", "while",    "yield",  "macro",
  };
  for (auto k : kKeywords) {
    if (k == w) return true;
  }
  return false;
}

// Keywords whose next identifier is a declared name: `fn name<T>`, `struct S<T>`.
bool declares_name(std::string_view w) {
  return w == "fn" || w == "struct" || w == "enum" || w == "trait" || w == "type" || w == "union";
}

// `Vec`, `T`, `Node2D`: a name written as a type, which a `<` after it opens generics of.
// `MAX` (a constant) and `a` are no such names: `MAX < a` compares.
bool looks_like_type(std::string_view w) {
  size_t i = 0;
  while (i < w.size() && w[i] == '_') ++i;
  if (i == w.size() || w[i] < 'A' || w[i] > 'Z') return false;
  if (w.size() - i == 1) return true;
  for (char c : w.substr(i)) {
    if (c >= 'a' && c <= 'z') return true;
  }
  return false;
}

// What the previous token asks of the next one.
enum class After : uint8_t {
  Nothing,  // start, an opening delimiter, a prefix operator, `::`, `.`, `'`, `#`, `$`, `<`
  Operand,  // identifier, literal, closing delimiter, `?`, closing `>`
  Keyword,  // `if`, `in`, `mut` ...
  Bang,     // a macro's `!`: `m!(..)`, `m![..]`, but `m! {..}`
  Space,    // binary operators, `,`, `;`, `:`
  Pad,      // the opening of a non-empty brace group: `{ a }`
};

// How the next token joins what precedes it.
enum class Before : uint8_t {
  Normal,   // a space unless the previous token takes nothing after it
  Tight,    // never a space: `,` `;` `:` `.` `?` `)` a closing `>` a macro's `!`
  Attach,   // `(`, `[`, `::`, `..`: attached to an operand, apart from a keyword or operator
  Generic,  // an opening `<`: attached to a name or a keyword (`impl<T>`)
};

struct Frame {
  const TokenStream* stream;
  size_t next = 0;
  Delimiter delimiter = Delimiter::None;
  bool pad = false;         // `{ ... }` with spaces inside
  int generics = 0;         // `<` of generics still open
  bool closure = false;     // between the `|` of closure parameters
  bool attribute = false;   // the brackets of `#[..]`: what follows stands apart
  bool repetition = false;  // `$(..)` of a macro: its separator and `*` `+` `?` attach
};

class Renderer {
 public:
  std::string run(const TokenStream& root) {
    stack_.push_back(Frame{&root});
    while (!stack_.empty()) {
      Frame& f = stack_.back();
      if (f.next == f.stream->size()) {
        close();
        continue;
      }
      const TokenTree& t = (*f.stream)[f.next];
      if (auto* g = t.group()) {
        ++f.next;
        open(*g);
      } else if (t.punct()) {
        punct_run(f);
      } else if (auto* i = t.ident()) {
        ++f.next;
        ident(*i);
      } else if (auto* l = t.literal()) {
        ++f.next;
        put(Before::Normal, l->text(), After::Operand);
      }
    }
    return std::move(out_);
  }

 private:
  bool space_before(Before b, bool paren = false) const {
    if (after_ == After::Pad) return true;
    switch (b) {
      case Before::Tight:
        return false;
      case Before::Normal:
        return after_ != After::Nothing;
      case Before::Attach:
        if (after_ == After::Keyword) return !(paren && (keyword_ == "pub" || keyword_ == "fn"));
        if (after_ == After::Bang) return false;
        return after_ == After::Space;
      case Before::Generic:
        return after_ == After::Space || after_ == After::Bang;
    }
    return false;
  }

  void put(Before b, std::string_view text, After a, bool paren = false) {
    if (!out_.empty() && space_before(b, paren)) out_ += ' ';
    out_ += text;
    after_ = a;
    prev_word_ = {};
    decl_name_ = false;
    prev_hash_ = false;
    prev_dollar_ = false;
    repetition_ = false;
  }

  void ident(const Ident& i) {
    std::string_view name = i.name();
    std::string text = i.is_raw() ? "r#" + std::string(name) : std::string(name);
    if (!i.is_raw() && is_spaced_keyword(name)) {
      put(Before::Normal, text, After::Keyword);
      keyword_ = name;
      return;
    }
    bool declared = after_ == After::Keyword && declares_name(keyword_);
    put(Before::Normal, text, After::Operand);
    prev_word_ = name;
    decl_name_ = declared;
  }

  void open(const Group& g) {
    Frame& parent = stack_.back();
    Frame f{&g.stream()};
    f.delimiter = g.delimiter();
    if (g.delimiter() == Delimiter::None) {
      // Invisible: its trees read as part of the enclosing stream.
      f.generics = parent.generics;
      f.closure = parent.closure;
      stack_.push_back(f);
      return;
    }
    char text[2] = {delimiter_open(g.delimiter()), 0};
    if (g.delimiter() == Delimiter::Brace) {
      // `use a::{b, c}` keeps its braces tight.
      f.pad = !g.stream().empty() && !out_.ends_with("::");
      put(Before::Normal, text, f.pad ? After::Pad : After::Nothing);
    } else {
      f.attribute = prev_hash_ && g.delimiter() == Delimiter::Bracket;
      f.repetition = prev_dollar_ && g.delimiter() == Delimiter::Parenthesis;
      put(Before::Attach, text, After::Nothing, g.delimiter() == Delimiter::Parenthesis);
    }
    stack_.push_back(f);
  }

  void close() {
    Frame f = stack_.back();
    stack_.pop_back();
    if (f.delimiter == Delimiter::None) {
      if (!stack_.empty()) {
        stack_.back().generics = f.generics;
        stack_.back().closure = f.closure;
      }
      return;
    }
    char text[2] = {delimiter_close(f.delimiter), 0};
    if (f.pad && after_ != After::Pad) after_ = After::Pad;
    put(Before::Tight, text, f.attribute ? After::Space : After::Operand);
    repetition_ = f.repetition;
  }

  // A run of joint punctuation characters, cut into operators.
  void punct_run(Frame& f) {
    const auto& trees = f.stream->trees();
    size_t end = f.next;
    while (trees[end].punct()->is_joint() && end + 1 < trees.size() && trees[end + 1].punct())
      ++end;
    std::string run;
    for (size_t i = f.next; i <= end; ++i) run += trees[i].punct()->ch();
    char after_run =
        end + 1 < trees.size() && trees[end + 1].punct() ? trees[end + 1].punct()->ch() : 0;
    f.next = end + 1;
    for (size_t k = 0; k < run.size();) {
      char next = k + 1 < run.size() ? run[k + 1] : after_run;
      std::string_view op = std::string_view(run).substr(k, 1);
      if (!(op == ">" && f.generics > 0) && !(op == "<" && opens_generics(next))) {
        for (auto candidate : kOperators) {
          if (std::string_view(run).substr(k, candidate.size()) == candidate) {
            op = candidate;
            break;
          }
        }
      }
      k += op.size();
      punct(f, op, next);
    }
  }

  bool opens_generics(char next) const {
    if (after_ != After::Operand) return true;  // no left operand to compare
    if (prev_word_.empty()) return false;
    return looks_like_type(prev_word_) || decl_name_ || next == '\'';
  }

  void punct(Frame& f, std::string_view op, char next) {
    bool operand_before = after_ == After::Operand;
    if (repetition_) {
      // `$(..),*`, `$(..)::+`, `$(..)*`: a separator, then the operator that ends it.
      bool ends = op == "*" || op == "+" || op == "?";
      put(Before::Tight, op, ends ? After::Operand : After::Nothing);
      repetition_ = !ends;
      return;
    }
    if (op == "," || op == ";" || op == ":") {
      if (op == ";") f.generics = 0, f.closure = false;
      put(Before::Tight, op, After::Space);
    } else if (op == ".") {
      put(Before::Tight, op, After::Nothing);
    } else if (op == "?") {
      put(Before::Tight, op, After::Operand);
    } else if (op == "::" || op == ".." || op == "..=" || op == "...") {
      put(Before::Attach, op, After::Nothing);
    } else if (op == "'") {
      put(Before::Normal, op, After::Nothing);
    } else if (op == "$") {
      put(Before::Normal, op, After::Nothing);
      prev_dollar_ = true;
    } else if (op == "#") {
      put(Before::Normal, op, After::Nothing);
      prev_hash_ = true;
    } else if (op == "!" && prev_hash_) {
      put(Before::Tight, op, After::Nothing);
      prev_hash_ = true;  // `#![` opens an attribute as `#[` does
    } else if (op == "!" && !prev_word_.empty()) {
      put(Before::Tight, op, After::Bang);
    } else if (op == "<" && opens_generics(next)) {
      ++f.generics;
      put(Before::Generic, op, After::Nothing);
    } else if (op == ">" && f.generics > 0) {
      --f.generics;
      put(Before::Tight, op, After::Operand);
    } else if (op == "|" && f.closure) {
      f.closure = false;
      put(Before::Tight, op, After::Space);
    } else if (op == "|" && !operand_before) {
      f.closure = true;
      put(Before::Normal, op, After::Nothing);
    } else if ((op == "-" || op == "*" || op == "&" || op == "&&" || op == "!" || op == "~" ||
                op == "@") &&
               !operand_before) {
      put(Before::Normal, op, After::Nothing);  // a prefix: `-1`, `*self`, `&mut x`, `!a`, `@rule`
    } else {
      put(Before::Normal, op, After::Space);
    }
  }

  std::string out_;
  std::vector<Frame> stack_;
  After after_ = After::Nothing;
  std::string_view keyword_;    // the last keyword, while `after_` is `Keyword`
  std::string_view prev_word_;  // the previous token when it is a non-keyword identifier
  bool decl_name_ = false;      // ... and a name declared by `fn`, `struct` ...
  bool prev_hash_ = false;      // the previous token is `#` or the `!` of `#!`
  bool prev_dollar_ = false;    // the previous token is `$`
  bool repetition_ = false;     // the previous token closes `$(..)`, or is its separator
};

}  // namespace

std::string render_readable(const TokenStream& stream) { return Renderer().run(stream); }

}  // namespace quorvel::cli
