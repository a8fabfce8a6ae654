/*
 * Turns UTF-8 Rust source into nested token trees. lex takes a whole file: it checks the encoding,
 * normalizes the text, skips a shebang line and records token positions in the source map, while
 * lex_fragment checks the encoding and puts one given span on every token. Both drive a Lexer,
 * which alternates between skipping trivia and reading one token. Finished trees collect in one
 * flat vector, and a stack of frames remembers where each open group begins in it. A step that
 * fails returns false with its error in `failure_`, and the first failure ends the run.
 */
#include "platform/lex/lexer.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lex/char_classes.h"
#include "platform/lex/comments.h"
#include "platform/lex/cursor.h"
#include "platform/lex/literals.h"
#include "platform/lex/normalize.h"
#include "platform/lex/position.h"
#include "platform/lex/utf8.h"

namespace quorvel {

namespace {

// Where tokens get their spans: a new span per position in the source map, or one span
// for every token of a fragment.
struct SpanSource {
  // Null for a fragment, whose tokens then take `fixed`.
  SourceMap* map;
  Span fixed;
};

// Expects the name without its `r#`; raw identifiers and raw lifetimes share this test.
bool cannot_be_raw(std::string_view name) {
  return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

// Good for one text and one run: the bottom frame stays on the stack, so a second run would report
// an unclosed delimiter. The cursor and the keys of `texts_` view the text, which must outlive the
// lexer.
class Lexer {
 public:
  Lexer(std::string_view text, SpanSource spans) : c_(text), positions_(text), spans_(spans) {}

  // Runs to the end of the text; on failure `failure_` holds the error.
  bool run(TokenStream& out) {
    // The bottom frame stands for the text itself, so a stack of size 1 means that no delimiter is
    // open.
    stack_.push_back(Frame{Delimiter::None, 0, Span{}, 0});
    for (;;) {
      // Trivia goes before the end test, so that trailing blanks or comments never reach
      // next_token, which expects a character.
      if (!skip_trivia()) return false;
      if (c_.eof()) break;
      if (!next_token()) return false;
    }
    if (stack_.size() > 1) {
      return fail("this file contains an unclosed delimiter", c_.text().size());
    }
    // Each closed group has taken its own trees out, so only the top-level ones are left here.
    out = TokenStream(std::move(pending_));
    return true;
  }

  const LexFailure& failure() const { return failure_; }
  SourcePos position(size_t offset) { return positions_.at(offset); }

  // Skips a shebang line: `#!` at the start, unless the next token after it is `[`.
  void skip_shebang() {
    std::string_view text = c_.text();
    if (text.substr(0, 2) != "#!") return;
    // A probe looks ahead, so `c_` stays at the start unless the line is a shebang. `#!
    // [allow(x)]` is kept as an attribute; `#!/bin/sh` is skipped.
    Cursor probe(text, 2);
    for (;;) {
      probe.eat_while(is_whitespace);
      if (!at_comment(probe)) break;
      Comment comment;
      Cursor save = probe;
      if (scan_comment(probe, comment) && comment.style == DocStyle::None) break;
      // A doc comment yields tokens, so it counts as the next token: the probe goes back to its
      // `/`, which is not `[`, and the line is skipped.
      if (comment.style != DocStyle::None) {
        probe = save;
        break;
      }
    }
    if (probe.first() == '[') return;
    // The cursor stops on the newline, not after it, and the text is not cut, so offsets and line
    // numbers stay those of the whole text.
    size_t nl = text.find('\n');
    c_.set_pos(nl == std::string_view::npos ? text.size() : nl);
  }

 private:
  struct Frame {
    Delimiter delimiter;
    size_t open_offset;
    Span open;
    size_t first;  // the group's first tree in `pending_`
  };

  bool fail(std::string message, size_t offset) {
    failure_ = LexFailure{std::move(message), offset};
    return false;
  }
  bool fail(LexFailure f) {
    failure_ = std::move(f);
    return false;
  }

  // With a map, each call adds an entry, so code that puts several tokens at one place calls this
  // once and reuses the span.
  Span span_at(size_t offset) {
    if (!spans_.map) return spans_.fixed;
    return spans_.map->add(positions_.at(offset));
  }
  // The trees of every open group are kept in one vector, so that a group's trees are
  // moved once into a vector of their exact size when it closes.
  void push(TokenTree tree) { pending_.push_back(std::move(tree)); }
  // Removes the trees from index `first` to the end and returns them: with `a b c` pending and
  // `first` 1, it returns `b c` and leaves `a`.
  TokenStream::Trees take_trees(size_t first) {
    auto from = pending_.begin() + static_cast<std::ptrdiff_t>(first);
    TokenStream::Trees trees(std::make_move_iterator(from),
                             std::make_move_iterator(pending_.end()));
    pending_.erase(from, pending_.end());
    return trees;
  }

  // Whitespace and comments; doc comments become attribute tokens.
  bool skip_trivia() {
    for (;;) {
      // At the end of the text this is 0, which passes none of the tests below, so the loop
      // returns true.
      char b = c_.byte();
      if (b == ' ' || b == '\n' || b == '\t' || b == '\r' || b == '\v' || b == '\f') {
        c_.set_pos(c_.pos() + 1);
        continue;
      }
      if (static_cast<unsigned char>(b) >= 0x80 && is_whitespace(c_.first())) {
        c_.bump();
        continue;
      }
      if (at_comment(c_)) {
        size_t start = c_.pos();
        Comment comment;
        if (LexCheck err = scan_comment(c_, comment)) return fail(std::move(*err));
        if (comment.style != DocStyle::None) push_doc(comment, start);
        continue;
      }
      return true;
    }
  }

  // `#[doc = "..."]` (`#![doc = "..."]` for an inner comment), every token at the comment.
  void push_doc(const Comment& comment, size_t start) {
    Span span = span_at(start);
    push(Punct('#', Spacing::Alone, span));
    if (comment.style == DocStyle::Inner) push(Punct('!', Spacing::Alone, span));
    // Escaping keeps quotes and backslashes in the comment from ending or changing the literal.
    // `/// hi` gives `#[doc = " hi"]`, with the leading space kept.
    std::string lit =
        concat({"\"", escape_debug(comment.text, /*escape_single_quote=*/true), "\""});
    // The literal bypasses shared_text, whose keys must view the source text; a key viewing the
    // local `lit` would dangle.
    TokenStream inner{Ident::unchecked("doc", false, span), Punct('=', Spacing::Alone, span),
                      Literal::from_text(lit, span)};
    push(Group(Delimiter::Bracket, std::move(inner), span, span, span));
  }

  bool next_token() {
    size_t start = c_.pos();
    char32_t ch = c_.first();
    switch (ch) {
      case '(':
        return open(Delimiter::Parenthesis, start);
      case '[':
        return open(Delimiter::Bracket, start);
      case '{':
        return open(Delimiter::Brace, start);
      case ')':
        return close(Delimiter::Parenthesis, start);
      case ']':
        return close(Delimiter::Bracket, start);
      case '}':
        return close(Delimiter::Brace, start);
      case '\'':
        return lifetime_or_char(start);
      case '"':
        return literal(scan_quoted(c_, QuoteKind::Str, start), start);
      case 'r':
        // Tested before raw strings, because `r#name` and `r#"x"#` both begin with `r#` and the
        // third character tells them apart.
        if (c_.second() == '#' && is_id_start(c_.third())) return raw_ident(start);
        if (c_.second() == '#' || c_.second() == '"') {
          c_.bump();
          return literal(scan_raw_string(c_, QuoteKind::Str, start), start);
        }
        return ident(start);
      case 'b':
      case 'c': {
        QuoteKind str = ch == 'b' ? QuoteKind::ByteStr : QuoteKind::CStr;
        char32_t next = c_.second();
        // Only `b` has a quoted character form. `c'x'` falls through to ident, which rejects `c`
        // as an unknown prefix.
        if (next == '\'' && ch == 'b') {
          c_.bump();
          return literal(scan_quoted(c_, QuoteKind::Byte, start), start);
        }
        if (next == '"') {
          c_.bump();
          return literal(scan_quoted(c_, str, start), start);
        }
        if (next == 'r' && (c_.third() == '"' || c_.third() == '#')) {
          c_.bump();
          c_.bump();
          return literal(scan_raw_string(c_, str, start), start);
        }
        return ident(start);
      }
      default:
        break;
    }
    // Reached after the switch, so that `r`, `b` and `c` are first tried as literal prefixes
    // before they count as plain identifiers.
    if (is_digit(ch)) return literal(scan_number(c_), start);
    if (is_id_start(ch)) return ident(start);
    if (is_emoji_char(ch)) return invalid_ident(start);
    if (is_punct_char(ch)) {
      c_.bump();
      char32_t next = c_.first();
      bool joint = is_punct_char(next) && !at_comment(c_);
      push(Punct(static_cast<char>(ch), joint ? Spacing::Joint : Spacing::Alone, span_at(start)));
      return true;
    }
    return fail("unknown start of token: " + shown_char(ch), start);
  }

  bool open(Delimiter d, size_t start) {
    c_.bump();
    // Nothing is pushed for the delimiter itself; the current size marks where the group's trees
    // will start.
    stack_.push_back(Frame{d, start, span_at(start), pending_.size()});
    return true;
  }

  bool close(Delimiter d, size_t start) {
    c_.bump();
    // Must come before the comparison below: the bottom frame's delimiter is None, so a stray `)`
    // would otherwise be reported as a mismatch.
    if (stack_.size() == 1) {
      return fail(std::string("unexpected closing delimiter: `") + delimiter_close(d) + "`", start);
    }
    if (stack_.back().delimiter != d) {
      // Shown, as the compiler shows it, at the delimiter left open.
      return fail(std::string("mismatched closing delimiter: `") + delimiter_close(d) + "`",
                  stack_.back().open_offset);
    }
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    Span close_span = span_at(start);
    // For `a(b c)` the frame's `first` is 1: `b` and `c` are taken out and the group is pushed in
    // their place, leaving `a` and the group.
    push(Group(d, TokenStream(take_trees(f.first)), f.open, close_span, f.open));
    return true;
  }

  // The scan ran as the argument, so the cursor is already past the literal. `start` lies before
  // any prefix, so the slice keeps the `b` of `b"x"`.
  bool literal(LexCheck check, size_t start) {
    if (check) return fail(std::move(*check));
    push(Literal::from_text(shared_text(c_.slice(start), /*identifier=*/false), span_at(start)));
    return true;
  }

  bool ident(size_t start) {
    // The caller has checked the first character, so it is passed without a test.
    c_.bump();
    c_.eat_while(is_id_continue);
    char32_t next = c_.first();
    // An identifier directly against `#` or a quote is a reserved prefix: `z"a"` fails, while `z
    // "a"` is two tokens.
    if (next == '#' || next == '"' || next == '\'') {
      return fail(concat({"prefix `", c_.slice(start), "` is unknown"}), start);
    }
    if (is_emoji_char(next)) return invalid_ident(start);
    std::string_view text = c_.slice(start);
    push(Ident::unchecked(name_text(text), false, span_at(start)));
    return true;
  }

  // An identifier with emoji in it, which the compiler rejects.
  bool invalid_ident(size_t start) {
    // The cursor may be at the first emoji or, when called from ident, past some letters; slicing
    // from `start` covers the whole name either way.
    c_.eat_while(
        [](char32_t ch) { return is_id_continue(ch) || is_emoji_char(ch) || ch == 0x200D; });
    std::string_view text = c_.slice(start);
    if (text == "\xF0\x9F\xA6\x80") return fail("Ferris cannot be used as an identifier", start);
    return fail(concat({"identifiers cannot contain emoji: `", text, "`"}), start);
  }

  bool raw_ident(size_t start) {
    // Passes `r#`. The name is stored without it, and the raw flag passed to the identifier
    // records it.
    c_.bump();
    c_.bump();
    size_t name_start = c_.pos();
    c_.bump();
    c_.eat_while(is_id_continue);
    Text name = name_text(c_.slice(name_start));
    if (cannot_be_raw(name.view())) {
      return fail(concat({"`", name.view(), "` cannot be a raw identifier"}), start);
    }
    push(Ident::unchecked(std::move(name), true, span_at(start)));
    return true;
  }

  // A lifetime or label becomes a joint `'` and an identifier, both at the quote.
  bool lifetime_or_char(size_t start) {
    char32_t first = c_.second();
    // `'a'` has a quote as its third character and is a literal; `'a` is not. Digits are let in so
    // that `'1x` gets its own message below.
    bool can_be_lifetime = c_.third() != '\'' && (is_id_start(first) || is_digit(first));
    if (!can_be_lifetime) return literal(scan_quoted(c_, QuoteKind::Char, start), start);
    c_.bump();
    size_t name_start = c_.pos();
    bool raw = false;
    if (c_.first() == 'r' && c_.second() == '#' && is_id_start(c_.third())) {
      raw = true;
      c_.bump();
      c_.bump();
      name_start = c_.pos();
    }
    bool starts_with_number = is_digit(c_.first());
    c_.bump();
    c_.eat_while(is_id_continue);
    // `'ab'` passes the lifetime test above, and only the quote found here shows what it is, so
    // scanning restarts at the opening quote.
    if (c_.first() == '\'') {
      // A quoted run of identifier characters: a character literal, maybe too long.
      c_.set_pos(start);
      return literal(scan_quoted(c_, QuoteKind::Char, start), start);
    }
    Text name = name_text(c_.slice(name_start));
    if (raw && cannot_be_raw(name.view())) {
      return fail(concat({"`", name.view(), "` cannot be a raw lifetime"}), start);
    }
    // A name starting with a digit is left out, so `'1#` gets the message about numbers and not
    // the one about prefixes.
    if (!raw && c_.first() == '#' && !starts_with_number) {
      return fail(concat({"prefix `'", name.view(), "` is unknown"}), start);
    }
    if (starts_with_number) return fail("lifetimes cannot start with a number", start);
    Span span = span_at(start);
    push(Punct('\'', Spacing::Joint, span));
    push(Ident::unchecked(std::move(name), raw, span));
    return true;
  }

  // One shared copy of each distinct identifier (NFC-normalized) and literal. The two
  // share a table: no literal's text is an identifier.
  Text shared_text(std::string_view source_text, bool identifier) {
    // Looked up by source spelling, so each spelling is normalized once. Two spellings with the
    // same NFC form get equal but separate copies.
    auto it = texts_.find(source_text);
    if (it != texts_.end()) return it->second;
    Text text = identifier ? Text(nfc_identifier(source_text)) : Text(source_text);
    texts_.emplace(source_text, text);
    return text;
  }
  Text name_text(std::string_view source_text) { return shared_text(source_text, true); }

  Cursor c_;
  PositionTracker positions_;
  std::unordered_map<std::string_view, Text> texts_;  // keys view the source text
  SpanSource spans_;
  std::vector<Frame> stack_;
  // Finished trees of all open groups, outermost first; each frame's `first` marks where its group
  // begins.
  TokenStream::Trees pending_;
  LexFailure failure_;
};

// Drops a byte order mark and turns CRLF into LF; the text is checked for UTF-8 first.
std::string_view normalize_source(std::string_view source, std::string& storage) {
  // The result views either `source` or `storage`, so both must outlive it. A `\r` without a
  // following `\n` stays.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  if (source.find("\r\n") == std::string_view::npos) return source;
  storage.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
    storage += source[i];
  }
  return storage;
}

// The position of byte `offset` of raw (unchecked) text, for an invalid UTF-8 error.
SourcePos raw_position(std::string_view text, size_t offset) {
  PositionTracker t(text);
  return t.at(offset);
}

}  // namespace

std::variant<TokenStream, LexError> lex(std::string_view source, SourceMap& spans) {
  std::string storage;
  size_t bad = find_invalid_utf8(source);
  if (bad != std::string_view::npos) {
    return LexError{"stream did not contain valid UTF-8", raw_position(source, bad)};
  }
  std::string_view text = normalize_source(source, storage);
  Lexer lexer(text, SpanSource{&spans, Span{}});
  lexer.skip_shebang();
  TokenStream out;
  if (!lexer.run(out)) {
    const LexFailure& f = lexer.failure();
    // The offset counts in the normalized text, so the lexer's own tracker must resolve it; in
    // `source` a dropped mark or `\r` would shift it.
    return LexError{f.message, lexer.position(f.offset)};
  }
  return out;
}

Result<TokenStream> lex_fragment(std::string_view text, Span span) {
  if (find_invalid_utf8(text) != std::string_view::npos) {
    return SpannedError("stream did not contain valid UTF-8", span);
  }
  Lexer lexer(text, SpanSource{nullptr, span});
  TokenStream out;
  // The failure's offset is dropped: a fragment's error is reported at the caller's span, like its
  // tokens.
  if (!lexer.run(out)) return SpannedError(lexer.failure().message, span);
  return out;
}

}  // namespace quorvel
