#include "host/abi/plan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "platform/lex/lexer.h"
#include "platform/tokens/walk.h"

namespace quorvel::wire {

// ---- input trees -------------------------------------------------------------------------

InputIndex::InputIndex(const MacroInput& in) {
  // Room for the trees at once, as the decoder counted them (growing costs a copy per
  // doubling); the ids that the decoder numbered are all below numbered_spans + 1.
  trees_.reserve(in.trees);
  by_span_.assign(in.numbered_spans + 1, 0);
  add(in.args);
  add(in.item);
}

void InputIndex::add(const TokenStream& stream) {
  walk_trees(
      stream, [&](const TokenTree& tree) { index(tree); }, [](const Group*) {});
}

[[gnu::always_inline]] inline void InputIndex::index(const TokenTree& tree) {
  auto number = static_cast<uint32_t>(trees_.size());
  trees_.push_back(&tree);
  // A host hands out at most three ids per tree, in order: an id past that is not one of
  // its own and is not indexed (nor can it make the table huge).
  uint32_t id = tree.span().id;
  if (id != 0 && id <= 3 * (static_cast<uint64_t>(number) + 1)) {
    // Ids grow with the trees: the table grows ahead of them, as a call per tree costs.
    if (by_span_.size() <= id) by_span_.resize(std::max<size_t>(id + 1, 2 * by_span_.size()), 0);
    if (by_span_[id] == 0) by_span_[id] = number + 1;
  }
}

// Input tree `number` has the span of `tree`: is it the same tree?
std::optional<uint32_t> InputIndex::same_as(const TokenTree& tree, uint32_t number) const {
  const TokenTree& in = *trees_[number];
  if (auto* g = tree.group()) {
    auto* h = in.group();
    bool same = h && h->delimiter() == g->delimiter() && h->span_open() == g->span_open() &&
                h->span_close() == g->span_close() && &h->stream().trees() == &g->stream().trees();
    return same ? std::optional(number) : std::nullopt;
  }
  // Leaves compared here, as the call to same_token costs more than the comparison.
  bool same;
  if (auto* i = tree.ident()) {
    auto* j = in.ident();
    same = j && j->span() == i->span() && *j == *i;
  } else if (auto* p = tree.punct()) {
    auto* q = in.punct();
    same = q && q->span() == p->span() && *q == *p;
  } else {
    auto* l = tree.literal();
    auto* m = in.literal();
    same = m && m->span() == l->span() && *m == *l;
  }
  return same ? std::optional(number) : std::nullopt;
}

// ---- planning ----------------------------------------------------------------------------

namespace {

// A byte buffer whose appends check the room inline: the plan is written a few bytes at a
// time, and a call for each append costs more than the bytes it writes (the plug-in builds
// the core at -O1, which inlines only what it is told to). Its bytes come from malloc, so
// that growing may extend them in place and the plan goes to the host as it is written.
class Bytes {
 public:
  // The room is not cleared: only what is written is read.
  explicit Bytes(size_t room) : buf_(static_cast<char*>(std::malloc(room))), room_(room) {
    if (!buf_) throw std::bad_alloc();
  }
  Bytes(Bytes&& other) noexcept
      : buf_(std::exchange(other.buf_, nullptr)), room_(other.room_), len_(other.len_) {}
  Bytes& operator=(Bytes&&) = delete;
  ~Bytes() { std::free(buf_); }

  [[gnu::always_inline]] void put(char c) {
    if (len_ == room_) grow(1);
    buf_[len_++] = c;
  }
  [[gnu::always_inline]] void put_u32(uint32_t v) {
    if (room_ - len_ < 4) grow(4);
    store_u32(buf_ + len_, v);
    len_ += 4;
  }
  // Room for `n` bytes more: they are written from the pointer returned, up to the end
  // given to set_end (one check of the room for a few bytes written).
  [[gnu::always_inline]] char* reserve(size_t n) {
    if (room_ - len_ < n) grow(n);
    return buf_ + len_;
  }
  [[gnu::always_inline]] void set_end(char* end) { len_ = static_cast<size_t>(end - buf_); }
  // The end of the room: a writer of many pieces keeps its place and this end in locals
  // (see room_at), as the bytes it stores could change the buffer's fields, as far as the
  // compiler knows, which would be read again after each piece.
  [[gnu::always_inline]] char* room_end() const { return buf_ + room_; }
  size_t size() const { return len_; }
  char& operator[](size_t at) { return buf_[at]; }
  // The bytes written, for the host.
  HostBuffer release() && { return HostBuffer(std::exchange(buf_, nullptr), len_); }

 private:
  void grow(size_t n) {
    size_t room = std::max(2 * room_, len_ + n);
    auto* buf = static_cast<char*>(std::realloc(buf_, room));
    if (!buf) throw std::bad_alloc();
    buf_ = buf;
    room_ = room;
  }
  char* buf_;
  size_t room_;
  size_t len_ = 0;
};

// How a tree of the output travels. Joint is a joint punctuation character at the call site
// while its stream is read: it goes as text when the tree after it does and joins it.
enum class Way : uint8_t { Build, Text, Joint, Input };

struct Slot {
  union {
    uint32_t input;  // the input tree's number (Input)
    Slot* inner;     // the slots of the group's trees (a group not from the input)
  };
  Way way;
};

// What is decided for the streams of the output (the output itself, and each group's that
// is not an input tree): a slot per tree of such a stream, the slots of a stream together.
class Plans {
 public:
  // Slots for the trees of `stream`. They live in blocks that never move (a growing array
  // would copy them all again and again), and are not cleared: planning writes each before
  // it is read.
  [[gnu::always_inline]] Slot* add_stream(const TokenStream& stream) {
    size_t n = stream.size();
    if (room_ < n) new_block(n);
    Slot* slots = free_;
    free_ += n;
    room_ -= n;
    trees_ += n;
    return slots;
  }
  // The trees of all streams.
  size_t trees() const { return trees_; }

  Slot* output = nullptr;  // the slots of the output's trees

 private:
  void new_block(size_t n) {
    size_t size = std::max(2 * block_size_, n);
    blocks_.emplace_back(new Slot[size]);
    block_size_ = size;
    free_ = blocks_.back().get();
    room_ = size;
  }
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  size_t block_size_ = 256;
  Slot* free_ = nullptr;
  size_t room_ = 0;
  size_t trees_ = 0;
};

[[gnu::always_inline]] inline bool joins_as_text(const Punct& p, const TokenTree& next) {
  if (p.ch() == '\'') return next.ident() && !next.ident()->is_raw();
  const Punct* q = next.punct();
  if (!q || q->ch() == '\'') return false;
  // `//` and `/*` open comments; `##` is reserved in newer editions.
  if (p.ch() == '/' && (q->ch() == '/' || q->ch() == '*')) return false;
  return !(p.ch() == '#' && q->ch() == '#');
}

// How token `t` at `span` travels: as input tree (its number in `slot`), or else built, or
// at the call site `at_call_site`.
[[gnu::always_inline]] inline Way way_at(const TokenTree& t, Span span, Way at_call_site,
                                         const InputIndex& input, Slot& slot) {
  if (auto found = input.find(t, span)) {
    slot.input = *found;
    return Way::Input;
  }
  return span.is_call_site() ? at_call_site : Way::Build;
}

// How a token of the output travels, as far as the token itself tells (a joint punctuation
// character also needs the tree after it). Its span is read with its kind, once.
[[gnu::always_inline]] inline Way leaf_way(const TokenTree& t, const InputIndex& input,
                                           Slot& slot) {
  if (auto* p = t.punct()) {
    Way way = p->is_joint() ? Way::Joint : p->ch() != '\'' ? Way::Text : Way::Build;
    return way_at(t, p->span(), way, input, slot);
  }
  if (auto* i = t.ident()) {
    std::string_view name = i->name();
    Way way = name.empty() || name[0] != '$' ? Way::Text : Way::Build;
    return way_at(t, i->span(), way, input, slot);
  }
  const Literal* l = t.literal();
  if (!l->span().is_call_site()) return way_at(t, l->span(), Way::Build, input, slot);
  std::string_view text = l->text();
  bool lexes_back = !text.empty() && text[0] != '-' && text[0] != 'c' &&
                    text.find('\r') == std::string_view::npos;
  return lexes_back ? Way::Text : Way::Build;
}

// Decides the joint punctuation characters [from, to) of a stream, each of which goes as
// text when the tree after it does and joins it; `to_text`: tree `to` goes as text (false at
// the end of the stream, and for a group, which no punctuation joins). True when all of
// them go as text.
[[gnu::always_inline]] inline bool decide_joints(const TokenTree* trees, Slot* slots, size_t from,
                                                 size_t to, bool to_text) {
  if (from == to) return true;
  bool text = to_text;
  for (size_t i = to; i-- > from;) {
    text = text && joins_as_text(*trees[i].punct(), trees[i + 1]);
    slots[i].way = text ? Way::Text : Way::Build;
  }
  return text;
}

// Decides every stream of `output`, inner streams first (a group goes as text when all of
// its trees do). Iterative: nesting depth costs no native stack.
Plans plan_streams(const TokenStream& output, const InputIndex& input) {
  Plans plans;
  struct Frame {
    const TokenTree* trees;
    size_t size;
    Slot* slots;
    const Group* group;      // null for the output
    Slot* slot;              // the group's slot in the stream around it
    size_t next = 0;         // the next tree to read
    size_t joints_from = 0;  // the undecided joint punctuation characters before `next`
    bool all_text = true;    // of the trees decided so far
  };
  plans.output = plans.add_stream(output);
  std::vector<Frame> stack;
  stack.push_back({output.trees().data(), output.size(), plans.output, nullptr, nullptr});
  while (!stack.empty()) {
    Frame& f = stack.back();
    const TokenTree* trees = f.trees;
    Slot* slots = f.slots;
    size_t n = f.size;
    // The trees up to the next group to descend into, in one go, with the frame's state in
    // locals: the stores into the slots could otherwise change it, as far as the compiler
    // knows.
    size_t i = f.next;
    size_t joints_from = f.joints_from;
    bool all_text = f.all_text;
    const Group* inner = nullptr;
    for (; i < n; ++i) {
      const TokenTree& tree = trees[i];
      Slot& slot = slots[i];
      Way way;
      if ((inner = tree.group())) {
        if (auto found = input.find(tree, inner->span())) {
          slot.input = *found;
          way = Way::Input;
          inner = nullptr;
        } else {
          break;
        }
      } else {
        way = leaf_way(tree, input, slot);
        if (way == Way::Joint) continue;
      }
      slot.way = way;
      bool joints_text = decide_joints(trees, slots, joints_from, i, way == Way::Text);
      all_text = all_text && joints_text && way == Way::Text;
      joints_from = i + 1;
    }
    if (inner) {
      bool joints_text = decide_joints(trees, slots, joints_from, i, false);
      f.all_text = all_text && joints_text;
      f.next = f.joints_from = i + 1;
      const TokenStream& stream = inner->stream();
      Slot* inner_slots = plans.add_stream(stream);
      slots[i].inner = inner_slots;
      stack.push_back(
          {stream.trees().data(), stream.size(), inner_slots, inner, &slots[i]});  // invalidates f
      continue;
    }
    bool joints_text = decide_joints(trees, slots, joints_from, n, false);
    all_text = all_text && joints_text;
    const Group* g = f.group;
    Slot* group_slot = f.slot;
    stack.pop_back();
    if (g) {
      bool group_text = all_text && g->span().is_call_site() && g->delimiter() != Delimiter::None;
      group_slot->way = group_text ? Way::Text : Way::Build;
      stack.back().all_text = stack.back().all_text && group_text;
    }
  }
  return plans;
}

// Room for `n` bytes at `at`, the place of a writer in `out`, whose room ends at `limit`.
[[gnu::always_inline]] inline char* room_at(char* at, char*& limit, size_t n, Bytes& out) {
  if (static_cast<size_t>(limit - at) >= n) return at;
  out.set_end(at);
  at = out.reserve(n);
  limit = out.room_end();
  return at;
}

// The source text of a token that travels as text, written at `at` (see room_at); returns
// the place after it. A space after it but after a joint punctuation character, which the
// next character joins.
[[gnu::always_inline]] inline char* put_leaf_text(const TokenTree& t, char* at, char*& limit,
                                                  Bytes& out) {
  if (auto* p = t.punct()) {
    at = room_at(at, limit, 2, out);
    *at++ = p->ch();
    if (!p->is_joint()) *at++ = ' ';
    return at;
  }
  std::string_view token;
  if (auto* i = t.ident()) {
    token = i->name();
    at = room_at(at, limit, token.size() + 3, out);
    if (i->is_raw()) {
      *at++ = 'r';
      *at++ = '#';
    }
  } else {
    token = t.literal()->text();
    at = room_at(at, limit, token.size() + 1, out);
  }
  std::memcpy(at, token.data(), token.size());
  at += token.size();
  *at++ = ' ';
  return at;
}

// The source text of trees that travel as text, as put_leaf_text writes their tokens, each
// group's delimiters around its trees. `stack` is room for the walk, kept between calls.
struct TextFrame {
  const TokenTree* next;
  const TokenTree* end;
  char close;
};
void put_text_of(const TokenTree* first, const TokenTree* last, Bytes& out,
                 std::vector<TextFrame>& stack) {
  stack.push_back({first, last, 0});
  char* at = out.reserve(0);
  char* limit = out.room_end();
  while (!stack.empty()) {
    TextFrame& f = stack.back();
    if (f.next == f.end) {
      if (f.close) {
        at = room_at(at, limit, 2, out);
        *at++ = f.close;
        *at++ = ' ';
      }
      stack.pop_back();
      continue;
    }
    const TokenTree& t = *f.next++;
    if (auto* g = t.group()) {
      // A group that travels as text has a delimiter.
      at = room_at(at, limit, 1, out);
      *at++ = delimiter_open(g->delimiter());
      const TokenStream& inner = g->stream();
      stack.push_back({inner.trees().data(), inner.trees().data() + inner.size(),
                       delimiter_close(g->delimiter())});  // invalidates f
    } else {
      at = put_leaf_text(t, at, limit, out);
    }
  }
  out.set_end(at);
}

// The source text of the run of trees from `first` on that travel as text, up to the
// first tree of the stream (`n` trees) that does not; returns the end of the run.
size_t put_run_text(const TokenTree* trees, const Slot* slots, size_t first, size_t n, Bytes& out,
                    std::vector<TextFrame>& stack) {
  size_t i = first;
  char* at = out.reserve(0);
  char* limit = out.room_end();
  for (; i < n && slots[i].way == Way::Text; ++i) {
    const TokenTree& t = trees[i];
    if (t.is_group()) {
      out.set_end(at);
      put_text_of(&t, &t + 1, out, stack);
      at = out.reserve(0);
      limit = out.room_end();
    } else {
      at = put_leaf_text(t, at, limit, out);
    }
  }
  out.set_end(at);
  return i;
}

// A built token as the wire format writes it (encode_leaf).
// One check of the room for each token.
[[gnu::always_inline]] inline void put_leaf(const TokenTree& t, Bytes& out) {
  if (auto* p = t.punct()) {
    char* at = out.reserve(7);
    at[0] = static_cast<char>(kPunct);
    store_u32(at + 1, p->span().id);
    at[5] = p->ch();
    at[6] = static_cast<char>(p->is_joint() ? 1 : 0);
    out.set_end(at + 7);
    return;
  }
  char tag;
  Span span;
  std::string_view text;
  if (auto* i = t.ident()) {
    tag = static_cast<char>(i->is_raw() ? kRawIdent : kIdent);
    span = i->span();
    text = i->name();
  } else {
    const Literal* l = t.literal();
    tag = static_cast<char>(kLiteral);
    span = l->span();
    text = l->text();
  }
  char* at = out.reserve(9 + text.size());
  at[0] = tag;
  store_u32(at + 1, span.id);
  store_u32(at + 5, static_cast<uint32_t>(text.size()));
  std::memcpy(at + 9, text.data(), text.size());
  out.set_end(at + 9 + text.size());
}

// A literal that the host makes without a call into the compiler, from its value: a string
// of printable ASCII without `"` and `\`, or a decimal integer without suffix and leading
// zero that fits 64 bits.
bool host_makes(const Literal& l) {
  std::string_view t = l.text();
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return is_plain_string_literal(t);
  if (t.empty() || t.size() > 19 || (t[0] == '0' && t.size() > 1)) return false;
  return t.find_first_not_of("0123456789") == std::string_view::npos;
}

// An identifier that the host makes without a call into the compiler is ASCII.
[[gnu::always_inline]] inline bool is_ascii(std::string_view name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Takes the weight of building `tree` from `budget`; false when that is more than the
// budget or a token of it is made only from text. Recursion is bounded: every group
// weighs at least 1.
bool fits_built(const TokenTree& tree, size_t& budget);

// fits_built, the punctuation and identifiers that most runs are made of decided inline.
[[gnu::always_inline]] inline bool fits_built_inline(const TokenTree& tree, size_t& budget) {
  if (budget == 0) return false;
  if (auto* p = tree.punct()) {
    --budget;
    return p->ch() != '\'';
  }
  if (auto* i = tree.ident()) {
    --budget;
    return is_ascii(i->name());
  }
  return fits_built(tree, budget);
}

bool fits_built(const TokenTree& tree, size_t& budget) {
  if (budget == 0) return false;
  --budget;
  if (auto* g = tree.group()) {
    if (g->delimiter() == Delimiter::None) return false;
    if (g->stream().empty()) return true;
    if (budget < kBuiltGroupWeight) return false;
    budget -= kBuiltGroupWeight;
    for (const TokenTree& t : g->stream()) {
      if (!fits_built(t, budget)) return false;
    }
    return true;
  }
  if (auto* i = tree.ident()) return is_ascii(i->name());
  if (auto* l = tree.literal()) return host_makes(*l);
  return tree.punct()->ch() != '\'';
}

// The run of trees [from, to) of a stream is short: it is built token by token.
bool is_short_run(const TokenTree* trees, size_t from, size_t to, size_t built_run) {
  if (to - from > built_run) return false;  // every tree weighs 1 at least
  size_t budget = built_run;
  for (size_t i = from; i < to; ++i) {
    if (!fits_built_inline(trees[i], budget)) return false;
  }
  return true;
}

}  // namespace

HostBuffer encode_plan_for_host(const TokenStream& output, const InputIndex& input,
                                size_t built_run) {
  Plans plans = plan_streams(output, input);
  // Room for most plans at once: they take some 6 bytes a tree.
  Bytes out(std::max<size_t>(4096, 12 * plans.trees()));
  out.put(static_cast<char>(kOk));
  constexpr size_t kUnused = static_cast<size_t>(-1);
  std::vector<size_t> last_use(input.size(), kUnused);  // offset of the tag
  struct Frame {
    const TokenTree* trees;
    size_t size;
    const Slot* slots;
    size_t next = 0;
    size_t built_until = 0;  // the end of a short run being built
  };
  auto frame = [](const TokenStream& stream, const Slot* slots) {
    return Frame{stream.trees().data(), stream.size(), slots};
  };
  std::vector<Frame> stack{frame(output, plans.output)};
  std::vector<TextFrame> text_stack;
  while (!stack.empty()) {
    Frame& f = stack.back();
    const TokenTree* trees = f.trees;
    const Slot* slots = f.slots;
    size_t n = f.size;
    // The trees up to the next group to build, in one go, with the frame's state in locals:
    // the bytes written could otherwise change it, as far as the compiler knows.
    size_t next = f.next;
    size_t built_until = f.built_until;
    const Group* inner = nullptr;
    const Slot* inner_slots = nullptr;
    while (next < n) {
      size_t i = next++;
      const Slot& slot = slots[i];
      if (slot.way == Way::Input) {
        last_use[slot.input] = out.size();
        char* at = out.reserve(5);
        at[0] = static_cast<char>(kInput);
        store_u32(at + 1, slot.input);
        out.set_end(at + 5);
        continue;
      }
      if (slot.way == Way::Text && i >= built_until) {
        // A run starts: one piece of text, unless it is short. Only a run of no more trees
        // than a short run has is looked at first; the text of a longer one is written as
        // its end is found.
        size_t end = i + 1;
        size_t short_end = n - i > built_run ? i + built_run + 1 : n;
        while (end < short_end && slots[end].way == Way::Text) ++end;
        if (end - i > built_run || !is_short_run(trees, i, end, built_run)) {
          out.put(static_cast<char>(kText));
          size_t length_at = out.size();
          out.put_u32(0);
          next = put_run_text(trees, slots, i, n, out, text_stack);
          store_u32(&out[length_at], static_cast<uint32_t>(out.size() - length_at - 4));
          continue;
        }
        built_until = end;
      }
      const TokenTree& tree = trees[i];
      if ((inner = tree.group())) {
        char* at = out.reserve(6);
        at[0] = static_cast<char>(kGroup);
        at[1] = static_cast<char>(inner->delimiter());
        store_u32(at + 2, inner->span().id);
        out.set_end(at + 6);
        inner_slots = slot.inner;
        break;
      }
      put_leaf(tree, out);
    }
    f.next = next;
    f.built_until = built_until;
    if (inner) {
      stack.push_back(frame(inner->stream(), inner_slots));  // invalidates f
      continue;
    }
    out.put(static_cast<char>(kEnd));
    stack.pop_back();
  }
  for (size_t at : last_use) {
    if (at != kUnused) out[at] = static_cast<char>(kInputLast);
  }
  return std::move(out).release();
}

std::string encode_plan(const TokenStream& output, const InputIndex& input, size_t built_run) {
  return std::string(encode_plan_for_host(output, input, built_run).view());
}

// ---- decoding (tests and fuzzing) --------------------------------------------------------

namespace {

class Cursor {
 public:
  explicit Cursor(std::string_view buf) : buf_(buf) {}
  bool ok() const { return error_.empty(); }
  bool at_end() const { return pos_ == buf_.size(); }
  const std::string& error() const { return error_; }

  void fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
  }
  uint8_t u8() {
    if (!ok() || pos_ == buf_.size()) {
      fail("plan ends early");
      return 0;
    }
    return static_cast<uint8_t>(buf_[pos_++]);
  }
  uint32_t u32() {
    if (!ok() || buf_.size() - pos_ < 4) {
      fail("plan ends early");
      return 0;
    }
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(buf_[pos_ + k]);
    pos_ += 4;
    return v;
  }
  std::string_view text() {
    uint32_t len = u32();
    if (!ok() || buf_.size() - pos_ < len) {
      fail("text runs past the end");
      return {};
    }
    std::string_view t = buf_.substr(pos_, len);
    pos_ += len;
    return t;
  }

 private:
  std::string_view buf_;
  size_t pos_ = 0;
  std::string error_;
};

// Appends the trees of `stream` in the wire format, without the closing END.
void put_trees(const TokenStream& stream, std::string& out) {
  encode_stream(stream, out);
  out.pop_back();
}

}  // namespace

std::variant<MacroOutput, DecodeError> decode_plan(std::string_view buffer,
                                                   const InputIndex& input) {
  Cursor c(buffer);
  uint8_t status = c.u8();
  if (status != kOk) return decode_output(buffer);  // a panic, as the wire has it
  // The plan becomes the wire's stream of the same tokens, which the wire's decoder checks.
  std::string wire;
  put_u8(wire, kOk);
  std::vector<bool> taken(input.size(), false);
  size_t depth = 0;
  while (c.ok()) {
    uint8_t tag = c.u8();
    if (!c.ok()) break;
    if (tag == kEnd) {
      put_u8(wire, kEnd);
      if (depth-- == 0) break;
    } else if (tag == kText) {
      std::string_view text = c.text();
      auto lexed = lex_fragment(text);
      if (!lexed.ok()) return DecodeError{"text `" + std::string(text) + "` does not lex"};
      put_trees(*lexed, wire);
    } else if (tag == kInput || tag == kInputLast) {
      uint32_t number = c.u32();
      if (!c.ok()) break;
      if (number >= input.size() || taken[number]) {
        c.fail("input tree " + std::to_string(number) + " is not there");
        break;
      }
      taken[number] = tag == kInputLast;
      put_trees(TokenStream{input[number]}, wire);
    } else if (tag == kIdent || tag == kRawIdent || tag == kLiteral) {
      put_u8(wire, tag);
      put_u32(wire, c.u32());
      put_text(wire, c.text());
    } else if (tag == kPunct) {
      put_u8(wire, tag);
      put_u32(wire, c.u32());
      put_u8(wire, c.u8());
      put_u8(wire, c.u8());
    } else if (tag == kGroup) {
      put_u8(wire, tag);
      put_u8(wire, c.u8());
      uint32_t span = c.u32();
      for (int k = 0; k < 3; ++k) put_u32(wire, span);
      ++depth;
    } else {
      c.fail("tag " + std::to_string(tag) + " is unknown");
    }
  }
  if (c.ok() && !c.at_end()) c.fail("unexpected bytes after the end");
  if (!c.ok()) return DecodeError{c.error()};
  return decode_output(wire);
}

}  // namespace quorvel::wire
