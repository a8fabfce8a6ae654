#pragma once

// Token trees: identifiers, punctuation, literals and delimited groups, each with a span.
// A stream's trees live in one immutable, reference-counted vector, so copying a stream
// (a parameter type, a whole method body) costs a pointer; appending to a shared stream
// copies it first. Texts of identifiers and literals are shared the same way.
//
//   TokenStream ts;
//   ts.push(Ident::make("fn"));
//   ts.push(Ident::make("main"));
//   ts.push(Group(Delimiter::Parenthesis, {}));
//   ts.to_string();  // "fn main ()"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tokens/span.h"

namespace quorvel {

class TokenTree;

// Immutable text. Up to kInline bytes live in the object itself, so that most identifiers
// and literals neither allocate nor count references; a longer text lives once on the heap,
// shared by every copy through a reference count (atomic: compiled templates share their
// texts between threads).
class Text {
 public:
  static constexpr size_t kInline = 22;

  Text() { set_inline({}); }
  Text(std::string_view s) {
    if (s.size() <= kInline) {
      set_inline(s);
    } else {
      make_shared(s);
    }
  }
  Text(const std::string& s) : Text(std::string_view(s)) {}
  Text(const char* s) : Text(std::string_view(s)) {}
  Text(const Text& other) : rep_(other.rep_) {
    if (other.is_shared()) other.rep_.shared->refs.fetch_add(1, std::memory_order_relaxed);
  }
  Text(Text&& other) noexcept : rep_(other.rep_) { other.set_inline({}); }
  Text& operator=(const Text& other) {
    if (this != &other) {
      Text copy(other);
      swap(copy);
    }
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    if (this != &other) {
      release();
      rep_ = other.rep_;
      other.set_inline({});
    }
    return *this;
  }
  ~Text() { release(); }

  std::string_view view() const {
    if (is_shared()) return {rep_.shared->data, rep_.shared->size};
    return {rep_.chars, static_cast<size_t>(rep_.chars[kInline + 1])};
  }
  std::string str() const { return std::string(view()); }
  bool operator==(std::string_view other) const { return view() == other; }
  bool operator==(const Text& other) const {
    return (is_shared() && other.is_shared() && rep_.shared == other.rep_.shared) ||
           view() == other.view();
  }

 private:
  struct Shared {
    std::atomic<uint32_t> refs;
    uint32_t size;
    char data[1];  // `size` bytes
  };
  static constexpr char kSharedMark = static_cast<char>(0xFF);

  // The last byte tells the two apart: the inline length, or kSharedMark.
  bool is_shared() const { return rep_.chars[kInline + 1] == kSharedMark; }
  void set_inline(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) rep_.chars[i] = s[i];
    rep_.chars[kInline + 1] = static_cast<char>(s.size());
  }
  void make_shared(std::string_view s);
  void release() {
    if (is_shared() && rep_.shared->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      destroy(rep_.shared);
    }
  }
  static void destroy(Shared* shared);
  void swap(Text& other) noexcept {
    Rep r = rep_;
    rep_ = other.rep_;
    other.rep_ = r;
  }

  union Rep {
    char chars[kInline + 2];  // the text, then at the end its length or kSharedMark
    Shared* shared;
  };
  Rep rep_;
};

enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : uint8_t { Alone, Joint };

char delimiter_open(Delimiter d);   // '(' '{' '[' or 0 for None
char delimiter_close(Delimiter d);  // ')' '}' ']' or 0 for None

class TokenStream {
 public:
  using Trees = std::vector<TokenTree>;

  TokenStream() = default;
  TokenStream(std::initializer_list<TokenTree> trees);
  explicit TokenStream(Trees trees);
  TokenStream(const TokenStream& other) : block_(other.block_) {
    if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  TokenStream(TokenStream&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  TokenStream& operator=(const TokenStream& other) {
    if (block_ != other.block_) {
      TokenStream copy(other);
      std::swap(block_, copy.block_);
    }
    return *this;
  }
  TokenStream& operator=(TokenStream&& other) noexcept {
    if (this != &other) {
      Block* old = block_;
      block_ = other.block_;
      other.block_ = nullptr;
      if (old) release(old);
    }
    return *this;
  }
  // Tears nested groups down iteratively: 100 000 nested groups must not overflow the stack.
  [[gnu::always_inline]] ~TokenStream() {
    if (block_) release(block_);
  }

  // Defined below TokenTree, inline: the parser and generators call them per token.
  inline size_t size() const;
  inline bool empty() const;
  inline const TokenTree& operator[](size_t i) const;
  inline const TokenTree& front() const;
  inline const TokenTree& back() const;
  inline Trees::const_iterator begin() const;
  inline Trees::const_iterator end() const;
  const Trees& trees() const { return block_ ? block_->trees : empty_trees(); }

  // Appending copies the vector first when it is shared.
  void push(TokenTree tree);
  void extend(const TokenStream& other);
  template <class It>
  void extend(It first, It last) {
    for (; first != last; ++first) push(*first);
  }
  // A stream of trees [from, to) of this one.
  TokenStream slice(size_t from, size_t to) const;
  void clear();

  // One space between tokens, none after a joint punctuation character; groups with
  // their delimiters, an invisible group without any.
  std::string to_string() const;

  // Same trees (kind, text, spacing, delimiter), spans included when `with_spans`.
  bool same_tokens(const TokenStream& other, bool with_spans) const;

  // Sets the span of every tree (recursively) to `span`.
  TokenStream with_span(Span span) const;

 private:
  // The trees and the count of the streams that hold them, in one allocation (besides the
  // vector's buffer). The count is atomic: compiled templates share their streams between
  // threads.
  struct Block {
    std::atomic<uint32_t> refs{1};
    Trees trees;
    Block* next_spare = nullptr;  // in the list of spare blocks
  };
  // Blocks of streams torn down, without their trees, kept for the next streams: a macro
  // call makes and drops some hundreds of streams. One list for the process, taken with a
  // try-lock: a thread that finds it busy goes to the heap rather than wait. Nothing per
  // thread: registering a thread's cleanup needs memory, which a teardown cannot ask for.
  struct Spares {
    std::atomic<bool> busy{false};
    Block* head = nullptr;
    uint32_t count = 0;
  };
  static constexpr uint32_t kMaxSpares = 4096;
  static Spares spares_;
  static Block* take_block();
  static void give_back(Block* block);  // a block without trees

  // Whether the holder of one count on `block` is its only holder: then no other stream can
  // take a count on it concurrently.
  static bool sole(const Block* block) { return block->refs.load(std::memory_order_acquire) == 1; }
  // Gives up one count on `block`, tearing it down with the last.
  [[gnu::always_inline]] static void release(Block* block) {
    if (sole(block) || block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      tear_down(block);
    }
  }
  static void tear_down(Block* block);  // of a block no stream holds any more
  static const Trees& empty_trees();
  Trees& mut();
  Block* block_ = nullptr;  // null reads as empty: a new or moved-from stream
};

class Ident {
 public:
  // Makes an identifier from text. "r#name" makes the raw identifier `name`.
  // Throws Panic "`{text}` is not a valid identifier" for a text that is no identifier.
  static Ident make(std::string_view text, Span span = Span::call_site());
  // No validation: for the lexer, which has checked the text already.
  static Ident unchecked(Text name, bool raw, Span span) {
    return Ident(std::move(name), raw, span);
  }

  // The name without `r#`.
  std::string_view name() const { return name_.view(); }
  bool is_raw() const { return raw_; }
  // The text as written: `r#name` for a raw identifier.
  std::string to_string() const;
  Span span() const { return span_; }
  void set_span(Span s) { span_ = s; }
  Ident with_span(Span s) const {
    Ident i = *this;
    i.span_ = s;
    return i;
  }

  // Identifier comparison: by the text as written (`r#type` is not `type`).
  bool operator==(std::string_view text) const;
  bool operator==(const Ident& other) const { return raw_ == other.raw_ && name_ == other.name_; }

 private:
  Ident(Text name, bool raw, Span span) : name_(std::move(name)), raw_(raw), span_(span) {}
  Text name_;
  bool raw_ = false;
  Span span_;
};

class Punct {
 public:
  Punct(char ch, Spacing spacing = Spacing::Alone, Span span = Span::call_site())
      : ch_(ch), spacing_(spacing), span_(span) {}
  char ch() const { return ch_; }
  Spacing spacing() const { return spacing_; }
  bool is_joint() const { return spacing_ == Spacing::Joint; }
  Span span() const { return span_; }
  void set_span(Span s) { span_ = s; }
  bool operator==(const Punct& o) const { return ch_ == o.ch_ && spacing_ == o.spacing_; }

 private:
  char ch_;
  Spacing spacing_;
  Span span_;
};

class Literal {
 public:
  // The exact source text of a literal, as lexed.
  static Literal from_text(Text text, Span span = Span::call_site()) {
    return Literal(std::move(text), span);
  }
  // "..." with the value escaped as the compiler escapes a string literal it makes.
  static Literal string(std::string_view value, Span span = Span::call_site());
  // c"..." ; throws Panic "CString::new() failed: ..." when the value holds a NUL.
  static Literal c_string(std::string_view value, Span span = Span::call_site());
  static Literal unsuffixed(uint64_t value, Span span = Span::call_site());
  static Literal unsuffixed_i(int64_t value, Span span = Span::call_site());
  // 0usize, 2u32, -1i64 ...
  static Literal suffixed(uint64_t value, std::string_view suffix, Span span = Span::call_site());
  static Literal suffixed_i(int64_t value, std::string_view suffix, Span span = Span::call_site());
  // The shortest positional text that reads back as `value`, with a `.`: 0.1, 1.0, -2.5,
  // 1e21 as 1000000000000000000000.0. A value that is no number (inf, NaN) throws Panic
  // "Invalid float literal {value}".
  static Literal f64_unsuffixed(double value, Span span = Span::call_site());

  std::string_view text() const { return text_.view(); }
  std::string to_string() const { return text_.str(); }
  Span span() const { return span_; }
  void set_span(Span s) { span_ = s; }
  bool operator==(const Literal& o) const { return text_ == o.text_; }

  // A plain or raw string literal ("..." or r"...", r#"..."#), without suffix check.
  bool is_string() const;

 private:
  Literal(Text text, Span span) : text_(std::move(text)), span_(span) {}
  Text text_;
  Span span_;
};

class Group {
 public:
  Group(Delimiter delimiter, TokenStream stream, Span span = Span::call_site())
      : stream_(std::move(stream)),
        open_(span),
        close_(span),
        whole_(span),
        delimiter_(delimiter) {}
  Group(Delimiter delimiter, TokenStream stream, Span open, Span close, Span whole)
      : stream_(std::move(stream)),
        open_(open),
        close_(close),
        whole_(whole),
        delimiter_(delimiter) {}

  Delimiter delimiter() const { return delimiter_; }
  const TokenStream& stream() const { return stream_; }
  Span span() const { return whole_; }
  Span span_open() const { return open_; }
  Span span_close() const { return close_; }
  // Sets all three spans, as the compiler's Group::set_span does.
  void set_span(Span s) { open_ = close_ = whole_ = s; }

 private:
  friend class TokenStream;
  TokenStream stream_;
  Span open_, close_, whole_;
  Delimiter delimiter_;
};

// One of the four kinds of tree, held in place. Written out rather than a std::variant, so
// that copying, moving and destroying a tree (which the parsers and generators do for
// every token) is a switch the compiler inlines.
class TokenTree {
 public:
  TokenTree(Ident i) : kind_(Kind::Ident) { new (&u_.ident) Ident(std::move(i)); }
  TokenTree(Punct p) : kind_(Kind::Punct) { new (&u_.punct) Punct(p); }
  TokenTree(Literal l) : kind_(Kind::Literal) { new (&u_.literal) Literal(std::move(l)); }
  TokenTree(Group g) : kind_(Kind::Group) { new (&u_.group) Group(std::move(g)); }
  [[gnu::always_inline]] TokenTree(const TokenTree& other) : kind_(other.kind_) {
    construct_from(other);
  }
  [[gnu::always_inline]] TokenTree(TokenTree&& other) noexcept : kind_(other.kind_) {
    construct_from(std::move(other));
  }
  // Through a copy: `other` may be a tree inside this one.
  TokenTree& operator=(const TokenTree& other) {
    if (this != &other) {
      TokenTree copy(other);
      destroy();
      kind_ = copy.kind_;
      construct_from(std::move(copy));
    }
    return *this;
  }
  TokenTree& operator=(TokenTree&& other) noexcept {
    if (this != &other) {
      TokenTree taken(std::move(other));
      destroy();
      kind_ = taken.kind_;
      construct_from(std::move(taken));
    }
    return *this;
  }
  [[gnu::always_inline]] ~TokenTree() { destroy(); }

  bool is_ident() const { return kind_ == Kind::Ident; }
  bool is_punct() const { return kind_ == Kind::Punct; }
  bool is_literal() const { return kind_ == Kind::Literal; }
  bool is_group() const { return kind_ == Kind::Group; }

  const Ident* ident() const { return is_ident() ? &u_.ident : nullptr; }
  const Punct* punct() const { return is_punct() ? &u_.punct : nullptr; }
  const Literal* literal() const { return is_literal() ? &u_.literal : nullptr; }
  const Group* group() const { return is_group() ? &u_.group : nullptr; }

  // Convenience tests.
  bool is_punct(char c) const { return is_punct() && u_.punct.ch() == c; }
  bool is_ident(std::string_view text) const {  // identifier comparison
    return is_ident() && u_.ident == text;
  }
  bool is_group(Delimiter d) const { return is_group() && u_.group.delimiter() == d; }

  // Inline: the plan and the parsers ask every tree for its span.
  Span span() const {  // a group: its whole span
    switch (kind_) {
      case Kind::Ident:
        return u_.ident.span();
      case Kind::Punct:
        return u_.punct.span();
      case Kind::Literal:
        return u_.literal.span();
      case Kind::Group:
        break;
    }
    return u_.group.span();
  }
  void set_span(Span s);

  std::string to_string() const;
  // Debug rendering (our format):
  //   Ident { sym: foo }            Ident { sym: r#type }
  //   Punct { char: ',', spacing: Alone }
  //   Literal { lit: 100usize }
  //   Group { delimiter: Parenthesis, stream: "a , b" }
  std::string debug() const;

  bool same_token(const TokenTree& other, bool with_spans) const;

  template <class F>
  decltype(auto) visit(F&& f) const {
    switch (kind_) {
      case Kind::Ident:
        return std::forward<F>(f)(u_.ident);
      case Kind::Punct:
        return std::forward<F>(f)(u_.punct);
      case Kind::Literal:
        return std::forward<F>(f)(u_.literal);
      case Kind::Group:
        break;
    }
    return std::forward<F>(f)(u_.group);
  }

 private:
  friend class TokenStream;
  enum class Kind : uint8_t { Ident, Punct, Literal, Group };

  Group* group_mut() { return is_group() ? &u_.group : nullptr; }

  // With `kind_` already the kind of `other`.
  [[gnu::always_inline]] void construct_from(const TokenTree& other) {
    switch (kind_) {
      case Kind::Ident:
        new (&u_.ident) Ident(other.u_.ident);
        return;
      case Kind::Punct:
        new (&u_.punct) Punct(other.u_.punct);
        return;
      case Kind::Literal:
        new (&u_.literal) Literal(other.u_.literal);
        return;
      case Kind::Group:
        new (&u_.group) Group(other.u_.group);
        return;
    }
  }
  [[gnu::always_inline]] void construct_from(TokenTree&& other) {
    switch (kind_) {
      case Kind::Ident:
        new (&u_.ident) Ident(std::move(other.u_.ident));
        return;
      case Kind::Punct:
        new (&u_.punct) Punct(other.u_.punct);
        return;
      case Kind::Literal:
        new (&u_.literal) Literal(std::move(other.u_.literal));
        return;
      case Kind::Group:
        new (&u_.group) Group(std::move(other.u_.group));
        return;
    }
  }
  [[gnu::always_inline]] void destroy() {
    switch (kind_) {
      case Kind::Ident:
        u_.ident.~Ident();
        return;
      case Kind::Punct:
        return;
      case Kind::Literal:
        u_.literal.~Literal();
        return;
      case Kind::Group:
        u_.group.~Group();
        return;
    }
  }

  union Storage {
    Storage() {}
    ~Storage() {}
    Ident ident;
    Punct punct;
    Literal literal;
    Group group;
  };
  Storage u_;
  Kind kind_;
};

size_t TokenStream::size() const { return block_ ? block_->trees.size() : 0; }
bool TokenStream::empty() const { return !block_ || block_->trees.empty(); }
const TokenTree& TokenStream::operator[](size_t i) const { return block_->trees[i]; }
const TokenTree& TokenStream::front() const { return block_->trees.front(); }
const TokenTree& TokenStream::back() const { return block_->trees.back(); }
TokenStream::Trees::const_iterator TokenStream::begin() const { return trees().cbegin(); }
TokenStream::Trees::const_iterator TokenStream::end() const { return trees().cend(); }

// Debug rendering of a literal on its own: `Literal { lit: 1.5 }`, its control and format
// characters escaped as a message quotes them (shown_text).
std::string literal_debug(const Literal& lit);

// The text escaped as Rust's `{:?}` escapes a string (without the quotes). With
// `escape_single_quote`, each character is escaped as `char::escape_debug` escapes it,
// which also escapes `'` (the compiler's rendering of a doc comment).
std::string escape_debug(std::string_view text, bool escape_single_quote = false);

// The character is in Unicode's XID_Start / XID_Continue (identifier classification).
bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);

// `text` is a valid (non-raw) identifier or keyword: XID_Start or `_`, then XID_Continue.
// A lone `_` is not an identifier. A code point that these tables leave unassigned counts
// as either: a compiler that follows a later Unicode may have made an identifier of it.
bool is_identifier_text(std::string_view text);

}  // namespace quorvel
