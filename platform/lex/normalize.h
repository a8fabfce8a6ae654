#pragma once

// Unicode normalization form C, as the compiler applies it to identifiers.

#include <string>
#include <string_view>

namespace quorvel {

// The NFC form of valid UTF-8 text.
std::string nfc_normalize(std::string_view text);

// An identifier's NFC form; ASCII text is returned as it is.
inline std::string nfc_identifier(std::string_view text) {
  for (char b : text) {
    if (static_cast<unsigned char>(b) >= 0x80) return nfc_normalize(text);
  }
  return std::string(text);
}

}  // namespace quorvel
