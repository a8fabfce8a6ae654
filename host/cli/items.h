#pragma once

// The expander's view of a token stream as a sequence of items: just enough structure to
// find outer attributes, derive lists, attribute macro calls and inline module bodies.
// Everything else of an item stays the tokens it was.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tokens/token.h"

namespace quorvel::cli {

// The items of a module body or file, in order. An inner attribute `#![...]` counts as an
// item of its own; so does a stray token that starts no item.
std::vector<TokenStream> split_items(const TokenStream& stream);

// One item taken apart: its outer attributes (each `#` and its bracket group) and the rest.
struct ItemParts {
  std::vector<TokenStream> attrs;
  TokenStream rest;

  static ItemParts of(const TokenStream& item);
  TokenStream join() const;
};

// The token runs between the commas of `list` (commas inside groups do not count); empty
// runs, as after a trailing comma, are left out.
std::vector<TokenStream> split_at_commas(const TokenStream& list);

// `#[derive(...)]`: the entries of the list, each the token run between commas.
std::optional<std::vector<TokenStream>> derive_list(const TokenStream& attr);

// `#[path]`, `#[path(args)]` (any delimiter): the path's last identifier and the group (none
// for a bare path). Nullopt for any other shape, e.g. `#[path = value]`.
struct AttrCall {
  Ident name;
  std::optional<Group> args;
};
std::optional<AttrCall> attr_call(const TokenStream& attr);

// The last identifier of a path written as tokens (`a::b::C` -> `C`), or nullopt.
std::optional<Ident> path_last_ident(const TokenStream& path);

// `[vis] struct|enum|union ...`: an item that derives apply to.
bool is_derivable(const TokenStream& rest);

// `[vis] [unsafe] mod name { ... }`: the index of the body's brace group in `rest`.
std::optional<size_t> inline_module_body(const TokenStream& rest);

}  // namespace quorvel::cli
