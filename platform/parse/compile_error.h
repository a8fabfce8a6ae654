#pragma once

// A failure rendered as the tokens by which the compiler reports it: per entry, in entry
// order, `compile_error ! {"message"}`, the identifier and `!` at the entry's start span, the
// brace group and its string literal at its end span; nothing between two entries.

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::parse {

TokenStream to_compile_error(const SpannedError& error);

}  // namespace quorvel::parse
