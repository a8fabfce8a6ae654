#pragma once

// Raw token runs of parsed declarations: types, generic parameter lists and where clauses.
// None of them is parsed further; a type offers a view as a path.

#include <optional>
#include <vector>

#include "platform/parse/attribute.h"
#include "platform/tokens/token.h"

namespace quorvel::parse {

// One segment of a path: its separator (`::`, empty for a first segment without leading
// `::`), its identifier and its optional generic-argument list (`<...>`, also `::<...>`).
struct PathSegment {
  TokenStream separator;
  Ident ident = keyword_ident("_");
  std::optional<TokenStream> generic_args;  // from `<` (or `::`) to `>`, as written

  TokenStream to_tokens() const;
};

struct TypePath {
  std::vector<PathSegment> segments;  // never empty; the first carries a leading `::`

  const PathSegment& last() const { return segments.back(); }
  TokenStream to_tokens() const;
};

// A type expression as written.
struct Type {
  TokenStream tokens;

  Type() = default;
  explicit Type(TokenStream ts) : tokens(std::move(ts)) {}

  // The type as a path: optional leading `::`, then segments `ident` or `ident<...>`
  // separated by `::`, the whole type (looked into when it is one invisible group).
  // Absent for references, tuples, arrays, pointers, trait objects, qualified paths ...
  std::optional<TypePath> path() const;

  Span span() const { return first_span(tokens); }
  const TokenStream& to_tokens() const { return tokens; }
  std::string to_string() const { return tokens.to_string(); }
};

// `<...>` of a declaration, as written, from `<` to `>`.
struct GenericParams {
  TokenStream tokens;

  // The parameters between `<` and `>`.
  TokenStream params() const;
  bool empty_list() const { return tokens.size() <= 2; }
  Span span() const { return first_span(tokens); }  // the `<`
  const TokenStream& to_tokens() const { return tokens; }
};

// `where` and its predicates, as written.
struct WhereClause {
  Ident where_kw = keyword_ident("where");
  TokenStream predicates;

  Span span() const { return where_kw.span(); }
  TokenStream to_tokens() const;
};

}  // namespace quorvel::parse
