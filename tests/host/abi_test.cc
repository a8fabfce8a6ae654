/*
 * Drives the C entry point quorvel_run with encoded buffers and checks the status, message and
 * tokens that come back. Most tests go through `call`, which also checks that the returned status
 * equals the one encoded in the output.
 */
#include "host/abi/abi.h"

#include <gtest/gtest.h>

#include <string>

#include "host/abi/wire.h"
#include "src/lib.h"

namespace quorvel {
namespace {

wire::MacroOutput call(const std::string& in) {
  uint8_t* out = nullptr;
  size_t len = 0;
  int32_t status = quorvel_run(reinterpret_cast<const uint8_t*>(in.data()), in.size(), &out, &len);
  EXPECT_NE(out, nullptr);
  auto decoded = wire::decode_output(std::string_view(reinterpret_cast<char*>(out), len));
  // The buffer is decoded before it is freed, and `decoded` is still read afterwards, so it must
  // hold no view into the buffer.
  quorvel_free(out, len);
  EXPECT_TRUE(std::holds_alternative<wire::MacroOutput>(decoded));
  auto result = std::get<wire::MacroOutput>(std::move(decoded));
  EXPECT_EQ(status, result.status);
  return result;
}

TEST(Abi, MalformedInputComesBackAsAPanicMessage) {
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  auto out = call(std::string("\x00\x09", 2));
  EXPECT_EQ(out.status, wire::kPanic);
  EXPECT_EQ(out.message, "malformed macro input: tag 9 is unknown at byte 1");
  EXPECT_EQ(call("").message, "malformed macro input: buffer ends early at byte 0");
}

TEST(Abi, NullInputIsAnEmptyBuffer) {
  uint8_t* out = nullptr;
  size_t len = 0;
  // The length 10 must be ignored when the pointer is null.
  EXPECT_EQ(quorvel_run(nullptr, 10, &out, &len), QUORVEL_STATUS_PANIC);
  quorvel_free(out, len);
}

TEST(Abi, UnknownMacroIndexPanics) {
  auto out = call(wire::encode_input(9, {}, {Ident::make("struct"), Ident::make("S")}));
  EXPECT_EQ(out.status, wire::kPanic);
  EXPECT_EQ(out.message, "malformed macro input: macro index 9 is unknown");
}

TEST(Abi, AMacroCallAnswersWithTheFrontEndsTokensAndSpans) {
  // `#[verev_dyn(x)]` on a function, which it rejects with a compile error.
  TokenStream args{Ident::make("x", Span{1})};
  // Each token has its own span number, so a lost or swapped span fails the comparison below. The
  // compile error arrives as tokens under kOk, not as a panic.
  TokenStream item{Ident::make("fn", Span{2}), Ident::make("f", Span{3}),
                   Group(Delimiter::Parenthesis, {}, Span{4}),
                   Group(Delimiter::Brace, {}, Span{5})};
  auto out = call(wire::encode_input(2, args, item));
  ASSERT_EQ(out.status, wire::kOk);
  TokenStream direct = lib::run_macro(lib::MacroId::VerevDyn, args, item);
  EXPECT_TRUE(out.tokens.same_tokens(direct, /*with_spans=*/true)) << out.tokens.to_string();
  EXPECT_FALSE(out.tokens.empty());
}

}  // namespace
}  // namespace quorvel
