/*
 * Checks how a C-style enum gets an ordinal expression for each enumerator, how hint strings are
 * built from these, and how an `as isize` cast in them is changed to another integer type.
 * make_enum turns short texts such as `B = 10` into enumerators and has
 * create_discriminant_mapping compute the ordinals. The results are mostly compared as rendered
 * text; spans get a test of their own. EnumeratorExprCache is tested last, as it applies the cast
 * change to a whole enum.
 */
#include "src/derive/data_models/c_style_enum.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "src/derive/data_models/enumerator_expr_cache.h"

namespace quorvel::derive {
namespace {

// Throws on text that does not lex, so that the failed result is not dereferenced below.
TokenStream lex(std::string_view text) {
  auto ts = lex_fragment(text);
  if (!ts.ok()) throw Panic("test input does not lex: " + std::string(text));
  return *ts;
}

// `A`, `B = 10` ...: one enumerator per element, a discriminant after `=`.
CStyleEnum make_enum(const std::vector<std::string>& variants) {
  std::vector<CStyleEnumerator> enumerators;
  for (const std::string& v : variants) {
    TokenStream ts = lex(v);
    CStyleEnumerator e{*ts[0].ident(), std::nullopt};
    // Three tokens are the name, `=` and a single token tree. A longer discriminant therefore has
    // to be put in parentheses, as in `A = (X as isize)`; otherwise it is left out.
    if (ts.size() == 3) e.discriminant = ts[2];
    enumerators.push_back(e);
  }
  return *CStyleEnum::create_discriminant_mapping(std::move(enumerators));
}

std::vector<std::string> texts(const std::vector<TokenStream>& streams) {
  std::vector<std::string> out;
  for (const auto& s : streams) out.push_back(s.to_string());
  return out;
}

TEST(CStyleEnum, OrdinalExpressionsAccumulateFromTheLastDiscriminant) {
  struct Case {
    std::vector<std::string> variants;
    std::vector<std::string> ords;
  };
  // Without a discriminant the first enumerator gets 0, and each later one adds `+ 1` to the
  // expression before it. In `A, B = 10, C, D` the count restarts at B, so D is `10 + 1 + 1`. The
  // sums are kept as tokens, which also works when the discriminant is not a plain number.
  const Case cases[] = {
      {{"A", "B", "C"}, {"0", "0 + 1", "0 + 1 + 1"}},
      {{"A", "B = 10", "C", "D"}, {"0", "10", "10 + 1", "10 + 1 + 1"}},
      {{"A = 5", "B"}, {"5", "5 + 1"}},
      {{"A = (X as isize)", "B"}, {"(X as isize)", "(X as isize) + 1"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    CStyleEnum e = make_enum(c.variants);
    EXPECT_EQ(texts(e.enumerator_ord_exprs()), c.ords);
    EXPECT_EQ(e.enumerator_names().size(), c.variants.size());
  }
}

TEST(CStyleEnum, HintStrings) {
  CStyleEnum abc = make_enum({"A", "B", "C"});
  // The names go into the format text and the ordinals follow as arguments, so the compiler of the
  // generated code does the sums. For an empty enum the format text is empty and no arguments
  // follow the comma.
  EXPECT_EQ(abc.to_int_hint().to_string(),
            R"(format ! ("A:{},B:{},C:{}" , 0 , 0 + 1 , 0 + 1 + 1))");
  EXPECT_EQ(abc.to_string_hint().to_string(), R"("A,B,C")");
  CStyleEnum none = make_enum({});
  EXPECT_EQ(none.to_int_hint().to_string(), R"(format ! ("" ,))");
  EXPECT_EQ(none.to_string_hint().to_string(), R"("")");
}

TEST(CStyleEnum, DiscriminantKeepsItsSpan) {
  Span at{7};
  CStyleEnumerator e{Ident::make("A", Span{3}), TokenTree(Literal::from_text("5", at))};
  EXPECT_EQ(e.discriminant_span(), at);
  CStyleEnumerator bare{Ident::make("B", Span{4}), std::nullopt};
  EXPECT_EQ(bare.discriminant_span(), Span{4});
  CStyleEnum mapped = *CStyleEnum::create_discriminant_mapping({e, bare});
  EXPECT_EQ(mapped.enumerator_ord_exprs()[0][0].span(), at);
  // The successor's `+ 1` is new: call site.
  EXPECT_EQ(mapped.enumerator_ord_exprs()[1][0].span(), at);
  EXPECT_TRUE(mapped.enumerator_ord_exprs()[1][1].span().is_call_site());
}

TEST(AdjustOrdExpr, OnlyAGroupEndingInAsIsizeIsRewritten) {
  struct Case {
    const char* ord;
    std::optional<std::string> adjusted;
  };
  // A group that is the whole expression loses its delimiters, as in `X as i32`; if tokens follow,
  // it keeps them, so that `+ 1` still applies to the cast result. `(isize)` has no `as` before
  // the type, and `r#isize` is a different identifier from `isize`, so neither is rewritten.
  const Case cases[] = {
      {"(X as isize)", "X as i32"},
      {"(X as isize) + 1", "(X as i32) + 1"},
      {"(X as isize) + 1 + 1", "(X as i32) + 1 + 1"},
      {"(a::B as isize)", "a :: B as i32"},
      {"{X as isize}", "X as i32"},
      {"[X as isize] + 1", "[X as i32] + 1"},
      {"(-1)", std::nullopt},
      {"(X as i64)", std::nullopt},
      {"(isize)", std::nullopt},
      {"(X as r#isize)", std::nullopt},
      {"X", std::nullopt},
      {"0 + 1", std::nullopt},
  };
  Ident i32 = Ident::make("i32");
  for (const Case& c : cases) {
    auto got = adjust_ord_expr(lex(c.ord), i32);
    // Both sides must agree on whether there is a rewrite before either value is read.
    ASSERT_EQ(got.has_value(), c.adjusted.has_value()) << c.ord;
    if (got) {
      EXPECT_EQ(got->to_string(), *c.adjusted) << c.ord;
    }
  }
}

TEST(AdjustOrdExpr, EmptyExpressionIsAnInternalFailure) {
  EXPECT_THROW(adjust_ord_expr(TokenStream(), Ident::make("i32")), Panic);
}

TEST(EnumeratorExprCache, FirstCallFillsLaterCallsReuse) {
  CStyleEnum e = make_enum({"A = (X as isize)", "B", "C = 3"});
  EnumeratorExprCache cache;
  auto first =
      cache.map_ord_exprs(Ident::make("u8"), e.enumerator_names(), e.enumerator_ord_exprs());
  // `3` holds no cast and comes back unchanged, while B's ordinal, which builds on that of A, has
  // its cast changed too.
  EXPECT_EQ(texts(first), (std::vector<std::string>{"X as u8", "(X as u8) + 1", "3"}));
  // The identifier of a later call plays no part.
  auto second =
      cache.map_ord_exprs(Ident::make("i64"), e.enumerator_names(), e.enumerator_ord_exprs());
  // The second call asks for `i64` and still gets the `u8` expressions. One cache must therefore
  // serve one enum and one target type.
  EXPECT_EQ(texts(second), texts(first));
  // The enum's own expressions stay as written.
  EXPECT_EQ(e.enumerator_ord_exprs()[0].to_string(), "(X as isize)");
}

}  // namespace
}  // namespace quorvel::derive
