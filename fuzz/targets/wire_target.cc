#include <algorithm>
#include <variant>

#include "fuzz/targets/targets.h"
#include "host/abi/wire.h"

namespace quorvel::fuzz {

// Raw bytes as the C entry point's input buffer: a malformed one must be refused with a
// message, a well-formed one must run its macro like a host's call.
std::string run_wire(std::string_view input) {
  auto decoded = wire::decode_input(input);
  if (std::holds_alternative<wire::DecodeError>(decoded)) {
    return call_entry_point(input, 0, false);
  }
  const wire::MacroInput& in = std::get<wire::MacroInput>(decoded);
  return call_entry_point(input, std::max(span_limit_of(in.args), span_limit_of(in.item)), true);
}

}  // namespace quorvel::fuzz
