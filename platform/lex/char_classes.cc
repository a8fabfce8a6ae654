#include "platform/lex/char_classes.h"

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
  static const char* hex = "0123456789abcdef";
  std::string out = "\\u{";
  bool started = false;
  for (int shift = 20; shift >= 0; shift -= 4) {
    unsigned d = (c >> shift) & 0xF;
    if (d || started || shift == 0) {
      out += hex[d];
      started = true;
    }
  }
  return out + "}";
}

}  // namespace quorvel
