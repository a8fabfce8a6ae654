#pragma once

// The macro calls that expanding a file makes, each with the input it hands to the entry
// point: for measuring the macros on a real crate without the compiler.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/tokens/token.h"

namespace quorvel::cli {

struct MacroCall {
  uint8_t macro;  // the index in the macro table
  TokenStream args;
  TokenStream item;
};

// Every call that `quorvel-expand FILE` runs, in the order it runs them (outputs that hold
// further calls included); nullopt, with the message on standard error, when the file cannot
// be read or lexed. Diagnostics of the calls go to standard error as the expander writes them.
std::optional<std::vector<MacroCall>> macro_calls(const char* file);

}  // namespace quorvel::cli
