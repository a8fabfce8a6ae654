/*
 * Scans Rust literals from a cursor and checks them. Quoted and raw literals take two passes: the
 * first only finds the closing delimiter and steps over the suffix, the second walks the contents
 * and reports the first bad character or escape. Numbers work alike: digits are eaten loosely,
 * then judged against the base once the whole literal is known. The cursor is the shared state
 * that the helpers move forward, and a failure carries a message and a byte offset.
 */
#include "platform/lex/literals.h"

#include <string>

#include "platform/lex/char_classes.h"

namespace quorvel {

namespace {

bool is_hex(char32_t c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hex_value(char32_t c) {
  if (is_digit(c)) return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return static_cast<int>(c - 'A' + 10);
}

// Eats digits and `_`; true when at least one digit was eaten.
template <class IsDigit>
bool eat_digits(Cursor& c, IsDigit is) {
  // `_` is eaten but does not count, so the digits of `0x_` come out as missing.
  bool any = false;
  for (;;) {
    char32_t ch = c.first();
    if (ch == '_') {
      c.bump();
    } else if (is(ch)) {
      any = true;
      c.bump();
    } else {
      return any;
    }
  }
}

// The cursor is just past the `e`. The sign is optional, a digit is not: `1e+` and `1e_` both give
// false.
bool eat_exponent(Cursor& c) {
  if (c.first() == '-' || c.first() == '+') c.bump();
  return eat_digits(c, is_digit);
}

// The rules that differ between quoted forms: which escapes are allowed, and whether exactly one
// character is expected.
struct Escapes {
  QuoteKind kind;
  bool bytes() const { return kind == QuoteKind::Byte || kind == QuoteKind::ByteStr; }
  bool single() const { return kind == QuoteKind::Char || kind == QuoteKind::Byte; }
  bool cstr() const { return kind == QuoteKind::CStr; }
};

// Checks the escape at the cursor (on the backslash); on success leaves the cursor after it
// and stores the escaped value in `value`.
LexCheck check_escape(Cursor& c, Escapes e, char32_t& value) {
  size_t at = c.pos();
  c.bump();  // backslash
  size_t ch_at = c.pos();
  char32_t ch = c.bump();
  switch (ch) {
    case 'n':
      value = '\n';
      return {};
    case 'r':
      value = '\r';
      return {};
    case 't':
      value = '\t';
      return {};
    case '\\':
      value = '\\';
      return {};
    case '0':
      value = 0;
      return {};
    case '\'':
      value = '\'';
      return {};
    case '"':
      value = '"';
      return {};
    // Exactly two hex digits: `\x41` gives 4 * 16 + 1 = 65. The text was cut at the closing quote,
    // so its end here means the literal ran out of digits.
    case 'x': {
      value = 0;
      for (int k = 0; k < 2; ++k) {
        char32_t h = c.first();
        if (h == kEndOfText) return LexFailure{"numeric character escape is too short", at};
        if (!is_hex(h)) {
          return LexFailure{
              concat({"invalid character in numeric character escape: `", shown_char(h), "`"}),
              c.pos()};
        }
        value = value * 16 + static_cast<char32_t>(hex_value(h));
        c.bump();
      }
      // Character and text literals allow `\x7F` at most; byte literals and C strings take the
      // full range up to `\xFF`.
      if (value > 0x7F && !e.bytes() && !e.cstr()) return LexFailure{"out of range hex escape", at};
      return {};
    }
    case 'u': {
      if (c.first() != '{') return LexFailure{"incorrect unicode escape sequence", at};
      c.bump();
      if (c.first() == '_') return LexFailure{"invalid start of unicode escape: `_`", c.pos()};
      if (c.first() == '}') return LexFailure{"empty unicode escape", at};
      uint32_t v = 0;
      int digits = 0;
      for (;;) {
        char32_t d = c.first();
        if (d == '}') {
          c.bump();
          break;
        }
        if (d == '_') {
          c.bump();
          continue;
        }
        if (!is_hex(d)) {
          if (d == kEndOfText) return LexFailure{"unterminated unicode escape", at};
          return LexFailure{concat({"invalid character in unicode escape: `", shown_char(d), "`"}),
                            c.pos()};
        }
        // Six digits at most, so `v` cannot exceed 0xFFFFFF and the 32-bit sum never overflows.
        if (++digits > 6) return LexFailure{"overlong unicode escape", at};
        v = v * 16 + static_cast<uint32_t>(hex_value(d));
        c.bump();
      }
      // Tested after the braces have been read, so a malformed escape in a byte string gets its
      // own message first.
      if (e.bytes()) return LexFailure{"unicode escape in byte string", at};
      if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        return LexFailure{"invalid unicode character escape", at};
      }
      value = v;
      return {};
    }
    default: {
      if (ch == '\n' && !e.single()) {
        // A line continuation: the newline and the whitespace after it are skipped.
        while (c.first() == ' ' || c.first() == '\t' || c.first() == '\n' || c.first() == '\r') {
          c.bump();
        }
        // A continuation yields no character. `kEndOfText` lies above every code point, so it can
        // mark this case for `check_contents`.
        value = kEndOfText;
        return {};
      }
      if (ch == kEndOfText) return LexFailure{"unterminated character literal", at};
      std::string what = e.bytes() ? "unknown byte escape: `" : "unknown character escape: `";
      return LexFailure{concat({what, shown_char(ch), "`"}), ch_at};
    }
  }
}

// Checks the contents of a quoted literal that starts at `start`: [begin, end) of the text.
LexCheck check_contents(std::string_view text, size_t start, size_t begin, size_t end,
                        QuoteKind kind) {
  Escapes e{kind};
  // Cutting the text at `end` makes the cursor meet its end at the closing quote, while its
  // offsets stay those of the whole text.
  Cursor c(text.substr(0, end), begin);
  size_t count = 0;
  while (!c.eof()) {
    size_t at = c.pos();
    char32_t ch = c.first();
    char32_t value = ch;
    if (ch == '\\') {
      if (LexCheck err = check_escape(c, e, value)) return err;
      if (value == kEndOfText) continue;  // line continuation
    } else {
      c.bump();
      if (ch == '\r') {
        return LexFailure{"bare CR not allowed in string, use `\\r` instead", at};
      }
      // A bare quote can get here: `'''` is scanned as a quote between two quotes and refused at
      // this point.
      if (e.single() && (ch == '\n' || ch == '\t' || ch == '\'')) {
        return LexFailure{concat({"character constant must be escaped: `", shown_char(ch), "`"}),
                          at};
      }
      if (e.bytes() && ch >= 0x80) {
        return LexFailure{kind == QuoteKind::Byte ? "non-ASCII character in byte literal"
                                                  : "non-ASCII character in byte string literal",
                          at};
      }
    }
    if (e.cstr() && value == 0) {
      return LexFailure{"null characters in C string literals are not supported", at};
    }
    if (e.single() && ++count > 1) {
      return LexFailure{"character literal may only contain one codepoint", start};
    }
  }
  if (e.single() && count == 0) return LexFailure{"empty character literal", begin};
  return {};
}

// A suffix of a lone `_` is refused (a number's digits take any `_` before a suffix).
LexCheck check_suffix(const Cursor& c, size_t suffix) {
  if (c.slice(suffix) == "_") return LexFailure{"underscore literal suffix is not allowed", suffix};
  return {};
}

const char* unterminated_message(QuoteKind kind) {
  switch (kind) {
    case QuoteKind::Char:
      return "unterminated character literal";
    case QuoteKind::Byte:
      return "unterminated byte constant";
    case QuoteKind::Str:
      return "unterminated double quote string";
    case QuoteKind::ByteStr:
      return "unterminated double quote byte string";
    case QuoteKind::CStr:
      return "unterminated C string";
  }
  return "unterminated literal";
}

}  // namespace

void scan_suffix(Cursor& c) {
  if (!is_id_start(c.first())) return;
  c.bump();
  c.eat_while(is_id_continue);
}

// Every failure is returned after the suffix has been eaten, so the cursor stands behind the
// literal either way.
LexCheck scan_number(Cursor& c) {
  size_t start = c.pos();
  int base = 10;
  char32_t first = c.bump();
  bool empty_int = false;
  if (first == '0') {
    char32_t p = c.first();
    if (p == 'b' || p == 'o') {
      base = p == 'b' ? 2 : 8;
      c.bump();
      // Decimal digits are taken even for base 2 and 8, so `0b12` stays one literal and the loop
      // at the end can point at the `2`.
      empty_int = !eat_digits(c, is_digit);
    } else if (p == 'x') {
      base = 16;
      c.bump();
      empty_int = !eat_digits(c, is_hex);
    } else if (is_digit(p) || p == '_') {
      eat_digits(c, is_digit);
    }
  } else {
    eat_digits(c, is_digit);
  }
  if (empty_int) {
    scan_suffix(c);
    return LexFailure{"no valid digits found for number", start};
  }
  size_t digits_end = c.pos();
  bool is_float = false;
  bool empty_exponent = false;
  char32_t next = c.first();
  // `1..2` and `1.foo()` are an integer followed by punctuation.
  if (next == '.' && c.second() != '.' && !is_id_start(c.second())) {
    // `1.` is a float by itself. An exponent is looked for only after fraction digits, because
    // `1.e5` did not pass the condition: `e` can start an identifier.
    is_float = true;
    c.bump();
    if (is_digit(c.first())) {
      eat_digits(c, is_digit);
      if (c.first() == 'e' || c.first() == 'E') {
        c.bump();
        empty_exponent = !eat_exponent(c);
      }
    }
  } else if ((next == 'e' || next == 'E') && base != 16) {
    // Hex never comes here, as `e` is one of its digits: `0x1e5` was eaten whole.
    is_float = true;
    c.bump();
    empty_exponent = !eat_exponent(c);
  }
  scan_suffix(c);
  if (is_float) {
    // The missing exponent is reported before the base: `0b1e` gets this message, `0b1e3` the
    // next.
    if (empty_exponent) return LexFailure{"expected at least one digit in exponent", start};
    if (base == 2) return LexFailure{"binary float literal is not supported", start};
    if (base == 8) return LexFailure{"octal float literal is not supported", start};
    if (base == 16) return LexFailure{"hexadecimal float literal is not supported", start};
    return {};
  }
  if (base == 2 || base == 8) {
    // The two characters of `0b` or `0o` are dropped, so index `i` lies at `start + 2 + i`: in
    // `0b102` at offset 0 the `2` has index 2 and is shown at 4. Bases 10 and 16 need no such
    // loop, since only fitting digits were eaten.
    std::string_view digits = c.text().substr(start + 2, digits_end - start - 2);
    for (size_t i = 0; i < digits.size(); ++i) {
      char d = digits[i];
      if (d != '_' && d - '0' >= base) {
        return LexFailure{concat({"invalid digit for a base ", std::to_string(base), " literal"}),
                          start + 2 + i};
      }
    }
  }
  return {};
}

// Finds the closing quote first and judges the contents afterwards, so the cursor is already
// behind the suffix when a bad escape is reported.
LexCheck scan_quoted(Cursor& c, QuoteKind kind, size_t start) {
  char32_t quote = c.bump();
  size_t begin = c.pos();
  bool terminated = false;
  if (quote == '\'') {
    // A one-character literal, or a run up to the closing quote that stops at a comment
    // start or at a newline that no quote follows.
    if (c.second() == '\'' && c.first() != '\\') {
      // Takes any single character, even `/` or a newline, which could stop the loop below.
      c.bump();
      c.bump();
      terminated = true;
    } else {
      for (;;) {
        char32_t ch = c.first();
        if (ch == '\'') {
          c.bump();
          terminated = true;
          break;
        }
        if (ch == '/' || ch == kEndOfText || (ch == '\n' && c.second() != '\'')) break;
        // A backslash takes the next character along, so the middle quote in `'\''` does not close
        // the literal.
        if (ch == '\\') c.bump();
        c.bump();
      }
    }
  } else {
    for (;;) {
      char32_t ch = c.bump();
      if (ch == kEndOfText) break;
      if (ch == '"') {
        terminated = true;
        break;
      }
      // Only these two pairs affect where the string ends: `\"` must not close it, and in `\\` the
      // second backslash must not escape a quote behind it.
      if (ch == '\\' && (c.first() == '\\' || c.first() == '"')) c.bump();
    }
  }
  // An unterminated literal is shown at its quote; `start` is before any prefix letter.
  if (!terminated) return LexFailure{unterminated_message(kind), begin - 1};
  size_t end = c.pos() - 1;
  size_t suffix = c.pos();
  scan_suffix(c);
  if (LexCheck err = check_contents(c.text(), start, begin, end, kind)) return err;
  return check_suffix(c, suffix);
}

LexCheck scan_raw_string(Cursor& c, QuoteKind kind, size_t start) {
  size_t hashes = 0;
  while (c.first() == '#') {
    c.bump();
    ++hashes;
  }
  char32_t open = c.first();
  if (open != '"') {
    // The end of the text shows as the NUL the compiler's lexer reads there.
    return LexFailure{concat({"found invalid character; only `#` is allowed in raw string "
                              "delimitation: ",
                              shown_char(open == kEndOfText ? 0 : open)}),
                      start};
  }
  c.bump();
  size_t begin = c.pos();
  std::string_view text = c.text();
  size_t end = std::string_view::npos;
  // Searching by bytes works in UTF-8, where `"` and `#` never occur inside a longer character. A
  // quote closes only with the full count of `#` behind it: in `##"a"#b"##` the middle quote has
  // one and is passed over.
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    size_t k = 0;
    while (k < hashes && i + 1 + k < text.size() && text[i + 1 + k] == '#') ++k;
    if (k == hashes) {
      end = i;
      break;
    }
  }
  if (end == std::string_view::npos) {
    c.set_pos(text.size());
    return LexFailure{"unterminated raw string", start};
  }
  // Tested once the end is found, so an unterminated string with too many `#` is reported as
  // unterminated.
  if (hashes > 255) {
    return LexFailure{concat({"too many `#` symbols: raw strings may be delimited by up to 255 `#` "
                              "symbols, but found ",
                              std::to_string(hashes)}),
                      start};
  }
  c.set_pos(end + 1 + hashes);
  size_t suffix = c.pos();
  scan_suffix(c);
  for (size_t i = begin; i < end; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == '\r') return LexFailure{"bare CR not allowed in raw string", i};
    if (kind == QuoteKind::ByteStr && b >= 0x80) {
      return LexFailure{"non-ASCII character in raw byte string literal", i};
    }
    if (kind == QuoteKind::CStr && b == 0) {
      return LexFailure{"null characters in C string literals are not supported", i};
    }
  }
  return check_suffix(c, suffix);
}

}  // namespace quorvel
