#pragma once

// The `#[cfg]`-like attributes of a user item, which generated code repeats in front of
// every piece made for the item, so that the piece exists exactly when the item does.

#include <vector>

#include "platform/parse/attribute.h"

namespace quorvel::util {

// `#[cfg(...)]`, or `#[cfg_attr(...)]` whose arguments hold `cfg(`.
bool is_cfg_attr(const parse::Attribute& attr);

// The `#[cfg]`-like attributes of a list, in order (copies share their tokens):
//
//   quote(kTemplate, {{"cfg_attrs", extract_cfg_attrs(method.attributes)}});  // #(#cfg_attrs)*
std::vector<parse::Attribute> extract_cfg_attrs(const std::vector<parse::Attribute>& attributes);

}  // namespace quorvel::util
