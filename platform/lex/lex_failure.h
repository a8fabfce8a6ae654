#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A lex error inside a scanner: the message and the byte offset it points at.
struct LexFailure {
  std::string message;
  size_t offset;
};
using LexCheck = std::optional<LexFailure>;  // nullopt: no error

// Joins the pieces of a message (GCC 12 warns falsely on chains of `"..." + std::string`).
inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace quorvel
