/*
 * Ties each fuzz target's name to the function that runs it, in one constant table that callers
 * either walk whole or search by name. Both ways lead to the same static entries.
 */
#include "fuzz/targets/targets.h"

#include <array>

namespace quorvel::fuzz {

namespace {
// For macro targets the template argument and the third field must be the same index; the other
// targets keep the default of -1.
constexpr std::array kTargets{
    Target{"lexer", run_lexer},
    Target{"parser", run_parser},
    Target{"wire", run_wire},
    Target{"derive_verev_class", run_macro<0>, 0},
    Target{"verev_api", run_macro<1>, 1},
    Target{"verev_dyn", run_macro<2>, 2},
    Target{"derive_verev_convert", run_macro<3>, 3},
    Target{"derive_var", run_macro<4>, 4},
    Target{"derive_export", run_macro<5>, 5},
    Target{"itest", run_macro<6>, 6},
    Target{"bench", run_macro<7>, 7},
    Target{"gdextension", run_macro<8>, 8},
};
}  // namespace

std::span<const Target> all_targets() { return kTargets; }

// Null for an unknown name; otherwise the pointer stays valid for the whole program.
const Target* find_target(std::string_view name) {
  for (const Target& t : kTargets) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace quorvel::fuzz
