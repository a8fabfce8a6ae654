#pragma once

// A cursor over checked UTF-8 text, looking ahead by characters as the lexer needs:
// `first()` is the character at the cursor, `second()` the one after it.

#include <cstddef>
#include <string_view>

#include "platform/lex/utf8.h"

namespace quorvel {

class Cursor {
 public:
  explicit Cursor(std::string_view text, size_t pos = 0) : text_(text), pos_(pos) {}

  bool eof() const { return pos_ >= text_.size(); }
  size_t pos() const { return pos_; }
  void set_pos(size_t pos) { pos_ = pos; }
  std::string_view text() const { return text_; }
  std::string_view slice(size_t from) const { return text_.substr(from, pos_ - from); }

  char32_t first() const { return utf8_decode(text_, pos_); }
  char32_t second() const { return nth(1); }
  char32_t third() const { return nth(2); }
  // The byte at the cursor (0 at the end): for ASCII tests that need no decoding.
  char byte(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  // Moves past one character and returns it (`kEndOfText` at the end).
  char32_t bump() {
    if (eof()) return kEndOfText;
    char32_t c = first();
    pos_ += utf8_length(static_cast<unsigned char>(text_[pos_]));
    return c;
  }
  template <class Pred>
  void eat_while(Pred pred) {
    while (!eof() && pred(first())) bump();
  }

 private:
  char32_t nth(int n) const {
    size_t p = pos_;
    for (int k = 0; k < n && p < text_.size(); ++k) {
      p += utf8_length(static_cast<unsigned char>(text_[p]));
    }
    return utf8_decode(text_, p);
  }

  std::string_view text_;
  size_t pos_;
};

}  // namespace quorvel
