#pragma once

// The lexer's character classes, as Rust defines them.

#include <string>

#include "platform/tokens/token.h"

namespace quorvel {

inline bool is_id_start(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return c != 0xFFFFFFFF && is_xid_start(c);
}

inline bool is_id_continue(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  return c != 0xFFFFFFFF && is_xid_continue(c);
}

// Pattern_White_Space.
inline bool is_whitespace(char32_t c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x85:
    case 0x200E:
    case 0x200F:
    case 0x2028:
    case 0x2029:
      return true;
    default:
      return false;
  }
}

// The characters of `Punct` (the quote of a lifetime aside).
inline bool is_punct_char(char32_t c) {
  switch (c) {
    case '=':
    case '<':
    case '>':
    case '!':
    case '~':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '&':
    case '|':
    case '@':
    case '.':
    case ',':
    case ';':
    case ':':
    case '#':
    case '$':
    case '?':
      return true;
    default:
      return false;
  }
}

// Unicode's Emoji property outside ASCII: an identifier holding one is an error.
bool is_emoji_char(char32_t c);

inline bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// A character as the compiler shows it in a message: printable ASCII as it is, anything
// else as Rust's `escape_default` writes it (`\n`, `\u{b7}`).
std::string shown_char(char32_t c);

}  // namespace quorvel
