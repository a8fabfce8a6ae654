#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/targets/targets.h"

namespace quorvel::fuzz {

void fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n%.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void check_spans(const TokenStream& tokens, size_t limit, std::string_view what) {
  std::vector<const TokenStream*> work{&tokens};
  while (!work.empty()) {
    const TokenStream* ts = work.back();
    work.pop_back();
    for (const TokenTree& t : *ts) {
      bool ok = t.span().id < limit;
      if (const Group* g = t.group()) {
        ok = ok && g->span_open().id < limit && g->span_close().id < limit;
        work.push_back(&g->stream());
      }
      if (!ok) {
        fail(what, "span " + std::to_string(t.span().id) + " of `" + t.to_string() +
                       "` was never handed out (" + std::to_string(limit) + " spans)");
      }
    }
  }
}

std::string checked_message(const SpannedError& error, size_t limit) {
  if (error.entries().empty()) fail("an error without messages", error.debug());
  for (const SpannedError::Entry& e : error.entries()) {
    if (e.start.id >= limit || e.end.id >= limit) {
      fail("an error at a span that was never handed out", error.debug());
    }
  }
  return error.entries().front().message;
}

}  // namespace quorvel::fuzz
