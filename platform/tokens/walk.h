#pragma once

// A depth-first walk over the trees of a stream that keeps its own stack, so that deeply
// nested groups cannot overflow the call stack.

#include <cstddef>
#include <vector>

#include "platform/tokens/token.h"

namespace quorvel {

// Calls `enter(tree)` for every tree of `stream` in source order (a group's own trees come
// right after it), `leave(group)` once a group's trees are done, and `leave(nullptr)` at the
// end of `stream` itself.
template <class Enter, class Leave>
void walk_trees(const TokenStream& stream, Enter&& enter, Leave&& leave) {
  struct Frame {
    const TokenStream* stream;
    const Group* group;
    size_t next;
  };
  std::vector<Frame> stack{{&stream, nullptr, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.stream->size()) {
      const Group* done = f.group;
      stack.pop_back();
      leave(done);
      continue;
    }
    const TokenTree& tree = (*f.stream)[f.next++];
    enter(tree);
    if (const Group* g = tree.group()) stack.push_back({&g->stream(), g, 0});  // invalidates f
  }
}

}  // namespace quorvel
