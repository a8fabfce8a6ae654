/*
 * Lexes valid text and checks the resulting token trees: how they render, how groups nest and
 * where spans point, along with one fragment that must fail. Tokens hold spans, not positions, so
 * a test keeps the SourceMap that it passed to the lexer and looks the spans up there. Fragments
 * take one span from the caller instead and need no map.
 */
#include "platform/lex/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quorvel {
namespace {

// A lexing error is recorded without stopping the test and gives an empty stream, so the tests
// that index the result check its size first.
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

// The first token's text and position.
struct FirstToken {
  const char* text;
  SourcePos at;
};

TEST(Lexer, ShebangLineIsSkippedUnlessAnAttributeFollows) {
  struct Case {
    const char* source;
    FirstToken first;
    size_t trees;
  };
  const Case cases[] = {
      {"#!/usr/bin/env run\nfn main() {}", {"fn", {2, 1}}, 4},
      {"\xEF\xBB\xBF#!/bin/sh\nx", {"x", {2, 1}}, 1},
      {"#![allow(x)] fn", {"#", {1, 1}}, 4},
      {"#!\n  [x]", {"#", {1, 1}}, 3},
      {"#! /* c */ // d\n [x]", {"#", {1, 1}}, 3},
      {"#!/// doc\n[x]", {"[x]", {2, 1}}, 1},
  };
  for (const Case& c : cases) {
    SourceMap spans;
    TokenStream ts = lex_ok(c.source, spans);
    ASSERT_EQ(ts.size(), c.trees) << c.source;
    EXPECT_EQ(ts[0].to_string(), c.first.text) << c.source;
    EXPECT_EQ(spans.pos(ts[0].span()), c.first.at) << c.source;
  }
}

TEST(Lexer, ColumnsCountCharactersAfterByteOrderMarkAndCrlf) {
  SourceMap spans;
  TokenStream ts = lex_ok("\xEF\xBB\xBF\xC3\xA9\t\xE5\xAD\x97 \"a\r\nb\" z\r\n  w", spans);
  ASSERT_EQ(ts.size(), 5u);
  EXPECT_EQ(spans.pos(ts[1].span()), (SourcePos{1, 3}));
  EXPECT_EQ(ts[2].to_string(), "\"a\nb\"");
  EXPECT_EQ(spans.pos(ts[3].span()), (SourcePos{2, 4}));
  EXPECT_EQ(spans.pos(ts[4].span()), (SourcePos{3, 3}));
}

TEST(Lexer, CrlfIsNormalizedOnceAsTheFileIsRead) {
  // A line continuation over CR CR LF: the file's CRLF becomes LF, the CR before it stays,
  // and the literal's text lexes back to itself.
  SourceMap spans;
  TokenStream ts = lex_ok("\"a\\\n\r\r\nb\"", spans);
  ASSERT_EQ(ts.size(), 1u);
  ASSERT_TRUE(ts[0].literal());
  std::string_view text = ts[0].literal()->text();
  // The text itself now holds a CR LF. lex_fragment must leave it alone, or the literal would
  // change when lexed again.
  EXPECT_EQ(text, "\"a\\\n\r\nb\"");
  auto again = lex_fragment(text);
  ASSERT_TRUE(again.ok());
  ASSERT_EQ(again->size(), 1u);
  EXPECT_EQ((*again)[0].to_string(), text);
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
