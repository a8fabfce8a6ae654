#pragma once

// Byte offsets to 1-based line and column (columns in characters). Offsets are asked in
// increasing order while lexing, so each byte is counted once; an earlier offset (an
// error that points back at an opening delimiter) counts again from the start.

#include <cstddef>
#include <string_view>

#include "platform/lex/source_map.h"

namespace quorvel {

class PositionTracker {
 public:
  explicit PositionTracker(std::string_view text) : text_(text) {}

  SourcePos at(size_t offset) {
    if (offset < off_) off_ = 0, line_ = 1, col_ = 1;
    if (offset > text_.size()) offset = text_.size();
    for (; off_ < offset; ++off_) {
      unsigned char b = static_cast<unsigned char>(text_[off_]);
      if (b == '\n') {
        ++line_;
        col_ = 1;
      } else if ((b & 0xC0) != 0x80) {
        ++col_;
      }
    }
    return SourcePos{line_, col_};
  }

 private:
  std::string_view text_;
  size_t off_ = 0;
  uint32_t line_ = 1;
  uint32_t col_ = 1;
};

}  // namespace quorvel
