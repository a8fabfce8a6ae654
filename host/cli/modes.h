#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/lex/source_map.h"
#include "platform/tokens/token.h"

namespace quorvel::cli {

// Each returns the process exit status.
int run_tokens(const char* file);
int run_check_parse(const char* file);
int run_expand(const char* file, bool pretty, bool calls = false);

// Reads a whole file, standard input for "-"; nullopt (with a message on standard error)
// when it cannot be read, a folder included.
std::optional<std::string> read_file(const char* file);

// The name by which diagnostics show a FILE argument: "<stdin>" for "-".
std::string_view display_name(std::string_view file);

// Reads and lexes a whole file, adding every token's position to `spans`; nullopt, with the
// read or lex error on standard error, when it cannot be read or lexed (exit status 2).
std::optional<TokenStream> read_and_lex(const char* file, SourceMap& spans);

}  // namespace quorvel::cli
