#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorvel {

// A lex error inside a scanner: the message and the byte offset it points at.
struct LexFailure {
  std::string message;
  size_t offset;
};
using LexCheck = std::optional<LexFailure>;  // nullopt: no error

}  // namespace quorvel
