/*
 * Walks two token streams in step and reports the first place where they part, with a readable
 * text and a span for each side. An explicit stack holds one frame per open group, so nesting
 * depth costs heap memory and not call stack. Each pair of trees is compared by its head alone,
 * and groups whose heads match are then entered as a new frame. An empty result means the streams
 * are equal under the chosen span rule.
 */
#include "platform/tokens/compare.h"

#include <vector>

namespace quorvel {

namespace {

std::string show(const TokenTree& t) {
  if (auto* g = t.group()) {
    char open = delimiter_open(g->delimiter());
    return open ? "`" + std::string(1, open) + "`" : "an invisible group";
  }
  if (auto* p = t.punct()) {
    return "`" + std::string(1, p->ch()) + "`" + (p->is_joint() ? " (joint)" : "");
  }
  return "`" + t.to_string() + "`";
}

std::string show_close(const Group* g) {
  if (!g) return "the end";
  char close = delimiter_close(g->delimiter());
  return close ? "`" + std::string(1, close) + "`" : "the end of an invisible group";
}

// The same token, not looking into groups beyond their delimiter.
bool same_head(const TokenTree& a, const TokenTree& b, bool with_spans) {
  if (a.is_group() != b.is_group()) return false;
  if (auto* g = a.group()) {
    auto* h = b.group();
    if (g->delimiter() != h->delimiter()) return false;
    return !with_spans || (g->span_open() == h->span_open() && g->span_close() == h->span_close() &&
                           g->span() == h->span());
  }
  if (with_spans && !(a.span() == b.span())) return false;
  // Only non-groups get here and their spans are already settled, so the call compares kind and
  // text, plus spacing for punctuation.
  return a.same_token(b, false);
}

}  // namespace

std::optional<TokenDifference> first_difference(const TokenStream& expected,
                                                const TokenStream& actual, bool with_spans) {
  struct Frame {
    const TokenStream* a;
    const TokenStream* b;
    size_t next;
    const Group* ga;
    const Group* gb;
  };
  std::vector<Frame> stack{{&expected, &actual, 0, nullptr, nullptr}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    bool a_end = f.next >= f.a->size();
    bool b_end = f.next >= f.b->size();
    if (a_end && b_end) {
      stack.pop_back();
      continue;
    }
    if (a_end || b_end) {
      // One side ran out first: for `(a)` against `(a b)` the result is `)` against `b`. At the
      // root there is no closing delimiter, so the ended side gets the call site.
      TokenDifference d;
      d.expected_span =
          a_end ? (f.ga ? f.ga->span_close() : Span::call_site()) : (*f.a)[f.next].span();
      d.actual_span =
          b_end ? (f.gb ? f.gb->span_close() : Span::call_site()) : (*f.b)[f.next].span();
      d.expected = a_end ? show_close(f.ga) : show((*f.a)[f.next]);
      d.actual = b_end ? show_close(f.gb) : show((*f.b)[f.next]);
      return d;
    }
    const TokenTree& ta = (*f.a)[f.next];
    const TokenTree& tb = (*f.b)[f.next];
    // Must precede the push below, which may reallocate the stack and leave `f` dangling. It also
    // makes the walk resume after the group once its frame is popped.
    ++f.next;
    if (!same_head(ta, tb, with_spans)) {
      TokenDifference d{ta.span(), tb.span(), show(ta), show(tb)};
      // Groups are told apart by their heads alone: comparing them whole would come back
      // here for two groups with different delimiters, without end.
      bool same_group_head =
          ta.is_group() && tb.is_group() && ta.group()->delimiter() == tb.group()->delimiter();
      // Without spans the two heads are equal, so both texts would read alike; the suffixes tell
      // the reader that only the spans differ.
      if (same_group_head || (!ta.is_group() && ta.same_token(tb, false))) {
        d.expected += " with its own span";
        d.actual += " with another span";
      }
      return d;
    }
    if (auto* g = ta.group()) {
      auto* h = tb.group();
      // Contents shared by both sides (a copied group) are the same tokens.
      if (&g->stream().trees() == &h->stream().trees()) continue;
      stack.push_back({&g->stream(), &h->stream(), 0, g, h});
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
