#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/tokens/span.h"

namespace quorvel {

// A source position: 1-based line and column, columns counted in characters.
struct SourcePos {
  uint32_t line = 0;
  uint32_t col = 0;
  friend bool operator==(SourcePos a, SourcePos b) { return a.line == b.line && a.col == b.col; }
};

// The expander's span table: span id -> source position. Id 0 is the macro call site,
// whose position the expander sets for each macro call it runs. A mixed-site span is at
// the position of the span it is located at (the call site for `Span::mixed_site()`).
class SourceMap {
 public:
  SourceMap() : positions_(1) {}
  Span add(SourcePos pos) {
    positions_.push_back(pos);
    return Span{static_cast<uint32_t>(positions_.size() - 1)};
  }
  SourcePos pos(Span span) const {
    uint32_t at = span.location().id;
    return at < positions_.size() ? positions_[at] : SourcePos{};
  }
  void set_call_site(SourcePos pos) { positions_[0] = pos; }
  size_t size() const { return positions_.size(); }

 private:
  std::vector<SourcePos> positions_;
};

}  // namespace quorvel
