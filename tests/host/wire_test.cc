/*
 * Tests the binary format in which a macro's input and output travel. Streams are encoded, decoded
 * and compared with their spans, while buffers written by hand pin down the byte layout and what
 * the decoder must refuse. An input buffer holds a byte for the macro, then the argument stream,
 * then the item stream; an output buffer starts with a status byte. A token is a tag followed by
 * its fields, and each stream closes with an END byte. Decoding returns a variant, so a bad buffer
 * comes back as a DecodeError with a message.
 */
#include "host/abi/wire.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::wire {
namespace {

TokenStream sample() {
  // A group's whole span is higher than the spans inside it (9 over 5 to 8), and its open, close
  // and whole spans differ. A field read from the wrong place, or spans numbered afresh in order,
  // would therefore show in the comparison.
  TokenStream inner{Ident::unchecked("a", false, Span{5}), Punct(':', Spacing::Joint, Span{6}),
                    Punct(':', Spacing::Alone, Span{7}), Literal::from_text("\"é\\n\"", Span{8})};
  TokenStream none{Ident::unchecked("x", false, Span{12})};
  return TokenStream{Ident::unchecked("match", true, Span{1}),
                     Ident::unchecked("_", false, Span{2}),
                     Group(Delimiter::Parenthesis, inner, Span{3}, Span{4}, Span{9}),
                     Group(Delimiter::None, none, Span{10}, Span{11}, Span{13}),
                     Group(Delimiter::Brace, {}, Span{0}),
                     Literal::from_text("1u8", Span{14})};
}

void expect_same_spans(const TokenStream& a, const TokenStream& b) {
  // This has to come first: the loop indexes `b` and dereferences its groups, which works only
  // once both streams are known to have the same shape.
  ASSERT_TRUE(a.same_tokens(b, /*with_spans=*/true));
  for (size_t i = 0; i < a.size(); ++i) {
    if (auto* g = a[i].group()) expect_same_spans(g->stream(), b[i].group()->stream());
  }
}

TEST(Wire, InputRoundTripKeepsEveryTokenAndSpan) {
  TokenStream args{Ident::unchecked("skip", false, Span{20})};
  auto decoded = decode_input(encode_input(6, args, sample()));
  ASSERT_TRUE(std::holds_alternative<MacroInput>(decoded))
      << std::get<DecodeError>(decoded).message;
  auto& in = std::get<MacroInput>(decoded);
  EXPECT_EQ(in.macro, 6);
  expect_same_spans(in.args, args);
  expect_same_spans(in.item, sample());
  // `match` is a keyword, so an identifier that lost its raw mark would mean something else.
  EXPECT_TRUE(in.item[0].ident()->is_raw());
  EXPECT_EQ(in.item[3].group()->delimiter(), Delimiter::None);
}

// `stream` in the wire format without its spans, as a host that numbers them writes it.
void put_without_spans(const TokenStream& stream, std::string& out) {
  // Only the spans are left out: a punct takes 3 bytes here (tag, character, spacing) against 7
  // with its four-byte span.
  for (const TokenTree& t : stream) {
    if (auto* g = t.group()) {
      put_u8(out, kGroup);
      put_u8(out, static_cast<uint8_t>(g->delimiter()));
      // The nested call ends with the group's own END, so none is written after it here.
      put_without_spans(g->stream(), out);
    } else if (auto* p = t.punct()) {
      put_u8(out, kPunct);
      put_u8(out, static_cast<uint8_t>(p->ch()));
      put_u8(out, p->is_joint() ? 1 : 0);
    } else if (auto* i = t.ident()) {
      put_u8(out, i->is_raw() ? kRawIdent : kIdent);
      put_text(out, i->name());
    } else {
      put_u8(out, kLiteral);
      put_text(out, t.literal()->text());
    }
  }
  // An empty stream consists of this byte alone.
  put_u8(out, kEnd);
}

// The trees with spans 1, 2, ... in order, a group's open, close and whole span first.
TokenStream numbered(const TokenStream& stream, uint32_t& next) {
  // The caller's counter is moved on, so a second call continues where the first one stopped.
  TokenStream out;
  for (const TokenTree& t : stream) {
    if (auto* g = t.group()) {
      Span open{next++}, close{next++}, whole{next++};
      out.push(Group(g->delimiter(), numbered(g->stream(), next), open, close, whole));
    } else {
      TokenTree copy = t;
      copy.set_span(Span{next++});
      out.push(copy);
    }
  }
  return out;
}

TEST(Wire, InputWithImplicitSpansNumbersThemInOrder) {
  TokenStream args{Ident::unchecked("skip", false, Span{})};
  std::string buf;
  // The flag shares a byte with the macro's number, and decoding has to take it off again; hence
  // the check below that `in.macro` is 6.
  put_u8(buf, 6 | kImplicitSpans);
  put_without_spans(args, buf);
  put_without_spans(sample(), buf);
  // The sample has spans of its own, and they must leave no trace in these bytes.
  EXPECT_EQ(encode_input_numbered(6, args, sample()), buf);
  auto decoded = decode_input(buf);
  ASSERT_TRUE(std::holds_alternative<MacroInput>(decoded))
      << std::get<DecodeError>(decoded).message;
  auto& in = std::get<MacroInput>(decoded);
  EXPECT_EQ(in.macro, 6);
  // One counter runs through both streams, arguments first. `skip` takes 1 and the item starts at
  // 2, so the order of the next two checks matters.
  uint32_t next = 1;
  expect_same_spans(in.args, numbered(args, next));
  expect_same_spans(in.item, numbered(sample(), next));
  EXPECT_EQ(in.item[2].group()->span_open(), Span{4});  // after `skip`, `match`, `_`
  // The group itself took 4, 5 and 6.
  EXPECT_EQ(in.item[2].group()->stream()[0].span(), Span{7});
}

TEST(Wire, OutputRoundTrip) {
  auto ok = decode_output(encode_ok(sample()));
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(ok));
  EXPECT_EQ(std::get<MacroOutput>(ok).status, kOk);
  expect_same_spans(std::get<MacroOutput>(ok).tokens, sample());

  // A panic answer carries a message in place of tokens, and the line break in it must survive.
  auto panic = decode_output(encode_panic("line one\nline two"));
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(panic));
  EXPECT_EQ(std::get<MacroOutput>(panic).status, kPanic);
  EXPECT_EQ(std::get<MacroOutput>(panic).message, "line one\nline two");
}

TEST(Wire, MixedSiteSpansTravelAsTheHighBitOverTheirLocation) {
  // `local` has no location besides the call site, so its id is the bare bit, 0x80000000;
  // `at_user` becomes 0x80000003.
  Span local = Span::mixed_site();
  Span at_user = Span::mixed_site_at(Span{3});
  TokenStream out{Ident::make("storage", local), Ident::make("instance", at_user),
                  Group(Delimiter::Parenthesis, {}, at_user, local, Span{3})};
  std::string buf = encode_ok(out);
  // The identifier's tag, then its span id: little-endian, bit 31 over the location.
  EXPECT_EQ(buf.substr(1, 5), std::string("\x01\x00\x00\x00\x80", 5));
  // The first identifier fills 16 bytes after the status byte: 1 for the tag, 4 for the span, 4
  // for the length and 7 for `storage`. The second therefore starts at 17. The expected strings
  // are given their length because they contain NUL bytes.
  EXPECT_EQ(buf.substr(17, 5), std::string("\x01\x03\x00\x00\x80", 5));
  auto decoded = decode_output(buf);
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(decoded));
  const TokenStream& back = std::get<MacroOutput>(decoded).tokens;
  expect_same_spans(back, out);
  EXPECT_TRUE(back[0].span().is_mixed_site());
  EXPECT_TRUE(back[0].span().location().is_call_site());
  EXPECT_EQ(back[1].span().location(), Span{3});
  // Open and close were given different spans, so a decoder that swapped them would be caught
  // here.
  EXPECT_EQ(back[2].group()->span_open(), at_user);
  EXPECT_EQ(back[2].group()->span_close(), local);
}

TEST(Wire, DeepNestingNeedsNoRecursion) {
  TokenStream ts;
  for (int i = 0; i < 100000; ++i) ts = TokenStream{Group(Delimiter::Bracket, std::move(ts))};
  std::string buf = encode_input(0, {}, ts);
  auto decoded = decode_input(buf);
  ASSERT_TRUE(std::holds_alternative<MacroInput>(decoded));
  // One `[` and one `]` for each level, with no spaces between them.
  EXPECT_EQ(std::get<MacroInput>(decoded).item.to_string().size(), 200000u);
  // The same depth left open must be refused, and torn down, just as well.
  buf.resize(buf.size() - 50000);
  // The full buffer ends in 100 001 END bytes, one for each group and one for the item. Cutting 50
  // 000 leaves 50 001, which close that many groups, so 49 999 groups are still open when the
  // bytes run out.
  EXPECT_TRUE(std::holds_alternative<DecodeError>(decode_input(buf)));
}

TEST(Wire, EveryTruncationIsRefused) {
  std::string buf = encode_input(1, {Ident::unchecked("k", false, Span{1})}, sample());
  // A valid buffer stops exactly at the item's END, so no shorter prefix is complete, down to the
  // empty one. The full length is left out because it decodes.
  for (size_t len = 0; len < buf.size(); ++len) {
    auto decoded = decode_input(std::string_view(buf).substr(0, len));
    ASSERT_TRUE(std::holds_alternative<DecodeError>(decoded)) << "length " << len;
  }
}

// Made by shifts and not with the encoder's helpers, so the malformed buffers do not depend on the
// encoder. The lowest byte comes first: 1000 is E8 03 00 00. The braces make a string of exactly
// four characters, zeros included.
std::string u32(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}
// The length counts bytes, not characters, so the three bytes of the surrogate case get length 3.
std::string text(std::string_view t) {
  return u32(static_cast<uint32_t>(t.size())) + std::string(t);
}
// Made from a count because the literal "\0" would convert to an empty string.
const std::string kEmpty(1, '\0');  // an empty stream: END only

TEST(Wire, MalformedBuffersAreRefusedWithAMessage) {
  struct Case {
    const char* name;
    std::string item;  // the item stream; the input is macro 0, empty arguments, then this
    // Looked for inside the decoder's message, so a case may leave out the byte position.
    const char* message;
  };
  // The tag, delimiter 0 and three spans of a group, without its END. In the case that uses it,
  // the single END behind the identifier closes the group and leaves none for the item.
  const std::string g = std::string("\x05\x00", 2) + u32(1) + u32(2) + u32(3);
  // Positions count from the start of the buffer: the macro is byte 0, the arguments' END byte 1
  // and the item's first tag byte 2. An identifier's text then starts at byte 11, after the tag,
  // four bytes of span and four of length.
  const Case cases[] = {
      {"unknown tag", "\x09", "tag 9 is unknown at byte 2"},
      {"identifier not UTF-8", "\x01" + u32(1) + text("a\xff") + kEmpty,
       "identifier is not valid UTF-8 at byte 11"},
      {"overlong UTF-8", "\x04" + u32(1) + text("\xc0\xaf") + kEmpty, "literal is not valid UTF-8"},
      {"surrogate", "\x04" + u32(1) + text("\xed\xa0\x80") + kEmpty, "literal is not valid UTF-8"},
      {"length past the end", "\x04" + u32(1) + u32(1000) + "ab",
       "literal length 1000 runs past the end"},
      {"not an identifier", "\x01" + u32(1) + text("1a") + kEmpty, "`1a` is not an identifier"},
      {"empty identifier", "\x01" + u32(1) + text("") + kEmpty, "`` is not an identifier"},
      {"raw self", "\x02" + u32(1) + text("self") + kEmpty, "`r#self` is not an identifier"},
      {"punct char", "\x03" + u32(1) + "a" + std::string(1, '\0') + kEmpty,
       "byte 97 is not a punctuation character"},
      {"spacing", "\x03" + u32(1) + "+" + "\x02" + kEmpty, "spacing 2 is neither alone nor joint"},
      {"empty literal", "\x04" + u32(1) + text("") + kEmpty, "empty literal"},
      {"identifier as literal", "\x04" + u32(1) + text("abc") + kEmpty, "`abc` is not a literal"},
      {"two literals", "\x04" + u32(1) + text("1 2") + kEmpty, "`1 2` is not a literal"},
      {"open string", "\x04" + u32(1) + text("\"ab") + kEmpty, "`\"ab` is not a literal"},
      {"two strings", "\x04" + u32(1) + text("\"a\"\"b\"") + kEmpty,
       "`\"a\"\"b\"` is not a literal"},
      {"escaped closing quote", "\x04" + u32(1) + text("\"a\\\"") + kEmpty,
       "`\"a\\\"` is not a literal"},
      {"string then number", "\x04" + u32(1) + text("\"a\"1") + kEmpty,
       "`\"a\"1` is not a literal"},
      {"lone minus", "\x04" + u32(1) + text("-") + kEmpty, "`-` is not a literal"},
      // Refused text is quoted with its control and format characters escaped.
      {"identifier with NUL", "\x01" + u32(1) + text(std::string("a\0b", 3)) + kEmpty,
       "`a\\u{0}b` is not an identifier"},
      {"identifier with byte order mark", "\x01" + u32(1) + text("a\xEF\xBB\xBF") + kEmpty,
       "`a\\u{feff}` is not an identifier"},
      {"literal with control characters", "\x04" + u32(1) + text("1\x01\t\x7f\r\n") + kEmpty,
       "`1\\u{1}\\t\\u{7f}\\r\\n` is not a literal"},
      {"literal with a printable letter", "\x04" + u32(1) + text("\"\xC3\xA9") + kEmpty,
       "`\"\xC3\xA9` is not a literal"},
      {"delimiter", std::string("\x05\x07", 2) + u32(0) + u32(0) + u32(0) + kEmpty + kEmpty,
       "delimiter 7 is unknown"},
      {"group left open", g + "\x01" + u32(1) + text("a") + kEmpty, "buffer ends early"},
      {"trailing bytes", kEmpty + "x", "unexpected bytes after the end"},
  };
  for (const Case& c : cases) {
    std::string buf = std::string(1, '\0') + kEmpty + c.item;
    auto decoded = decode_input(buf);
    ASSERT_TRUE(std::holds_alternative<DecodeError>(decoded)) << c.name;
    EXPECT_NE(std::get<DecodeError>(decoded).message.find(c.message), std::string::npos)
        << c.name << ": " << std::get<DecodeError>(decoded).message;
  }
}

TEST(Wire, LiteralsOfEveryFormAreAccepted) {
  // Each text must be one whole literal, but a leading minus and a suffix may belong to it:
  // `-1i64` passes here, while a lone `-` and `1 2` are refused above.
  for (const char* lit :
       {"1", "0123", "-7", "\"\"", "\"a b\"", "\"a\"x", "-1i64", "-0.5", "1.5e3f64", "0x_FFu8",
        "'a'", "b'\\n'", "\"é\"", "r#\"q\"#", "b\"x\"", "c\"x\"", "cr\"x\"",
        // continued over CR CR LF, after the file's CRLF became LF
        "\"a\\\n\r\nb\""}) {
    auto decoded = decode_input(encode_input(0, {}, {Literal::from_text(lit)}));
    EXPECT_TRUE(std::holds_alternative<MacroInput>(decoded))
        << lit << ": " << std::get<DecodeError>(decoded).message;
  }
}

TEST(Wire, EveryIdentifierTheCompilerMakesIsAccepted) {
  // `$crate` from a `macro_rules!` body; letters of Unicode 16 (U+1C89, U+1E5D0) and 17
  // (U+11DB0); a code point no Unicode has assigned yet, which a later one may make a letter.
  for (const char* name : {"$crate", "_", "\xE1\xB2\x89", "x\xF0\x9E\x97\x90", "\xF0\x91\xB6\xB0",
                           "\xCD\xB8", "a\xE2\x80\x8D"}) {
    // Names go in through unchecked() so that the decoder is what judges them.
    auto decoded = decode_input(encode_input(0, {}, {Ident::unchecked(name, false, Span{1})}));
    EXPECT_TRUE(std::holds_alternative<MacroInput>(decoded))
        << name << ": " << std::get<DecodeError>(decoded).message;
  }
  for (const char* name : {"$crate", "$x", "a\xEF\xBB\xBF", "\x01"}) {
    // The loop above accepts `$crate` as a plain identifier; what is refused here is its raw form.
    // Going through string_view compares the text and not the pointers.
    bool raw = std::string_view(name) == "$crate";
    auto decoded = decode_input(encode_input(0, {}, {Ident::unchecked(name, raw, Span{1})}));
    EXPECT_TRUE(std::holds_alternative<DecodeError>(decoded)) << name;
  }
}

TEST(Wire, MalformedOutputIsRefused) {
  // An output needs at least its status byte, so the empty buffer is refused. The last of the
  // three gives 5 as a length with only two bytes behind it.
  EXPECT_TRUE(std::holds_alternative<DecodeError>(decode_output("")));
  EXPECT_TRUE(std::holds_alternative<DecodeError>(decode_output("\x07")));
  EXPECT_TRUE(std::holds_alternative<DecodeError>(decode_output("\x01" + u32(5) + "ab")));
}

}  // namespace
}  // namespace quorvel::wire
