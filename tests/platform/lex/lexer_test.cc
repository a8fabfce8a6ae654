#include "platform/lex/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quorvel {
namespace {

TokenStream lex_ok(std::string_view text, SourceMap& spans) {
  auto r = lex(text, spans);
  if (auto* e = std::get_if<LexError>(&r)) {
    ADD_FAILURE() << "lex error: " << e->message << " at " << e->pos.line << ":" << e->pos.col;
    return {};
  }
  return std::get<TokenStream>(r);
}

TEST(Lexer, RendersTokensWithSpacingAndGroups) {
  SourceMap spans;
  TokenStream ts = lex_ok("fn f<'a>(x: &'a str) -> Vec<u8> { x::y += 1; }", spans);
  EXPECT_EQ(ts.to_string(), "fn f < 'a > (x : & 'a str) -> Vec < u8 > {x :: y += 1 ;}");
}

TEST(Lexer, GroupsCarryOpenAndClosePositions) {
  SourceMap spans;
  TokenStream ts = lex_ok("a\n  (b\n )", spans);
  ASSERT_EQ(ts.size(), 2u);
  const Group* g = ts[1].group();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(spans.pos(g->span_open()), (SourcePos{2, 3}));
  EXPECT_EQ(spans.pos(g->span_close()), (SourcePos{3, 2}));
  EXPECT_EQ(spans.pos(g->span()), (SourcePos{2, 3}));
  EXPECT_EQ(spans.pos(g->stream()[0].span()), (SourcePos{2, 4}));
}

TEST(Lexer, FragmentGivesEveryTokenTheSpan) {
  Span span{7};
  auto r = lex_fragment("impl #name { fn f() {} }", span);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->to_string(), "impl # name {fn f () {}}");
  EXPECT_EQ((*r)[0].span(), span);
  EXPECT_EQ((*r)[3].group()->span_close(), span);
}

TEST(Lexer, FragmentErrorIsAtTheSpan) {
  auto r = lex_fragment("a ) b", Span{3});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().span(), Span{3});
  EXPECT_EQ(r.error().entries()[0].message, "unexpected closing delimiter: `)`");
}

TEST(Lexer, DeepNestingNeedsNoRecursion) {
  std::string text(100000, '[');
  text += std::string(100000, ']');
  SourceMap spans;
  TokenStream ts = lex_ok(text, spans);
  EXPECT_EQ(ts.size(), 1u);
}

}  // namespace
}  // namespace quorvel
