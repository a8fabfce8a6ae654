#include "host/abi/wire.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/lex/utf8.h"
#include "platform/tokens/escape.h"
#include "platform/tokens/walk.h"

namespace quorvel::wire {

// ---- encoding ----------------------------------------------------------------------------

static uint8_t delimiter_code(Delimiter d) { return static_cast<uint8_t>(d); }

namespace {

// A tag, a span unless the spans are implicit, and a text: the fixed part goes in with one
// append.
void put_tagged_text(std::string& out, uint8_t tag, bool with_span, Span span,
                     std::string_view text) {
  char head[9];
  size_t n = 0;
  head[n++] = static_cast<char>(tag);
  if (with_span) {
    store_u32(head + n, span.id);
    n += 4;
  }
  store_u32(head + n, static_cast<uint32_t>(text.size()));
  n += 4;
  out.append(head, n);
  out.append(text);
}

void encode_leaf_with(const TokenTree& t, std::string& out, bool with_span) {
  if (auto* i = t.ident()) {
    put_tagged_text(out, i->is_raw() ? kRawIdent : kIdent, with_span, i->span(), i->name());
  } else if (auto* p = t.punct()) {
    char bytes[7];
    size_t n = 0;
    bytes[n++] = static_cast<char>(kPunct);
    if (with_span) {
      store_u32(bytes + n, p->span().id);
      n += 4;
    }
    bytes[n++] = p->ch();
    bytes[n++] = p->is_joint() ? 1 : 0;
    out.append(bytes, n);
  } else if (auto* l = t.literal()) {
    put_tagged_text(out, kLiteral, with_span, l->span(), l->text());
  }
}

}  // namespace

void encode_leaf(const TokenTree& t, std::string& out) { encode_leaf_with(t, out, true); }

HostBuffer HostBuffer::copy_of(std::string_view bytes) {
  auto* data = static_cast<char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (!data) return HostBuffer();
  std::memcpy(data, bytes.data(), bytes.size());
  return HostBuffer(data, bytes.size());
}

bool is_plain_string_literal(std::string_view t) {
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  for (char c : t.substr(1, t.size() - 2)) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

namespace {

// ---- decoding ----------------------------------------------------------------------------

bool is_punct_char(uint8_t c) {
  // strchr also finds the terminating zero, so byte 0 has to be ruled out first.
  return c != 0 && std::strchr("=<>!~+-*/%^&|@.,;:#$?'", c) != nullptr;
}

// Decimal digits alone, or a string of printable ASCII without quote or backslash between
// its quotes: a literal that the lexer reads as exactly this one token, without lexing.
bool is_plain_literal(std::string_view t) {
  if (t.empty()) return false;
  if (t[0] >= '0' && t[0] <= '9') {
    for (char c : t) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  }
  return is_plain_string_literal(t);
}

// The text of one literal as the compiler writes it: what the lexer reads as exactly one
// literal token, optionally after a `-` (a negative number made by a macro).
bool is_literal_text(std::string_view t) {
  std::string_view body = t;
  if (body.size() > 1 && body[0] == '-' && body[1] >= '0' && body[1] <= '9') body.remove_prefix(1);
  if (is_plain_literal(body)) return true;
  auto lexed = lex_fragment(body);
  return lexed.ok() && lexed->size() == 1 && (*lexed)[0].literal() &&
         (*lexed)[0].literal()->text() == body;
}

class Reader {
 public:
  explicit Reader(std::string_view buf) : buf_(buf) {}

  // From now on spans are not read but numbered 1, 2, ... in order.
  void number_spans() { implicit_spans_ = true; }

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool at_end() const { return pos_ == buf_.size(); }
  size_t pos() const { return pos_; }

  void fail(std::string message, size_t at) {
    // Only the first failure is kept, as later ones would merely follow from it. The offset suffix
    // also keeps the message from being empty, which is what `failed()` tests.
    if (error_.empty()) error_ = message + " at byte " + std::to_string(at);
  }

  uint8_t u8() {
    if (failed()) return 0;
    if (buf_.size() - pos_ < 1) {
      fail("buffer ends early", pos_);
      return 0;
    }
    return static_cast<uint8_t>(buf_[pos_++]);
  }

  uint32_t u32() {
    if (failed()) return 0;
    if (buf_.size() - pos_ < 4) {
      fail("buffer ends early", pos_);
      return 0;
    }
    uint32_t v = load_u32(buf_.data() + pos_);
    pos_ += 4;
    return v;
  }

  // The result is a view into the input buffer, not a copy. A length error is reported at the
  // length field, a UTF-8 error at the first text byte, four bytes later. In the UTF-8 case the
  // text is still returned, so callers must check `failed()` before using it.
  std::string_view text(const char* what) {
    size_t at = pos_;
    uint32_t len = u32();
    if (failed()) return {};
    if (buf_.size() - pos_ < len) {
      fail(std::string(what) + " length " + std::to_string(len) + " runs past the end", at);
      return {};
    }
    std::string_view t = buf_.substr(pos_, len);
    pos_ += len;
    if (find_invalid_utf8(t) != std::string_view::npos)
      fail(std::string(what) + " is not valid UTF-8", at + 4);
    return t;
  }

  Span span() {
    if (!implicit_spans_) return Span{u32()};
    if (next_span_ + 1 >= Span::kMixedSiteBit) {
      fail("the input carries more spans than ids can number", pos_);
      return Span{};
    }
    return Span{++next_span_};
  }

  // One stream up to and including its END, with every nested group. The trees of the open
  // groups wait in one vector; a group that ends takes its own in a vector of their number.
  TokenStream stream() {
    struct Frame {
      size_t start;  // of the group's trees in `trees`
      Delimiter delimiter;
      Span open, close, whole;
    };
    std::vector<Frame> stack;
    std::vector<TokenTree>& trees = waiting_;
    trees.clear();
    // Room for the trees the rest of the buffer is likely to hold (a tree takes 6 bytes or
    // so), kept for the next stream: moving the trees to a larger vector again and again
    // costs more than reading them.
    if (trees.capacity() == 0) {
      trees.reserve(std::min<size_t>((buf_.size() - pos_) / 8, size_t{1} << 16));
    }
    auto take = [this, &trees](size_t start) {
      trees_read_ += trees.size() - start;
      TokenStream::Trees own(std::make_move_iterator(trees.begin() + static_cast<ptrdiff_t>(start)),
                             std::make_move_iterator(trees.end()));
      trees.erase(trees.begin() + static_cast<ptrdiff_t>(start), trees.end());
      return TokenStream(std::move(own));
    };
    while (!failed()) {
      size_t at = pos_;
      uint8_t tag = u8();
      if (failed()) break;
      switch (tag) {
        case kEnd: {
          if (stack.empty()) return take(0);
          Frame f = stack.back();
          stack.pop_back();
          TokenStream inner = take(f.start);
          trees.push_back(Group(f.delimiter, std::move(inner), f.open, f.close, f.whole));
          break;
        }
        case kIdent:
        case kRawIdent: {
          Span span = this->span();
          std::string_view name = text("identifier");
          if (failed()) break;
          bool raw = tag == kRawIdent;
          // The compiler also hands over `$crate` from a `macro_rules!` body.
          bool valid = is_identifier_text(name) || (!raw && (name == "_" || name == "$crate"));
          if (raw && (name == "crate" || name == "self" || name == "super" || name == "Self"))
            valid = false;
          if (!valid) {
            fail("`" + std::string(raw ? "r#" : "") + shown_text(name) + "` is not an identifier",
                 at);
            break;
          }
          trees.push_back(Ident::unchecked(name, raw, span));
          break;
        }
        case kPunct: {
          Span span = this->span();
          uint8_t ch = u8();
          uint8_t spacing = u8();
          if (failed()) break;
          if (!is_punct_char(ch)) {
            fail("byte " + std::to_string(ch) + " is not a punctuation character", at);
          } else if (spacing > 1) {
            fail("spacing " + std::to_string(spacing) + " is neither alone nor joint", at);
          } else {
            trees.push_back(
                Punct(static_cast<char>(ch), spacing ? Spacing::Joint : Spacing::Alone, span));
          }
          break;
        }
        case kLiteral: {
          Span span = this->span();
          std::string_view t = text("literal");
          if (failed()) break;
          if (t.empty()) {
            fail("empty literal", at);
            break;
          }
          if (!is_literal_text(t)) {
            fail("`" + shown_text(t) + "` is not a literal", at);
            break;
          }
          trees.push_back(Literal::from_text(t, span));
          break;
        }
        case kGroup: {
          uint8_t d = u8();
          Span open = span();
          Span close = span();
          Span whole = span();
          if (failed()) break;
          if (d > 3) {
            fail("delimiter " + std::to_string(d) + " is unknown", at);
            break;
          }
          stack.push_back({trees.size(), static_cast<Delimiter>(d), open, close, whole});
          break;
        }
        default:
          fail("tag " + std::to_string(tag) + " is unknown", at);
      }
    }
    // What was built goes with the waiting trees: each group's stream tears itself down
    // without recursion or allocation.
    return TokenStream();
  }

  void expect_end() {
    if (!failed() && !at_end()) fail("unexpected bytes after the end", pos_);
  }

  size_t trees_read() const { return trees_read_; }
  uint32_t numbered_spans() const { return next_span_; }

 private:
  std::string_view buf_;
  size_t pos_ = 0;
  std::string error_;
  bool implicit_spans_ = false;
  uint32_t next_span_ = 0;
  size_t trees_read_ = 0;
  std::vector<TokenTree> waiting_;  // the trees of the groups still open
};

}  // namespace

void encode_stream(const TokenStream& stream, std::string& out, bool with_spans) {
  auto enter = [&](const TokenTree& t) {
    if (auto* g = t.group()) {
      put_u8(out, kGroup);
      put_u8(out, delimiter_code(g->delimiter()));
      if (with_spans) {
        put_u32(out, g->span_open().id);
        put_u32(out, g->span_close().id);
        put_u32(out, g->span().id);
      }
    } else {
      encode_leaf_with(t, out, with_spans);
    }
  };
  walk_trees(stream, enter, [&](const Group*) { put_u8(out, kEnd); });
}

// No lengths are needed between the parts, as each stream ends with its own END. `decode_input`
// reads them in this same order.
std::string encode_input(uint8_t macro, const TokenStream& args, const TokenStream& item) {
  std::string out;
  put_u8(out, macro);
  encode_stream(args, out);
  encode_stream(item, out);
  return out;
}

std::string encode_input_numbered(uint8_t macro, const TokenStream& args, const TokenStream& item) {
  std::string out;
  put_u8(out, macro | kImplicitSpans);
  encode_stream(args, out, /*with_spans=*/false);
  encode_stream(item, out, /*with_spans=*/false);
  return out;
}

std::string encode_ok(const TokenStream& tokens) {
  std::string out;
  put_u8(out, kOk);
  encode_stream(tokens, out);
  return out;
}

std::string encode_panic(std::string_view message) {
  std::string out;
  put_u8(out, kPanic);
  put_text(out, message);
  return out;
}

std::variant<MacroInput, DecodeError> decode_input(std::string_view buffer) {
  Reader r(buffer);
  MacroInput in;
  uint8_t macro = r.u8();
  in.macro = static_cast<uint8_t>(macro & ~kImplicitSpans);
  if (macro & kImplicitSpans) r.number_spans();
  in.args = r.stream();
  in.item = r.stream();
  r.expect_end();
  if (r.failed()) return DecodeError{r.error()};
  in.trees = r.trees_read();
  in.numbered_spans = r.numbered_spans();
  return in;
}

std::variant<MacroOutput, DecodeError> decode_output(std::string_view buffer) {
  Reader r(buffer);
  MacroOutput out;
  size_t at = r.pos();
  uint8_t status = r.u8();
  // A failed status read also returns 0, which equals `kOk`. An empty buffer therefore takes this
  // branch, `stream()` returns at once, and the error is reported by the `failed()` check at the
  // end.
  if (status == kOk) {
    out.tokens = r.stream();
  } else if (status == kPanic) {
    out.status = kPanic;
    out.message = std::string(r.text("panic message"));
  } else if (!r.failed()) {
    r.fail("status " + std::to_string(status) + " is unknown", at);
  }
  r.expect_end();
  if (r.failed()) return DecodeError{r.error()};
  return out;
}

}  // namespace quorvel::wire
