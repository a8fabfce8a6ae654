#include <algorithm>
#include <variant>
#include <vector>

#include "fuzz/targets/targets.h"
#include "host/abi/wire.h"

namespace quorvel::fuzz {

namespace {

// One more than the largest span id in the streams: what the host handed out.
size_t span_limit_of(const wire::MacroInput& in) {
  size_t limit = 1;
  std::vector<const TokenStream*> work{&in.args, &in.item};
  while (!work.empty()) {
    const TokenStream* ts = work.back();
    work.pop_back();
    for (const TokenTree& t : *ts) {
      limit = std::max<size_t>(limit, t.span().id + size_t{1});
      if (const Group* g = t.group()) {
        limit = std::max<size_t>(
            {limit, g->span_open().id + size_t{1}, g->span_close().id + size_t{1}});
        work.push_back(&g->stream());
      }
    }
  }
  return limit;
}

}  // namespace

// Raw bytes as the C entry point's input buffer: a malformed one must be refused with a
// message, a well-formed one must run its macro like a host's call.
std::string run_wire(std::string_view input) {
  auto decoded = wire::decode_input(input);
  if (std::holds_alternative<wire::DecodeError>(decoded)) {
    return call_entry_point(input, 0, false);
  }
  return call_entry_point(input, span_limit_of(std::get<wire::MacroInput>(decoded)), true);
}

}  // namespace quorvel::fuzz
