#pragma once

// #[derive(Var)]: lets a type serve as a property type.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive {

class ConvertType;

// The body of the generated `var_hint`: the field type's own hint for a transparent struct,
// the enumeration hint listing every enumerator for an enum.
TokenStream create_property_hint_impl(const ConvertType& convert_type);

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> derive_var(parse::Item item);

}  // namespace quorvel::derive
