// Character classes and escaping shared by the token facility and the lexer.
// The Unicode tables are generated (platform/tokens/unicode_tables.inc); until they land,
// non-ASCII letters are accepted as identifier characters.

#include <string>

#include "platform/tokens/token.h"

namespace quorvel {

bool is_xid_start(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return true;
}

bool is_xid_continue(char32_t c) {
  if (c < 0x80)
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  return true;
}

namespace {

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
  for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return c;
}

}  // namespace

bool is_identifier_text(std::string_view text) {
  if (text.empty()) return false;
  size_t i = 0;
  char32_t first = decode_utf8(text, i);
  if (first != '_' && !is_xid_start(first)) return false;
  if (first == '_' && text.size() == 1) return false;
  while (i < text.size()) {
    char32_t c = decode_utf8(text, i);
    if (c == 0xFFFFFFFF || !is_xid_continue(c)) return false;
  }
  return true;
}

std::string escape_debug(std::string_view text, bool escape_single_quote) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\0':
        out += "\\0";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\'':
        out += escape_single_quote ? "\\'" : "'";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          static const char* hex = "0123456789abcdef";
          out += "\\u{";
          if (static_cast<unsigned char>(c) >= 0x10) out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
          out += "}";
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace quorvel
