/*
 * Replaces a trailing `as isize` inside the leading group of an ordinal expression by a cast to
 * the via type, and remembers the results by enumerator name. The first request fills the map and
 * sets a flag; later requests only look up. Expressions that need no change are not stored, so a
 * failed lookup means the original applies.
 */
#include "src/derive/data_models/enumerator_expr_cache.h"

#include "platform/tokens/result.h"

namespace quorvel::derive {

std::vector<TokenStream> EnumeratorExprCache::map_ord_exprs(
    const Ident& int_, const std::vector<Ident>& names, const std::vector<TokenStream>& ord_exprs) {
  ensure_initialized(int_, names, ord_exprs);
  std::vector<TokenStream> out;
  out.reserve(ord_exprs.size());
  for (size_t i = 0; i < names.size() && i < ord_exprs.size(); ++i) {
    auto it = adjusted_ord_exprs_.find(names[i].to_string());
    out.push_back(it != adjusted_ord_exprs_.end() ? it->second : ord_exprs[i]);
  }
  return out;
}

void EnumeratorExprCache::ensure_initialized(const Ident& int_, const std::vector<Ident>& names,
                                             const std::vector<TokenStream>& ord_exprs) {
  // The flag is needed because an empty map is also a valid filled state, when no expression had
  // to change.
  if (is_initialized_) return;
  for (size_t i = 0; i < names.size() && i < ord_exprs.size(); ++i) {
    if (auto adjusted = adjust_ord_expr(ord_exprs[i], int_)) {
      adjusted_ord_exprs_.insert_or_assign(names[i].to_string(), std::move(*adjusted));
    }
  }
  is_initialized_ = true;
}

// With `i32`, `(X as isize)` has three content tokens: the first two, `X as`, are kept and `i32`
// is appended.
std::optional<TokenStream> adjust_ord_expr(const TokenStream& ord_expr, const Ident& int_) {
  if (ord_expr.empty()) throw Panic("no tokens in enumerator ord expression");
  const Group* group = ord_expr.front().group();
  if (!group) return std::nullopt;
  const TokenStream& content = group->stream();
  size_t n = content.size();
  // The size test comes first: with fewer than two tokens the unsigned `n - 2` would wrap around.
  if (n < 2 || !content[n - 2].is_ident("as") || !content[n - 1].is_ident("isize")) {
    return std::nullopt;
  }
  TokenStream adjusted = content.slice(0, n - 1);
  adjusted.push(int_);
  // A lone group is returned as bare content; with tokens after it, the group is rebuilt with its
  // delimiter and spans and the rest, such as `+ 1`, is appended.
  if (ord_expr.size() == 1) return adjusted;
  TokenStream out;
  out.push(Group(group->delimiter(), std::move(adjusted), group->span_open(), group->span_close(),
                 group->span()));
  out.extend(ord_expr.begin() + 1, ord_expr.end());
  return out;
}

}  // namespace quorvel::derive
