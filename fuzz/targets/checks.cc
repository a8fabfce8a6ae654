/*
 * Turns a broken rule about tokens, spans or error messages into an abort that ends the fuzz run,
 * holding the span ids it finds against a limit passed in by the caller.
 */
#include <algorithm>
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

size_t span_limit_of(const TokenStream& tokens) {
  // Starting at 1 keeps span id 0 counted even for an empty stream; a highest id of 7 gives 8.
  size_t limit = 1;
  // A mixed-site span (a generated local) counts where it is located.
  auto see = [&](Span s) { limit = std::max<size_t>(limit, size_t{s.location().id} + 1); };
  // An explicit stack instead of recursion, so deeply nested groups cannot exhaust the call stack.
  std::vector<const TokenStream*> work{&tokens};
  while (!work.empty()) {
    const TokenStream* ts = work.back();
    work.pop_back();
    for (const TokenTree& t : *ts) {
      see(t.span());
      if (const Group* g = t.group()) {
        see(g->span_open());
        see(g->span_close());
        work.push_back(&g->stream());
      }
    }
  }
  return limit;
}

void check_spans(const TokenStream& tokens, size_t limit, std::string_view what) {
  size_t used = span_limit_of(tokens);
  if (used > limit) {
    fail(what, "span " + std::to_string(used - 1) + " was never handed out (" +
                   std::to_string(limit) + " spans)\n" + tokens.to_string());
  }
}

std::string checked_message(const SpannedError& error, size_t limit) {
  // Has to precede the call to front() below, which needs at least one entry.
  if (error.entries().empty()) fail("an error without messages", error.debug());
  for (const SpannedError::Entry& e : error.entries()) {
    if (e.start.id >= limit || e.end.id >= limit) {
      fail("an error at a span that was never handed out", error.debug());
    }
  }
  return error.entries().front().message;
}

}  // namespace quorvel::fuzz
