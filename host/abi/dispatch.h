#pragma once

#include <cstdint>

#include "platform/tokens/token.h"

namespace quorvel {

// Runs the macro at `index` of the macro table on its argument and item tokens (a derive
// ignores the arguments). An index outside the table raises Panic; so may the macro.
TokenStream run_macro(uint8_t index, const TokenStream& args, const TokenStream& item);

}  // namespace quorvel
