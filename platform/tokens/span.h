#pragma once

#include <cstdint>

namespace quorvel {

// A span is an opaque id handed out by the host: the compiler plug-in keeps a table of
// the compiler's spans, the expander keeps source positions. Id 0 is the macro call site.
// Spans are never joined.
//
// Hygiene. The high bit marks a mixed-site span: local variables, labels and closure
// parameters at it are visible only to tokens of the same macro expansion, while items and
// paths resolve at the call site. `mixed_site()` is reported at the call site;
// `mixed_site_at(s)` has the same hygiene and is reported at `s`. Generated locals take one
// of these, so that they neither capture nor shadow the user's names.
struct Span {
  static constexpr uint32_t kMixedSiteBit = uint32_t{1} << 31;

  uint32_t id = 0;

  static constexpr Span call_site() { return Span{0}; }
  static constexpr Span mixed_site() { return Span{kMixedSiteBit}; }
  // The mixed-site span located at `at`, for a local that answers for a user token.
  static constexpr Span mixed_site_at(Span at) { return Span{kMixedSiteBit | at.id}; }

  constexpr bool is_call_site() const { return id == 0; }
  constexpr bool is_mixed_site() const { return (id & kMixedSiteBit) != 0; }
  // Where the span is reported: itself, or for a mixed-site span the span it is located at.
  constexpr Span location() const { return Span{id & ~kMixedSiteBit}; }
  friend constexpr bool operator==(Span a, Span b) { return a.id == b.id; }
};

}  // namespace quorvel
