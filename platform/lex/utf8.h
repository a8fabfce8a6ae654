#pragma once

// UTF-8 over a source text that has been checked once: decoding never meets a bad sequence.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr char32_t kEndOfText = 0xFFFFFFFF;

// Byte length of the character whose lead byte is `b` (1 for a stray byte).
inline int utf8_length(unsigned char b) {
  return b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
}

// Decodes the character at `s[i]` of valid UTF-8; `kEndOfText` past the end.
inline char32_t utf8_decode(std::string_view s, size_t i) {
  if (i >= s.size()) return kEndOfText;
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return b;
  int len = utf8_length(b);
  char32_t c = b & (0x7F >> len);
  for (int k = 1; k < len && i + k < s.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  return c;
}

inline void utf8_append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Offset of the first byte that does not start a well-formed UTF-8 sequence (overlong
// forms, surrogates and values above U+10FFFF are ill-formed), or npos when all is valid.
size_t find_invalid_utf8(std::string_view s);

}  // namespace quorvel
