#include "fuzz/targets/targets.h"

#include <array>

namespace quorvel::fuzz {

namespace {
constexpr std::array kTargets{
    Target{"lexer", run_lexer},
    Target{"parser", run_parser},
};
}  // namespace

std::span<const Target> all_targets() { return kTargets; }

const Target* find_target(std::string_view name) {
  for (const Target& t : kTargets) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace quorvel::fuzz
