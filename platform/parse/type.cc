/*
 * Reads a raw token run as a path and joins stored pieces back into tokens. The path reader walks
 * left to right, copying slices into segments, and yields a result only if the segments cover the
 * whole run. The to_tokens methods append pieces in source order, separators and generic arguments
 * included.
 */
#include "platform/parse/type.h"

#include "platform/parse/scan.h"

namespace quorvel::parse {

TokenStream PathSegment::to_tokens() const {
  TokenStream out = separator;
  out.push(ident);
  if (generic_args) out.extend(*generic_args);
  return out;
}

TokenStream TypePath::to_tokens() const {
  TokenStream out;
  for (const auto& s : segments) out.extend(s.to_tokens());
  return out;
}

std::optional<TypePath> Type::path() const {
  const TokenStream* ts = &tokens;
  while (ts->size() == 1 && (*ts)[0].is_group(Delimiter::None)) ts = &(*ts)[0].group()->stream();
  const TokenStream& t = *ts;
  TypePath path;
  size_t i = 0;
  TokenStream sep;
  if (scan::is_path_sep(t, 0)) {
    sep = t.slice(0, 2);
    i = 2;
  }
  while (true) {
    // Reached for an empty type and after a trailing `::`, neither of which is a path.
    if (i >= t.size()) return std::nullopt;
    const Ident* id = t[i].ident();
    if (!id || *id == "_" || *id == "dyn" || *id == "impl" || *id == "fn" || *id == "for" ||
        *id == "unsafe" || *id == "extern") {
      return std::nullopt;
    }
    PathSegment seg;
    seg.separator = std::move(sep);
    seg.ident = *id;
    ++i;
    size_t args_start = i;
    // For `Vec::<u8>` args_start is 1 and i moves to 3, so the slice from 1 to 6 keeps the `::`.
    if (scan::is_path_sep(t, i) && i + 2 < t.size() && t[i + 2].is_punct('<')) i += 2;
    if (i < t.size() && t[i].is_punct('<')) {
      size_t end = scan::skip_angles(t, i);
      if (end == scan::npos) return std::nullopt;
      seg.generic_args = t.slice(args_start, end);
      i = end;
    } else {
      i = args_start;
    }
    path.segments.push_back(std::move(seg));
    if (i == t.size()) return path;
    if (!scan::is_path_sep(t, i)) return std::nullopt;
    sep = t.slice(i, i + 2);
    i += 2;
  }
}

TokenStream GenericParams::params() const {
  // With no tokens, size() - 1 would wrap around.
  if (tokens.size() < 2) return TokenStream();
  return tokens.slice(1, tokens.size() - 1);
}

TokenStream WhereClause::to_tokens() const {
  TokenStream out{where_kw};
  out.extend(predicates);
  return out;
}

}  // namespace quorvel::parse
