#pragma once

#include <optional>
#include <string>

namespace quorvel::cli {

// Each returns the process exit status.
int run_tokens(const char* file);
int run_check_parse(const char* file);
int run_expand(const char* file, bool pretty);

// Reads a whole file; nullopt (with a message on standard error) when it cannot be read.
std::optional<std::string> read_file(const char* file);

}  // namespace quorvel::cli
