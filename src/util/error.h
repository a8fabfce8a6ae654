#pragma once

// User errors made by the system itself: `error_fn` builds a one-entry SpannedError at a
// syntax element, `bail_fn` the failure that a fallible step returns at once:
//
//   if (!f.sig.params.empty()) return bail_fn("expected no parameters", f.sig.parens.whole);
//
// Span rule: an error shows at the first token of the element as it would be emitted.
// An item, impl block, function, constant or field starts at its first attribute's `#`,
// else its visibility, else its first keyword or name; a group counts as one token that
// covers it from delimiter to delimiter; an empty stream, an absent optional and plain
// text give the macro call site.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

inline Span first_span(Span span) { return span; }
inline Span first_span(const TokenStream& tokens) { return parse::first_span(tokens); }
// Plain text renders as one string literal with the call-site span.
inline Span first_span(std::string_view) { return Span::call_site(); }
inline Span first_span(const std::vector<parse::NamedField>& fields) {
  return fields.empty() ? Span::call_site() : fields.front().span();
}
inline Span first_span(const std::vector<parse::TupleField>& fields) {
  return fields.empty() ? Span::call_site() : fields.front().span();
}

// Tokens and syntax nodes: identifiers, punctuation, literals, token trees, groups (whole
// span), attributes (`#`), items, impl blocks, functions, constants, fields (the delimited
// group), a named field, a where clause (`where`), a generic parameter list (`<`), a type.
template <class E>
requires requires(const E& e) {
  { e.span() } -> std::convertible_to<Span>;
}
Span first_span(const E& element) { return element.span(); }

template <class E>
Span first_span(const std::optional<E>& element) {
  return element ? first_span(*element) : Span::call_site();
}

template <class E>
SpannedError error_fn(std::string_view message, const E& element) {
  return SpannedError(std::string(message), first_span(element));
}

// Converts into the failed state of whatever Result the caller returns.
template <class E>
Failure bail_fn(std::string_view message, const E& element) {
  return Failure{error_fn(message, element)};
}

}  // namespace quorvel::util
