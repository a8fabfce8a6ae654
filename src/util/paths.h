#pragma once

// Comparisons of tokens and type paths by their text, as the workers recognise names the
// user wrote (`&TestContext`, `Gd<Node>`, `ExtensionLibrary`).

#include <optional>
#include <string_view>

#include "platform/parse/item.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// A punctuation token of that character, whatever its spacing.
bool is_punct(const TokenTree& tree, char ch);

// The last segment of the type viewed as a path, whole; absent when it is no path.
std::optional<parse::PathSegment> extract_typename(const parse::Type& type);

// Exactly one token tree, whose text is `name`.
bool path_is_single(const TokenStream& tokens, std::string_view name);

// The text of the last token tree is `name` (`&TestContext` ends with `TestContext`); a
// group without delimiters, a fragment from a macro, is read through to its last tree.
bool path_ends_with(const TokenStream& tokens, std::string_view name);

// The type is a path whose last identifier is `name`, generic arguments aside.
bool path_ends_with_complex(const parse::Type& type, std::string_view name);

}  // namespace quorvel::util
