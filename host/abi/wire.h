#pragma once

// The wire format between a host (the compiler plug-in) and the core: one contiguous
// byte buffer each way. All integers are little-endian u32 unless marked u8.
//
//   input   = u8 macro, stream arguments, stream item
//             The macro byte's low 7 bits are the index in the macro table. With its high
//             bit set (kImplicitSpans) the input leaves every span out: the n-th span that
//             the trees carry, counted in order (a group's open, close and whole span before
//             its trees), is id n. A host that numbers its spans so writes less.
//   stream  = tree* END
//   tree    = IDENT     span text           an identifier, `r#` not included
//           | RAW_IDENT span text           a raw identifier, `r#` not included
//           | PUNCT     span u8 char u8 spacing (0 alone, 1 joint)
//           | LITERAL   span text           the literal's source text
//           | GROUP     u8 delimiter (0 parenthesis, 1 brace, 2 bracket, 3 none)
//                       span open, span close, span whole, tree* END
//   text    = u32 length, that many bytes of UTF-8
//   span    = u32 id: bit 31 set marks a mixed-site span, the other bits are an index into
//             the host's span table, 0 for the macro call site. So 0 is the call site, n the
//             host's span n, 1 << 31 the mixed-site span (`Span::mixed_site()`), and
//             (1 << 31) | n the mixed-site span located at span n
//             (`Span::mixed_site().located_at(n)`). Hosts hand in ids below 1 << 31.
//   output  = u8 OK stream | u8 PANIC text
//
// Tags: END 0, IDENT 1, RAW_IDENT 2, PUNCT 3, LITERAL 4, GROUP 5. Output spans are ids the
// host handed in, or 0. Decoding is iterative (nesting depth costs heap, not stack) and
// refuses a malformed buffer with a message; nothing in a buffer can make it crash.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/tokens/token.h"

namespace quorvel::wire {

enum Tag : uint8_t { kEnd = 0, kIdent = 1, kRawIdent = 2, kPunct = 3, kLiteral = 4, kGroup = 5 };
enum Status : uint8_t { kOk = 0, kPanic = 1 };
constexpr uint8_t kImplicitSpans = 0x80;  // in the input's macro byte

struct MacroInput {
  uint8_t macro = 0;  // the index, without kImplicitSpans
  TokenStream args;
  TokenStream item;
  // What the decoder read, for the index of the input's trees to take its room at once:
  // the trees, and the span ids it numbered (0 when the input writes its spans).
  size_t trees = 0;
  uint32_t numbered_spans = 0;
};

struct MacroOutput {
  Status status = kOk;
  TokenStream tokens;   // kOk
  std::string message;  // kPanic
};

// An answer for the host: bytes from malloc, which the host gives back to quorvel_free
// (std::free). An answer written into one goes to the host as it is, without a copy.
class HostBuffer {
 public:
  HostBuffer() = default;
  // Takes `data` (from malloc) with `size` bytes written.
  HostBuffer(char* data, size_t size) : data_(data), size_(size) {}
  // A copy of `bytes`; empty, without data, when malloc fails.
  static HostBuffer copy_of(std::string_view bytes);
  HostBuffer(HostBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  HostBuffer& operator=(HostBuffer&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~HostBuffer() { std::free(data_); }

  const char* data() const { return data_; }
  size_t size() const { return size_; }
  std::string_view view() const { return {data_, size_}; }
  // The bytes, which the caller frees from now on.
  char* release() {
    size_ = 0;
    return std::exchange(data_, nullptr);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

// A refused buffer: what is wrong and at which byte offset.
struct DecodeError {
  std::string message;
};

// Pieces of the encoding, shared with the plan (host/abi/plan.h). Inline: the encoders call
// them for every token.
inline void store_u32(char* at, uint32_t v) {  // little-endian
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &v, 4);  // one store, where -O1 keeps a loop over the bytes as it is
  } else {
    for (int k = 0; k < 4; ++k) at[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  }
}
inline uint32_t load_u32(const char* at) {  // little-endian
  uint32_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, at, 4);
  } else {
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(at[k]);
  }
  return v;
}
inline void put_u8(std::string& out, uint8_t v) { out += static_cast<char>(v); }
inline void put_u32(std::string& out, uint32_t v) {
  char b[4];
  store_u32(b, v);
  out.append(b, 4);
}
inline void put_text(std::string& out, std::string_view text) {
  put_u32(out, static_cast<uint32_t>(text.size()));
  out.append(text);
}
void encode_leaf(const TokenTree& leaf, std::string& out);  // an identifier, punct or literal

// Appends the encoding of `stream` (its trees and the closing END) to `out`; without
// `with_spans` no span id is written, as in an input with kImplicitSpans.
void encode_stream(const TokenStream& stream, std::string& out, bool with_spans = true);

// A string literal of printable ASCII without `"` or `\` between its quotes: its text is its
// value in quotes, and the lexer reads it as exactly this one token.
bool is_plain_string_literal(std::string_view text);

std::string encode_input(uint8_t macro, const TokenStream& args, const TokenStream& item);
// The input as the compiler plug-in writes it: kImplicitSpans set and no span written, so that
// the decoder numbers the spans 1, 2, ... in order.
std::string encode_input_numbered(uint8_t macro, const TokenStream& args, const TokenStream& item);
std::string encode_ok(const TokenStream& tokens);
std::string encode_panic(std::string_view message);

// The whole buffer must be consumed: trailing bytes are refused too.
std::variant<MacroInput, DecodeError> decode_input(std::string_view buffer);
std::variant<MacroOutput, DecodeError> decode_output(std::string_view buffer);

}  // namespace quorvel::wire
