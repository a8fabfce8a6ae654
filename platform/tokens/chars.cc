// Character classes and escaping shared by the token facility and the lexer. The Unicode
// tables are generated from Unicode's data files by scripts/gen_unicode_tables.py.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/tokens/escape.h"
#include "platform/tokens/token.h"

namespace quorvel {

namespace {

struct CodeRange {
  char32_t lo, hi;
};

#include "platform/tokens/unicode_tables.inc"

template <size_t N>
bool in_table(const CodeRange (&table)[N], char32_t c) {
  auto it = std::upper_bound(std::begin(table), std::end(table), c,
                             [](char32_t v, const CodeRange& r) { return v < r.lo; });
  return it != std::begin(table) && c <= (it - 1)->hi;
}

// A code point this Unicode version leaves unassigned: a later one may make it an
// identifier character, and the compiler may follow that later one.
bool is_unassigned(char32_t c) { return c >= 0x80 && in_table(kUnassigned, c); }

bool is_grapheme_extended(char32_t c) { return c >= 0x300 && in_table(kGraphemeExtend, c); }

bool is_printable(char32_t c) {
  if (c < 0x7F) return c >= 0x20;
  return !in_table(kNotPrintable, c);
}

// Decodes one UTF-8 character at s[i]; returns 0xFFFFFFFF on a malformed sequence.
char32_t decode_utf8(std::string_view s, size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int len = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFFFFFF;
  }
  char32_t c = b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) {
      ++i;
      return 0xFFFFFFFF;
    }
    c = (c << 6) | (cb & 0x3F);
  }
  i += len;
  return c;
}

}  // namespace

void append_unicode_escape(std::string& out, char32_t c) {
  static const char* hex = "0123456789abcdef";
  out += "\\u{";
  bool started = false;
  for (int shift = 20; shift >= 0; shift -= 4) {
    unsigned d = (c >> shift) & 0xF;
    if (d || started || shift == 0) {
      out += hex[d];
      started = true;
    }
  }
  out += '}';
}

std::string shown_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t at = i;
    char32_t c = decode_utf8(text, i);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == 0xFFFFFFFF) {
      append_unicode_escape(out, 0xFFFD);
    } else if (!is_printable(c)) {
      append_unicode_escape(out, c);
    } else {
      out.append(text.substr(at, i - at));
    }
  }
  return out;
}

bool is_xid_start(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return in_table(kXidStart, c);
}

bool is_xid_continue(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  return in_table(kXidContinue, c);
}

// Declared in platform/lex/char_classes.h; the table lives here with the others.
bool is_emoji_char(char32_t c) { return c >= 0x80 && in_table(kEmoji, c); }

namespace {

// An ASCII text: true or false as the full check below answers; nullopt when the text holds
// another character. ASCII's XID_Start are the letters, its XID_Continue also digits and `_`.
std::optional<bool> ascii_identifier_text(std::string_view text) {
  bool valid = true;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return std::nullopt;
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter && (i == 0 || c < '0' || c > '9')) valid = false;
  }
  return valid && text != "_";
}

}  // namespace

bool is_identifier_text(std::string_view text) {
  if (text.empty()) return false;
  if (auto ascii = ascii_identifier_text(text)) return *ascii;
  size_t i = 0;
  char32_t first = decode_utf8(text, i);
  if (first != '_' && !is_xid_start(first) && !is_unassigned(first)) return false;
  if (first == '_' && text.size() == 1) return false;
  while (i < text.size()) {
    char32_t c = decode_utf8(text, i);
    if (c == 0xFFFFFFFF || !(is_xid_continue(c) || is_unassigned(c))) return false;
  }
  return true;
}

// Rust's debug escaping: \0 \t \r \n \\ \" (and \' when asked) by name; \u{..} for
// grapheme extenders (combining marks) and for what Rust does not print; the rest as is.
std::string escape_debug(std::string_view text, bool escape_single_quote) {
  std::string out;
  out.reserve(text.size() + 2);
  size_t i = 0;
  while (i < text.size()) {
    // A stretch of printable ASCII without a quote or backslash stays as it is.
    size_t plain = i;
    while (plain < text.size() && text[plain] >= 0x20 && text[plain] <= 0x7E &&
           text[plain] != '\\' && text[plain] != '"' && text[plain] != '\'') {
      ++plain;
    }
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    size_t at = i;
    char32_t c = decode_utf8(text, i);
    switch (c) {
      case '\0':
        out += "\\0";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '"':
        out += "\\\"";
        continue;
      case '\'':
        out += escape_single_quote ? "\\'" : "'";
        continue;
      default:
        break;
    }
    if (c == 0xFFFFFFFF) {
      append_unicode_escape(out, 0xFFFD);  // not UTF-8: shown as a replacement character
    } else if (is_grapheme_extended(c) || !is_printable(c)) {
      append_unicode_escape(out, c);
    } else {
      out.append(text.substr(at, i - at));
    }
  }
  return out;
}

}  // namespace quorvel
