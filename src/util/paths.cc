/*
 * Matches names by their printed text, either on raw tokens or on the last segment of a parsed
 * type path.
 */
#include "src/util/paths.h"

namespace quorvel::util {

bool is_punct(const TokenTree& tree, char ch) { return tree.is_punct(ch); }

std::optional<parse::PathSegment> extract_typename(const parse::Type& type) {
  std::optional<parse::TypePath> path = type.path();
  if (!path) return std::nullopt;
  return path->last();
}

bool path_is_single(const TokenStream& tokens, std::string_view name) {
  // Invisible groups are not opened here, unlike in path_ends_with.
  return tokens.size() == 1 && tokens[0].to_string() == name;
}

bool path_ends_with(const TokenStream& tokens, std::string_view name) {
  // Descends through nested invisible groups at the end; if the innermost is empty, nothing
  // matches.
  const TokenStream* t = &tokens;
  while (!t->empty() && t->back().is_group(Delimiter::None)) t = &t->back().group()->stream();
  return !t->empty() && t->back().to_string() == name;
}

bool path_ends_with_complex(const parse::Type& type, std::string_view name) {
  std::optional<parse::PathSegment> last = extract_typename(type);
  return last && last->ident == name;
}

}  // namespace quorvel::util
