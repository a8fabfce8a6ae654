/*
 * Cuts a token stream into items and takes single items apart. Item boundaries are looked for
 * among the top-level trees only, so a semicolon inside a group ends nothing. split_items applies
 * the ending that item_end picks; ItemParts::of then peels the outer attributes off one item,
 * derive_list and attr_call read those attributes, and is_derivable and inline_module_body
 * classify the rest. The attribute readers rely on the shape ItemParts::of produces, a # followed
 * by its bracket group, and do not check for it.
 */
#include "host/cli/items.h"

namespace quorvel::cli {

namespace {

bool is_outer_attr_at(const TokenStream& ts, size_t i) {
  return i + 1 < ts.size() && ts[i].is_punct('#') && ts[i + 1].is_group(Delimiter::Bracket);
}

bool is_inner_attr_at(const TokenStream& ts, size_t i) {
  return i + 2 < ts.size() && ts[i].is_punct('#') && ts[i + 1].is_punct('!') &&
         ts[i + 2].is_group(Delimiter::Bracket);
}

// How an item ends. Items with a brace body end there (or at `;` when they have none); a
// macro call also takes a `;` after its braces; every other item ends at its first `;`
// outside groups: `const X: S = S { a: 1 };`.
enum class End { Semicolon, Brace, MacroCall };

// Passes over modifiers and the group of pub(...) until a deciding word turns up. A word that is
// neither a listed keyword nor the start of a macro call means Semicolon, so the braces in use
// a::{b, c}; do not end that item.
End item_end(const TokenStream& ts, size_t i) {
  for (; i < ts.size(); ++i) {
    const TokenTree& t = ts[i];
    if (t.is_group(Delimiter::Parenthesis) && i > 0 && ts[i - 1].is_ident("pub")) continue;
    if (auto* id = t.ident()) {
      // A raw identifier gets an empty name here, so r#fn is not taken for the keyword.
      std::string_view n = id->is_raw() ? std::string_view() : id->name();
      if (n == "pub" || n == "unsafe" || n == "async" || n == "default" || n == "safe" ||
          n == "auto")
        continue;
      if (n == "const") {
        // `const fn`, `const unsafe fn`, ... versus `const NAME: T = ...;`
        if (i + 1 < ts.size() && ts[i + 1].ident() &&
            (ts[i + 1].is_ident("fn") || ts[i + 1].is_ident("unsafe") ||
             ts[i + 1].is_ident("async") || ts[i + 1].is_ident("extern")))
          continue;
        return End::Semicolon;
      }
      if (n == "extern") {
        // `extern crate x;` ends at `;`; `extern "C" fn` and `extern "C" { ... }` at braces.
        bool krate = i + 1 < ts.size() && ts[i + 1].is_ident("crate");
        return krate ? End::Semicolon : End::Brace;
      }
      if (n == "fn" || n == "struct" || n == "enum" || n == "union" || n == "trait" ||
          n == "impl" || n == "mod" || n == "macro")
        return End::Brace;
      // `name! ...` or `a::b! ...`
      for (size_t k = i; k < ts.size() && (ts[k].ident() || ts[k].is_punct(':')); ++k) {
        if (k + 1 < ts.size() && ts[k].ident() && ts[k + 1].is_punct('!')) return End::MacroCall;
      }
      return End::Semicolon;
    }
    return End::Semicolon;
  }
  return End::Semicolon;
}

// The index after `pub` or `pub(...)`, if the item starts with one.
size_t skip_visibility(const TokenStream& rest) {
  size_t i = 0;
  if (i < rest.size() && rest[i].is_ident("pub")) {
    ++i;
    if (i < rest.size() && rest[i].is_group(Delimiter::Parenthesis)) ++i;
  }
  return i;
}

}  // namespace

std::vector<TokenStream> split_items(const TokenStream& ts) {
  std::vector<TokenStream> items;
  size_t i = 0;
  while (i < ts.size()) {
    size_t begin = i;
    if (is_inner_attr_at(ts, i)) {
      items.push_back(ts.slice(i, i + 3));
      i += 3;
      continue;
    }
    while (is_outer_attr_at(ts, i)) i += 2;
    End end = item_end(ts, i);
    // A semicolon stops the scan under each kind of ending, which is how struct S(u8); and mod m;
    // end although their kind is Brace. For a macro call, a semicolon right after the braces is
    // taken in too, or it would become an item of its own.
    for (; i < ts.size(); ++i) {
      if (ts[i].is_punct(';')) break;
      if (end != End::Semicolon && ts[i].is_group(Delimiter::Brace)) {
        if (end == End::MacroCall && i + 1 < ts.size() && ts[i + 1].is_punct(';')) ++i;
        break;
      }
    }
    // With no terminator found, i is already at the end and the item is whatever tokens were left.
    if (i < ts.size()) ++i;  // the `;` or the brace group
    items.push_back(ts.slice(begin, i));
  }
  return items;
}

ItemParts ItemParts::of(const TokenStream& item) {
  ItemParts parts;
  size_t i = 0;
  while (is_outer_attr_at(item, i)) {
    parts.attrs.push_back(item.slice(i, i + 2));
    i += 2;
  }
  parts.rest = item.slice(i, item.size());
  return parts;
}

TokenStream ItemParts::join() const {
  TokenStream out;
  for (const auto& a : attrs) out.extend(a);
  out.extend(rest);
  return out;
}

std::optional<std::vector<TokenStream>> derive_list(const TokenStream& attr) {
  const TokenStream& inner = attr[1].group()->stream();
  if (inner.size() != 2 || !inner[0].is_ident("derive") ||
      !inner[1].is_group(Delimiter::Parenthesis))
    return std::nullopt;
  return split_at_commas(inner[1].group()->stream());
}

std::vector<TokenStream> split_at_commas(const TokenStream& list) {
  std::vector<TokenStream> parts;
  size_t begin = 0;
  // The loop runs one step past the last token to close the final run. For A, B, the commas at 1
  // and 3 yield A and B; at 4 the run is empty and nothing is added.
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || list[i].is_punct(',')) {
      if (i > begin) parts.push_back(list.slice(begin, i));
      begin = i + 1;
    }
  }
  return parts;
}

std::optional<Ident> path_last_ident(const TokenStream& path) {
  std::optional<Ident> last;
  for (size_t i = 0; i < path.size(); ++i) {
    if (auto* id = path[i].ident()) {
      // In a::b the second identifier is at index 3 with colons at 1 and 2, so it replaces the
      // first. An empty stream yields nullopt, as last is never set.
      if (last && !(i >= 2 && path[i - 1].is_punct(':') && path[i - 2].is_punct(':')))
        return std::nullopt;  // two identifiers without `::` between: not a path
      last = *id;
    } else if (!path[i].is_punct(':')) {
      return std::nullopt;
    }
  }
  return last;
}

std::optional<AttrCall> attr_call(const TokenStream& attr) {
  const TokenStream& inner = attr[1].group()->stream();
  size_t n = inner.size();
  std::optional<Group> args;
  // A trailing group is taken as the arguments and left out of the path. In #[path = value] the =
  // stays in and makes path_last_ident refuse it.
  if (n > 0 && inner[n - 1].is_group()) {
    args = *inner[n - 1].group();
    if (args->delimiter() == Delimiter::None) return std::nullopt;
    --n;
  }
  auto name = path_last_ident(inner.slice(0, n));
  if (!name) return std::nullopt;
  return AttrCall{std::move(*name), std::move(args)};
}

bool is_derivable(const TokenStream& rest) {
  size_t i = skip_visibility(rest);
  return i < rest.size() &&
         (rest[i].is_ident("struct") || rest[i].is_ident("enum") || rest[i].is_ident("union"));
}

std::optional<size_t> inline_module_body(const TokenStream& rest) {
  size_t i = skip_visibility(rest);
  if (i < rest.size() && rest[i].is_ident("unsafe")) ++i;
  // The body must be the last tree of the item. For pub(crate) mod m { } the visibility takes two
  // trees, mod is at 2 and the result is 4, with a size of 5; mod m; has no brace group and yields
  // nullopt.
  if (i + 2 < rest.size() && rest[i].is_ident("mod") && rest[i + 1].ident() &&
      rest[i + 2].is_group(Delimiter::Brace) && i + 3 == rest.size())
    return i + 2;
  return std::nullopt;
}

}  // namespace quorvel::cli
