#pragma once

// Scanning helpers over token runs that the parser keeps raw (inside platform/parse).

#include <cstddef>

#include "platform/tokens/token.h"

namespace quorvel::parse::scan {

inline constexpr size_t npos = static_cast<size_t>(-1);

// `::` at i: a joint `:` followed by `:`.
inline bool is_path_sep(const TokenStream& ts, size_t i) {
  if (i + 1 >= ts.size()) return false;
  const Punct* a = ts[i].punct();
  return a && a->ch() == ':' && a->is_joint() && ts[i + 1].is_punct(':');
}

// The `>` at i closes an angle bracket (it is not the `>` of `->` or `=>`).
inline bool is_closing_angle(const TokenStream& ts, size_t i) {
  if (!ts[i].is_punct('>')) return false;
  if (i == 0) return true;
  const Punct* prev = ts[i - 1].punct();
  return !(prev && prev->is_joint() && (prev->ch() == '-' || prev->ch() == '='));
}

// Angle-bracket depth tracking over a run of types or bounds.
struct AngleDepth {
  int depth = 0;
  // Updates the depth for the token at i; groups are opaque.
  void step(const TokenStream& ts, size_t i) {
    if (ts[i].is_punct('<')) {
      ++depth;
    } else if (depth > 0 && is_closing_angle(ts, i)) {
      --depth;
    }
  }
};

// i is at `<`: the index just after its matching `>`, or npos when it does not close.
inline size_t skip_angles(const TokenStream& ts, size_t i) {
  AngleDepth d;
  for (size_t j = i; j < ts.size(); ++j) {
    d.step(ts, j);
    if (d.depth == 0) return j + 1;
  }
  return npos;
}

}  // namespace quorvel::parse::scan
