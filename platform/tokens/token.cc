#include "platform/tokens/token.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/tokens/compare.h"
#include "platform/tokens/escape.h"
#include "platform/tokens/result.h"
#include "platform/tokens/walk.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef QUORVEL_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace quorvel {
namespace {

// Under AddressSanitizer a spare block's stream part (all before `next_spare`) is poisoned
// while the block waits in the list, so that a stream used after its release is still
// reported although its block is kept.
void set_parked(void* block, const void* next_spare, bool parked) {
#ifdef QUORVEL_ADDRESS_SANITIZER
  size_t size =
      static_cast<size_t>(static_cast<const char*>(next_spare) - static_cast<char*>(block));
  if (parked) {
    __asan_poison_memory_region(block, size);
  } else {
    __asan_unpoison_memory_region(block, size);
  }
#else
  (void)block;
  (void)next_spare;
  (void)parked;
#endif
}

}  // namespace

void Text::make_shared(std::string_view s) {
  void* memory = ::operator new(offsetof(Shared, data) + s.size());
  auto* shared = static_cast<Shared*>(memory);
  new (&shared->refs) std::atomic<uint32_t>(1);
  shared->size = static_cast<uint32_t>(s.size());
  std::memcpy(shared->data, s.data(), s.size());
  rep_.shared = shared;
  rep_.chars[kInline + 1] = kSharedMark;
}

void Text::destroy(Shared* shared) {
  shared->refs.~atomic();
  ::operator delete(shared);
}

// Callers test for 0 and then write no delimiter, which is how an invisible group leaves no mark
// in the text.
char delimiter_open(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis:
      return '(';
    case Delimiter::Brace:
      return '{';
    case Delimiter::Bracket:
      return '[';
    case Delimiter::None:
      return 0;
  }
  return 0;
}

char delimiter_close(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis:
      return ')';
    case Delimiter::Brace:
      return '}';
    case Delimiter::Bracket:
      return ']';
    case Delimiter::None:
      return 0;
  }
  return 0;
}

// ---- TokenStream -------------------------------------------------------------------------

// An empty stream holds no block: nodes of parsed items keep many empty streams.
TokenStream::TokenStream(std::initializer_list<TokenTree> trees) : TokenStream(Trees(trees)) {}
TokenStream::TokenStream(Trees trees) : block_(take_block()) { block_->trees = std::move(trees); }

constinit TokenStream::Spares TokenStream::spares_{};

TokenStream::Block* TokenStream::take_block() {
  Spares& spares = spares_;
  if (!spares.busy.exchange(true, std::memory_order_acquire)) {
    Block* block = spares.head;
    if (block) {
      spares.head = block->next_spare;
      --spares.count;
      set_parked(block, &block->next_spare, false);
    }
    spares.busy.store(false, std::memory_order_release);
    if (block) {
      block->refs.store(1, std::memory_order_relaxed);
      return block;
    }
  }
  return new Block();
}

void TokenStream::give_back(Block* block) {
  Spares& spares = spares_;
  if (!spares.busy.exchange(true, std::memory_order_acquire)) {
    bool kept = spares.count < kMaxSpares;
    if (kept) {
      block->next_spare = spares.head;
      spares.head = block;
      ++spares.count;
      set_parked(block, &block->next_spare, true);
    }
    spares.busy.store(false, std::memory_order_release);
    if (kept) return;
  }
  delete block;
}

// Tears nested groups down without recursion and without allocating: a destructor may run
// while a failed allocation unwinds, so it must not need memory. The walk keeps its way
// back in the trees being torn down (pointer reversal): descending into a group's block
// parks the parent chain in that group's stream, and the index of that group in the
// parent's first tree's span, which nothing reads any more (a vector of 2^32 trees does not
// fit in memory). A group whose block other streams still hold gives up its count only.
void TokenStream::tear_down(Block* block) {
  Block* current = block;
  Block* parents = nullptr;  // the chain back up, through the groups descended into
  size_t next = 0;           // the next tree of `current` to look at
  while (true) {
    // The vector's start and size in locals: the compiler cannot tell that the stores into
    // the trees leave them alone.
    TokenTree* trees = current->trees.data();
    size_t size = current->trees.size();
    bool descended = false;
    for (; next < size; ++next) {
      Group* g = trees[next].group_mut();
      if (!g || !g->stream_.block_) continue;
      Block* child = g->stream_.block_;
      if (!sole(child) && child->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        g->stream_.block_ = nullptr;  // shared: another holder tears it down
        continue;
      }
      g->stream_.block_ = parents;
      trees[0].set_span(Span{static_cast<uint32_t>(next)});
      parents = current;
      current = child;
      next = 0;
      descended = true;
      break;
    }
    if (descended) continue;
    // Every group in it is empty now: destroying the trees recurses no deeper.
    Trees().swap(current->trees);
    give_back(current);
    if (!parents) return;
    current = parents;
    next = current->trees[0].span().id;
    Group* g = current->trees[next].group_mut();
    parents = g->stream_.block_;
    g->stream_.block_ = nullptr;
    ++next;
  }
}

// All null streams read through this one vector, so two of them also give the same address, which
// first_difference treats as shared contents.
const TokenStream::Trees& TokenStream::empty_trees() {
  static const auto* e = new Trees();
  return *e;
}

// A stream that is appended to gets room for a few more trees at once: streams built tree
// by tree are mostly short, and would otherwise grow one, two, four ... trees at a time.
TokenStream::Trees& TokenStream::mut() {
  constexpr size_t kRoom = 8;
  if (!block_) {
    block_ = take_block();
    block_->trees.reserve(kRoom);
  } else if (!sole(block_)) {
    Trees copy;
    copy.reserve(block_->trees.size() + kRoom);
    copy.insert(copy.end(), block_->trees.begin(), block_->trees.end());
    *this = TokenStream(std::move(copy));
  }
  return block_->trees;
}

void TokenStream::push(TokenTree tree) { mut().push_back(std::move(tree)); }

void TokenStream::extend(const TokenStream& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;  // share
    return;
  }
  auto& v = mut();
  v.insert(v.end(), other.begin(), other.end());
}

// The full range shares the vector; a shorter one copies its trees. `to` is clamped, so slice(1,
// 9) of three trees yields the last two, and an empty or reversed range yields an empty stream.
TokenStream TokenStream::slice(size_t from, size_t to) const {
  if (from == 0 && to >= size()) return *this;
  if (to > size()) to = size();
  if (from >= to) return TokenStream();
  return TokenStream(Trees(begin() + from, begin() + to));
}

void TokenStream::clear() {
  if (block_) release(block_);
  block_ = nullptr;
}

namespace {

// Iterative rendering, so that deeply nested groups cannot overflow the stack.
void render(const TokenStream& root, std::string& out) {
  bool need_space = false;
  auto enter = [&](const TokenTree& t) {
    if (need_space) out += ' ';
    need_space = true;
    if (auto* g = t.group()) {
      char open = delimiter_open(g->delimiter());
      if (open) out += open;
      need_space = false;
    } else if (auto* p = t.punct()) {
      out += p->ch();
      if (p->is_joint()) need_space = false;
    } else if (auto* i = t.ident()) {
      if (i->is_raw()) out += "r#";
      out += i->name();
    } else if (auto* l = t.literal()) {
      out += l->text();
    }
  };
  auto leave = [&](const Group* g) {
    if (char close = g ? delimiter_close(g->delimiter()) : 0) out += close;
    need_space = true;
  };
  walk_trees(root, enter, leave);
}

}  // namespace

std::string TokenStream::to_string() const {
  std::string out;
  render(*this, out);
  return out;
}

bool TokenStream::same_tokens(const TokenStream& other, bool with_spans) const {
  if (block_ == other.block_) return true;
  return !first_difference(*this, other, with_spans).has_value();
}

// Keeps its own stack of open groups: deeply nested groups cannot overflow the call stack.
TokenStream TokenStream::with_span(Span span) const {
  struct Frame {
    const TokenStream* source;
    size_t next;
    Delimiter delimiter;
    Trees out;
  };
  std::vector<Frame> stack;
  stack.push_back({this, 0, Delimiter::None, {}});
  stack.back().out.reserve(size());
  while (true) {
    Frame& f = stack.back();
    if (f.next == f.source->size()) {
      if (stack.size() == 1) return TokenStream(std::move(f.out));
      // Built before the pop, since `f.out` lives in the frame being removed. The finished group
      // then goes to its parent's output, and `span` becomes its open, close and whole span.
      Group done(f.delimiter, TokenStream(std::move(f.out)), span);
      stack.pop_back();
      stack.back().out.push_back(std::move(done));
      continue;
    }
    const TokenTree& t = (*f.source)[f.next++];
    if (auto* g = t.group()) {
      stack.push_back({&g->stream(), 0, g->delimiter(), {}});
      stack.back().out.reserve(g->stream().size());
    } else {
      TokenTree c = t;
      c.set_span(span);
      f.out.push_back(std::move(c));
    }
  }
}

// ---- Ident -------------------------------------------------------------------------------

Ident Ident::make(std::string_view text, Span span) {
  bool raw = false;
  std::string_view name = text;
  if (name.substr(0, 2) == "r#") {
    raw = true;
    name.remove_prefix(2);
  }
  bool valid = is_identifier_text(name);
  if (raw) {
    // Raw identifiers cannot be `_`, `crate`, `self`, `super` or `Self`.
    if (name == "crate" || name == "self" || name == "super" || name == "Self") valid = false;
  } else if (name == "_") {
    // `_` is a punctuation-like keyword, but the compiler's Ident::new accepts it.
    valid = true;
  }
  if (!valid) throw Panic("`" + shown_text(text) + "` is not a valid identifier");
  return Ident(Text(name), raw, span);
}

std::string Ident::to_string() const {
  if (raw_) return "r#" + std::string(name());
  return std::string(name());
}

bool Ident::operator==(std::string_view text) const {
  // Compares in place without building the prefixed string: for raw `type`, the text must have 4 +
  // 2 characters, start with `r#` and end in `type`.
  if (raw_)
    return text.size() == name_.view().size() + 2 && text.substr(0, 2) == "r#" &&
           text.substr(2) == name_.view();
  return name_.view() == text;
}

// ---- Literal -----------------------------------------------------------------------------

Literal Literal::string(std::string_view value, Span span) {
  std::string text = escape_debug(value);
  text.insert(text.begin(), '"');
  text += '"';
  return Literal(Text(text), span);
}

Literal Literal::c_string(std::string_view value, Span span) {
  // A C string ends at its first NUL, so none may occur inside. The panic reports its byte offset:
  // 2 for a value of `ab`, NUL, `c`.
  auto nul = value.find('\0');
  if (nul != std::string_view::npos) {
    throw Panic("CString::new() failed: NulError(" + std::to_string(nul) + ", " + "[...])");
  }
  return Literal(Text("c\"" + escape_debug(value) + "\""), span);
}

Literal Literal::unsuffixed(uint64_t value, Span span) {
  return Literal(Text(std::to_string(value)), span);
}

Literal Literal::unsuffixed_i(int64_t value, Span span) {
  return Literal(Text(std::to_string(value)), span);
}

Literal Literal::suffixed(uint64_t value, std::string_view suffix, Span span) {
  return Literal(Text(std::to_string(value) + std::string(suffix)), span);
}

Literal Literal::suffixed_i(int64_t value, std::string_view suffix, Span span) {
  return Literal(Text(std::to_string(value) + std::string(suffix)), span);
}

Literal Literal::f64_unsuffixed(double value, Span span) {
  if (!std::isfinite(value)) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%g", value);
    throw Panic(std::string("Invalid float literal ") + shown);
  }
  // The shortest text that reads back as the same value, in positional notation; the
  // largest doubles have 309 digits, the smallest 767 after the point plus a few.
  char buf[800];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) throw Panic("float literal does not fit its buffer");
  std::string s(buf, end);
  if (s.find('.') == std::string::npos) s += ".0";
  return Literal(Text(std::move(s)), span);
}

bool Literal::is_string() const {
  auto t = text();
  if (t.empty()) return false;
  if (t[0] == '"') return true;
  // Covers `r"..."` and `r#"..."#`. Byte and C strings start with another letter and give false.
  return t.size() >= 2 && t[0] == 'r' && (t[1] == '"' || t[1] == '#');
}

std::string SpannedError::debug() const {
  auto quoted = [](const std::string& s) { return "\"" + escape_debug(s) + "\""; };
  // An error without entries takes the list form and prints `Error([])`.
  if (entries_.size() == 1) return "Error(" + quoted(entries_[0].message) + ")";
  std::string out = "Error([";
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i) out += ", ";
    out += quoted(entries_[i].message);
  }
  return out + "])";
}

std::string literal_debug(const Literal& lit) {
  return "Literal { lit: " + shown_text(lit.text()) + " }";
}

// ---- TokenTree ---------------------------------------------------------------------------

void TokenTree::set_span(Span s) {
  switch (kind_) {
    case Kind::Ident:
      return u_.ident.set_span(s);
    case Kind::Punct:
      return u_.punct.set_span(s);
    case Kind::Literal:
      return u_.literal.set_span(s);
    case Kind::Group:
      return u_.group.set_span(s);
  }
}

std::string TokenTree::to_string() const {
  if (is_group()) {
    // Wrapping the group reuses the stream renderer, delimiters included. The copy is cheap
    // because it shares the group's contents.
    TokenStream one{*this};
    return one.to_string();
  }
  if (auto* p = punct()) return std::string(1, p->ch());
  if (auto* i = ident()) return i->to_string();
  return literal()->to_string();
}

std::string TokenTree::debug() const {
  if (auto* i = ident()) return "Ident { sym: " + i->to_string() + " }";
  if (auto* p = punct()) {
    return std::string("Punct { char: '") + (p->ch() == '\'' ? "\\'" : std::string(1, p->ch())) +
           "', spacing: " + (p->is_joint() ? "Joint" : "Alone") + " }";
  }
  if (auto* l = literal()) return literal_debug(*l);
  auto* g = group();
  const char* d = "None";
  switch (g->delimiter()) {
    case Delimiter::Parenthesis:
      d = "Parenthesis";
      break;
    case Delimiter::Brace:
      d = "Brace";
      break;
    case Delimiter::Bracket:
      d = "Bracket";
      break;
    case Delimiter::None:
      d = "None";
      break;
  }
  // The contents are rendered first and escaped afterwards, so quotes of string literals inside do
  // not end the quoted text early.
  return std::string("Group { delimiter: ") + d + ", stream: \"" +
         escape_debug(g->stream().to_string()) + "\" }";
}

bool TokenTree::same_token(const TokenTree& other, bool with_spans) const {
  if (kind_ != other.kind_) return false;
  if (with_spans && !(span() == other.span())) return false;
  if (is_group()) {
    TokenStream a{*this};
    TokenStream b{other};
    return !first_difference(a, b, with_spans).has_value();
  }
  if (auto* p = punct()) return *p == *other.punct();
  if (auto* i = ident()) return *i == *other.ident();
  return *literal() == *other.literal();
}

}  // namespace quorvel
