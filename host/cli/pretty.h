#pragma once

#include <string>

namespace quorvel::cli {

// `text` formatted by the toolchain's rustfmt (edition 2021) so that a person can read it;
// `text` unchanged when rustfmt is not installed or refuses it.
std::string format_with_rustfmt(std::string text);

}  // namespace quorvel::cli
