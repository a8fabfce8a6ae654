#include "src/util/signatures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using testing::Source;

parse::Type type_of(std::string_view text) {
  Result<TokenStream> ts = lex_fragment(text);
  EXPECT_TRUE(ts);
  return parse::Type(*ts);
}

TEST(Signature, ReduceToSignatureKeepsOnlyTheSignature) {
  Source s("#[func] #[cfg(x)] pub const unsafe fn f<T>(&self, a: T) -> i32 where T: Copy { 1 }");
  parse::Item item = s.item();
  const parse::Function& f = *item.as_function();
  parse::Function reduced = reduce_to_signature(f);
  EXPECT_EQ(reduced.to_tokens().to_string(),
            "const unsafe fn f < T > (& self , a : T) -> i32 where T : Copy");
  EXPECT_EQ(f.attributes.size(), 2u) << "the input is not changed";
  EXPECT_TRUE(f.body);

  Source decl("fn g();");
  EXPECT_EQ(reduce_to_signature(*decl.item().as_function()).to_tokens().to_string(), "fn g ()");
}

TEST(Signature, ParseSignatureOfGeneratedText) {
  Result<TokenStream> ts = lex_fragment("pub fn get_speed(&self) -> f32");
  ASSERT_TRUE(ts);
  parse::Function f = parse_signature(*ts);
  EXPECT_EQ(f.to_tokens().to_string(), "fn get_speed (& self) -> f32");
  EXPECT_EQ(f.name().to_string(), "get_speed");

  Result<TokenStream> bad = lex_fragment("struct S");
  ASSERT_TRUE(bad);
  EXPECT_NE(testing::panic_message([&] { parse_signature(*bad); }), "(no panic)");
}

TEST(Signature, TupleTypeHasTheReturnTypeFirstAndAlwaysItsComma) {
  Result<TokenStream> unit = lex_fragment("()");
  ASSERT_TRUE(unit);
  Result<TokenStream> want_unit = lex_fragment("((),)");
  EXPECT_TRUE(make_signature_tuple_type(*unit, {}).same_tokens(*want_unit, false))
      << make_signature_tuple_type(*unit, {}).to_string();

  Result<TokenStream> ret = lex_fragment("bool");
  TokenStream two = make_signature_tuple_type(*ret, {type_of("i32"), type_of("Vec<f64>")});
  Result<TokenStream> want_two = lex_fragment("(bool, i32, Vec<f64>)");
  EXPECT_TRUE(two.same_tokens(*want_two, false)) << two.to_string();
}

}  // namespace
}  // namespace quorvel::util
