#pragma once

// The output of a macro call as the compiler plug-in assembles it: every compiler call
// that builds a token costs the plug-in a round trip into the compiler, so the output
// travels as few pieces as keep it exact.
//
//   plan    = u8 OK piece* END | u8 PANIC text      (the panic form is the wire's)
//   piece   = TEXT text                 call-site tokens as source text: the host lexes it
//                                       with one call, every token getting the call site
//           | INPUT u32 index           input tree `index`, unchanged (a group with all its
//           | INPUT_LAST u32 index      trees); _LAST marks the last use of that tree
//           | IDENT span text | RAW_IDENT span text | PUNCT span u8 char u8 spacing
//           | LITERAL span text         one token to build, as in the wire format
//           | GROUP u8 delimiter span piece* END   a group to build around its pieces
//
// Input trees are numbered as the host handed them over: the argument trees, then the item
// trees, each group before the trees inside it (0, 1, ...). Spans are the wire's ids.
//
// A tree travels as text only when the text gives exactly its tokens back: every token at
// the call site, no invisible group, each joint punctuation character followed by the
// punctuation it joins (or a lifetime's `'` by its name), and nothing that the compiler's
// lexer would read otherwise (comment openers, `##`, negative or C-string literals,
// carriage returns). Everything else at the call site is built token by token.
//
// A short run of such trees is built token by token too, as call-site tokens (span 0), when
// the host makes each of them without a call into the compiler: lexing a text costs the
// host a call and a source file of its own, and the run's trees a call more to join the
// trees before them, which is more than building a few tokens. A run is short when it
// weighs at most `built_run`: a token weighs 1, a group 1 and `kBuiltGroupWeight` more when
// it has trees (they take a call to join) besides what they weigh. Runs with a lifetime, a
// non-ASCII identifier or another literal than a string of printable ASCII without `"` and
// `\` or a decimal integer without suffix and leading zero stay text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/abi/wire.h"
#include "platform/tokens/token.h"

namespace quorvel::wire {

enum PlanTag : uint8_t { kText = 6, kInput = 7, kInputLast = 8 };

// The trees of one macro input, numbered as the plan refers to them, found by span.
class InputIndex {
 public:
  // `in` must outlive the index.
  explicit InputIndex(const MacroInput& in);

  size_t size() const { return trees_.size(); }
  const TokenTree& operator[](size_t index) const { return *trees_[index]; }

  // The number of the input tree that `tree` is unchanged: same token at the same spans,
  // for a group the very trees of the input group (shared, not merely equal).
  // Inline: it answers at once for the many trees at no span of the input.
  [[gnu::always_inline]] std::optional<uint32_t> find(const TokenTree& tree) const {
    return find(tree, tree.span());
  }
  // The same, `span` being the span of `tree`.
  [[gnu::always_inline]] std::optional<uint32_t> find(const TokenTree& tree, Span span) const {
    uint32_t id = span.id;
    if (id == 0 || id >= by_span_.size() || by_span_[id] == 0) return std::nullopt;
    return same_as(tree, by_span_[id] - 1);
  }

 private:
  std::optional<uint32_t> same_as(const TokenTree& tree, uint32_t number) const;
  void add(const TokenStream& stream);
  void index(const TokenTree& tree);
  std::vector<const TokenTree*> trees_;
  std::vector<uint32_t> by_span_;  // span id -> tree number + 1 (0: none)
};

// The weight of a short run and of a group's trees in it (see above), as measured with the
// compiler's own bridge: building a run of fewer tokens than that costs the compiler less
// than lexing it.
constexpr size_t kBuiltRun = 4;
constexpr size_t kBuiltGroupWeight = 4;

// The plan of `output`, in a buffer that goes to the host as it is.
HostBuffer encode_plan_for_host(const TokenStream& output, const InputIndex& input,
                                size_t built_run = kBuiltRun);
std::string encode_plan(const TokenStream& output, const InputIndex& input,
                        size_t built_run = kBuiltRun);

// What a host builds from a plan, its text lexed by our lexer (for tests and fuzzing: the
// plan must give back the output it was made from).
std::variant<MacroOutput, DecodeError> decode_plan(std::string_view buffer,
                                                   const InputIndex& input);

}  // namespace quorvel::wire
