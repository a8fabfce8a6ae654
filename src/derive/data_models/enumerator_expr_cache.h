#pragma once

// Ordinal expressions adjusted to the via integer type, shared by the `ToVerev` and
// `FromVerev` generators of one `#[derive(VerevConvert)]` call: a discriminant written
// `(X as isize)` must cast to the via type (`X as i32`) where it becomes a value of it.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tokens/token.h"

namespace quorvel::derive {

// Default-constructed: empty, not yet filled.
class EnumeratorExprCache {
 public:
  // For each enumerator in order, the adjusted ordinal expression where one was made,
  // else the ordinal expression. The first call fills the cache; later calls reuse it
  // whatever `int_` they pass.
  std::vector<TokenStream> map_ord_exprs(const Ident& int_, const std::vector<Ident>& names,
                                         const std::vector<TokenStream>& ord_exprs);
  void ensure_initialized(const Ident& int_, const std::vector<Ident>& names,
                          const std::vector<TokenStream>& ord_exprs);

 private:
  // Keyed by the enumerator's text; only enumerators whose expression changed.
  std::unordered_map<std::string, TokenStream> adjusted_ord_exprs_;
  bool is_initialized_ = false;
};

// `(X as isize)` -> `X as INT`; `(X as isize) + 1` -> `(X as INT) + 1`; absent for an
// expression that does not start with a group whose content ends in `as isize`.
std::optional<TokenStream> adjust_ord_expr(const TokenStream& ord_expr, const Ident& int_);

}  // namespace quorvel::derive
