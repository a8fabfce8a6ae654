#pragma once

#include <cstdint>

namespace quorvel {

// A span is an opaque id handed out by the host: the compiler plug-in keeps a table of
// the compiler's spans, the expander keeps source positions. Id 0 is the macro call site.
// Spans are never joined.
struct Span {
  uint32_t id = 0;

  static constexpr Span call_site() { return Span{0}; }
  constexpr bool is_call_site() const { return id == 0; }
  friend constexpr bool operator==(Span a, Span b) { return a.id == b.id; }
};

}  // namespace quorvel
