/*
 * Spells one character for an error message: printable ASCII unchanged, quotes and backslashes
 * included, three control characters as short escapes, the rest as Unicode escapes.
 */
#include "platform/lex/char_classes.h"

#include "platform/tokens/escape.h"

namespace quorvel {

std::string shown_char(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) return std::string(1, static_cast<char>(c));
  switch (c) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      break;
  }
  std::string out;
  append_unicode_escape(out, c);
  return out;
}

}  // namespace quorvel
