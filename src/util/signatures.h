#pragma once

// Function signatures: a user function reduced to its signature, a signature that this system
// wrote parsed back, and the tuple type by which the runtime describes a signature.

#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// A copy of the declaration without visibility, attributes, trailing `;` and body.
parse::Function reduce_to_signature(const parse::Function& function);

// `tokens` is a signature this system built (`fn name(...) -> T`); parsing it cannot fail
// on such input, so a failure is a Panic.
parse::Function parse_signature(TokenStream tokens);

// `(Ret, P1, ..., Pn)`, always with a comma after `Ret`: no parameter gives `(Ret,)`.
TokenStream make_signature_tuple_type(const TokenStream& return_type,
                                      const std::vector<parse::Type>& param_types);

}  // namespace quorvel::util
