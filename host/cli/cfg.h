#pragma once

// Conditional compilation as the compiler applies it before a macro sees its input. The
// configuration is that of a default debug build for this host: `debug_assertions`,
// `unix`, `target_os = "linux"` and the like hold; `test`, features and anything unknown
// do not.
//
// - On every item: `#[cfg_attr(pred, a, b)]` becomes `#[a] #[b]` (or nothing), and an item
//   with a false `#[cfg(pred)]` is gone, before any macro runs on it.
// - For a derive, also the fields and variants of the item are configured so.

#include <optional>

#include "host/cli/items.h"
#include "platform/tokens/token.h"

namespace quorvel::cli {

// The value of a configuration predicate (`all(unix, not(test))`); nullopt when it is
// malformed, which the compiler rejects and the expander leaves alone.
std::optional<bool> eval_cfg(const TokenStream& predicate);

// The item's outer attributes configured; nullopt when the item is configured out.
std::optional<ItemParts> configure_item(ItemParts parts);

// The fields and variants of a struct, enum or union (`rest` of its ItemParts) configured.
TokenStream configure_fields(const TokenStream& rest);

}  // namespace quorvel::cli
