/*
 * Exercises token streams, trees, identifiers, literals and spanned errors mostly through their
 * rendered text, which doubles as a structural check. Streams share their contents when copied, so
 * several tests build, copy, drop and then re-read them to show that a change or release in one
 * holder leaves the others alone. Very deep nesting is used to show that rendering, comparing,
 * respanning and tear-down do not use the call stack per level. Identifiers and literals that
 * cannot be spelled are expected to throw `Panic` with a fixed message.
 */
#include "platform/tokens/token.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/tokens/result.h"

namespace quorvel {
namespace {

TEST(TokenStream, RendersWithOneSpaceAndJointPunctuation) {
  // The joint first `:` glues the next one to it, giving `::`, while the second has default
  // spacing and so gets a space before `b`.
  TokenStream inner{Ident::make("a"), Punct(':', Spacing::Joint), Punct(':'), Ident::make("b")};
  TokenStream ts{Ident::make("fn"),          Ident::make("f"), Group(Delimiter::Parenthesis, inner),
                 Punct('-', Spacing::Joint), Punct('>'),       Group(Delimiter::Brace, {})};
  EXPECT_EQ(ts.to_string(), "fn f (a :: b) -> {}");
}

TEST(TokenStream, InvisibleGroupRendersWithoutDelimiters) {
  TokenStream ts{Group(Delimiter::None, {Ident::make("x")}), Ident::make("y")};
  EXPECT_EQ(ts.to_string(), "x y");
}

TEST(TokenStream, CopiesShareUntilAppended) {
  TokenStream a{Ident::make("x")};
  TokenStream b = a;
  // Appending must detach `b` from the contents it shares with `a`, or `a` would also render as `x
  // y`.
  b.push(Ident::make("y"));
  EXPECT_EQ(a.to_string(), "x");
  EXPECT_EQ(b.to_string(), "x y");
}

TEST(TokenStream, DeepNestingIsTornDownWithoutRecursion) {
  TokenStream ts;
  // The right side is built from the moved-out stream before the assignment puts the new level
  // back into `ts`.
  for (int i = 0; i < 200000; ++i) ts = TokenStream{Group(Delimiter::Bracket, std::move(ts))};
  EXPECT_EQ(ts.size(), 1u);
  // Each of the 200000 levels adds one `[` and one `]` with no space between, around an empty
  // innermost stream.
  EXPECT_EQ(ts.to_string().size(), 400000u);
}

TEST(TokenStream, TearDownLeavesSharedContentsAsTheyWere) {
  // Wide and deep: siblings at every level, and every hundredth level also held by a copy
  // that outlives the tree, spans and all.
  std::vector<TokenStream> kept;
  TokenStream ts{Ident::make("x", Span{7})};
  for (int i = 0; i < 5000; ++i) {
    // The copy is taken before `ts` is moved into the next level, so 50 inner levels, at i = 0,
    // 100 up to 4900, gain a second holder.
    if (i % 100 == 0) kept.push_back(ts);
    ts = TokenStream{Ident::make("a", Span{7}),
                     Group(Delimiter::Parenthesis, std::move(ts), Span{7}),
                     Group(Delimiter::Bracket, {Ident::make("b", Span{7})}, Span{7})};
  }
  std::vector<TokenStream> before;
  // All spans are already 7, so respanning to 7 gives an equal stream to compare with once the
  // tree is gone.
  for (const TokenStream& k : kept) before.push_back(k.with_span(Span{7}));
  // Dropping the outer tree has to stop at each level that a kept copy still holds.
  ts = TokenStream();
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i].same_tokens(before[i], true)) << i;
}

TEST(TokenStream, StreamsMadeAfterOthersWereTornDownHoldOnlyTheirOwnTrees) {
  // Thousands of streams torn down, then streams made every way a stream gets its trees.
  for (int round = 0; round < 3; ++round) {
    std::vector<TokenStream> dropped;
    for (int i = 0; i < 6000; ++i) {
      dropped.push_back(TokenStream{Ident::make("old"), Group(Delimiter::Brace, {Punct(';')})});
    }
    // Everything is released here, before the new streams are made, so that leftovers of old trees
    // would show up in their text.
    dropped.clear();
    TokenStream pushed;
    pushed.push(Ident::make("a"));
    TokenStream listed{Ident::make("b"), Punct(',')};
    // A prepared container moved into a stream is a separate way in from pushing and from the
    // brace list.
    TokenStream::Trees trees;
    trees.push_back(Ident::make("c"));
    TokenStream moved(std::move(trees));
    TokenStream shared = listed;
    shared.push(Ident::make("d"));
    EXPECT_EQ(pushed.to_string(), "a");
    EXPECT_EQ(listed.to_string(), "b ,");
    EXPECT_EQ(moved.to_string(), "c");
    EXPECT_EQ(shared.to_string(), "b , d");
    // After its push, `shared` must have storage of its own; the text checks above show that
    // `listed` kept its two tokens.
    EXPECT_FALSE(&listed.trees() == &shared.trees());
  }
}

TEST(TokenStream, StreamsOutliveTheThreadThatMadeThem) {
  // Made on a thread that ends, torn down on another, and the other way round.
  TokenStream from_thread;
  // The join comes before `from_thread` is read, so the write on the other thread is complete and
  // there is no race.
  std::thread([&from_thread] {
    // These temporaries die at once, so the thread has released streams of its own before it ends.
    for (int i = 0; i < 100; ++i) TokenStream{Group(Delimiter::Bracket, {Ident::make("t")})};
    from_thread = TokenStream{Group(Delimiter::Parenthesis, {Ident::make("x")})};
  }).join();
  EXPECT_EQ(from_thread.to_string(), "(x)");
  TokenStream to_thread{Group(Delimiter::Brace, {Ident::make("y")})};
  // The lambda is `mutable` because it assigns to its capture, which releases the stream on the
  // new thread instead of this one.
  std::thread([kept = std::move(to_thread)]() mutable { kept = TokenStream(); }).join();
  from_thread = TokenStream();
  TokenStream after{Ident::make("z")};
  EXPECT_EQ(after.to_string(), "z");
}

TEST(TokenStream, DeepNestingIsComparedAndRespannedWithoutRecursion) {
  // The innermost group's delimiter is the one structural choice, so two nests built with
  // different delimiters match through 100000 brackets and differ only at the bottom.
  auto nest = [](Delimiter innermost, Span span) {
    TokenStream ts{Ident::make("x", span)};
    ts = TokenStream{Group(innermost, std::move(ts), span)};
    for (int i = 0; i < 100000; ++i)
      ts = TokenStream{Group(Delimiter::Bracket, std::move(ts), span)};
    return ts;
  };
  TokenStream a = nest(Delimiter::Parenthesis, Span{1});
  TokenStream b = nest(Delimiter::Parenthesis, Span{2});
  EXPECT_TRUE(a.same_tokens(b, false));
  EXPECT_FALSE(a.same_tokens(b, true));
  EXPECT_FALSE(a.same_tokens(nest(Delimiter::Brace, Span{1}), false));
  EXPECT_TRUE(a.with_span(Span{2}).same_tokens(b, true));
}

// The second argument of `same_tokens` says whether spans count. Each variant changes one span, in
// the group or in the leaf, so a comparison that skipped either would pass wrongly.
TEST(TokenStream, SameTokensComparesSpansOfGroupsAndLeaves) {
  Span s1{1}, s2{2};
  TokenStream a{Group(Delimiter::Parenthesis, {Ident::make("x", s1)}, s1, s1, s1)};
  TokenStream close_differs{Group(Delimiter::Parenthesis, {Ident::make("x", s1)}, s1, s2, s1)};
  TokenStream leaf_differs{Group(Delimiter::Parenthesis, {Ident::make("x", s2)}, s1, s1, s1)};
  EXPECT_TRUE(a.same_tokens(close_differs, false));
  EXPECT_FALSE(a.same_tokens(close_differs, true));
  EXPECT_FALSE(a.same_tokens(leaf_differs, true));
  EXPECT_TRUE(a.same_tokens(a.with_span(s1), true));
  EXPECT_FALSE(a.same_tokens(TokenStream{Group(Delimiter::Parenthesis, {})}, false));
  EXPECT_FALSE(
      a.same_tokens(TokenStream{Group(Delimiter::Bracket, {Ident::make("x", s1)})}, false));
  EXPECT_FALSE(TokenTree(a[0]).same_token(Group(Delimiter::Brace, {Ident::make("x", s1)}), true));
}

TEST(Ident, RawAndComparison) {
  Ident raw = Ident::make("r#match");
  EXPECT_TRUE(raw.is_raw());
  // `name` drops the `r#` prefix, while rendering and comparison with text keep it, so `match`
  // alone is not equal.
  EXPECT_EQ(raw.name(), "match");
  EXPECT_EQ(raw.to_string(), "r#match");
  EXPECT_TRUE(raw == "r#match");
  EXPECT_FALSE(raw == "match");
}

TEST(Ident, RefusesTextThatIsNoIdentifier) {
  for (const char* text : {"", "1a", "a-b", "a r#b", "r#", "r#self", "a b"}) {
    try {
      (void)Ident::make(text);
      // Reached only when `make` did not throw; the message names the text that got through.
      ADD_FAILURE() << "accepted " << text;
    } catch (const Panic& p) {
      EXPECT_EQ(std::string(p.what()), "`" + std::string(text) + "` is not a valid identifier");
    }
  }
}

TEST(Ident, AcceptsNamesThatAreIdentifiers) {
  for (const char* text : {"_", "_a", "a1", "A_b9", "r#r", "\xC3\xA9t\xC3\xA9", "a\xCC\x81"}) {
    // The text must come back byte for byte, without being normalized on the way.
    EXPECT_EQ(Ident::make(text).to_string(), text);
  }
  for (const char* text : {"9", "a$", "_\xE2\x80\x8B", "\xE2\x82\xAC"}) {
    EXPECT_THROW((void)Ident::make(text), Panic) << text;
  }
}

// Texts up to 22 bytes are held in place, longer ones shared: every copy, move and
// assignment keeps the text across that boundary.
TEST(Text, CopiesMovesAndAssignmentsKeepTheText) {
  // The name is n + 1 bytes long: n = 21 gives 22 bytes, the longest held in place, and n = 22
  // gives 23, the shortest that is shared.
  for (size_t n : {0u, 1u, 21u, 22u, 23u, 200u}) {
    const std::string name = "a" + std::string(n, 'b');
    Ident a = Ident::make(name);
    Ident copy = a;
    EXPECT_EQ(copy.name(), name);
    EXPECT_TRUE(copy == a);
    Ident moved = std::move(copy);
    EXPECT_EQ(moved.name(), name);
    // Starting from a one-byte text makes the assignment cross from in-place to shared storage for
    // the longer names.
    Ident assigned = Ident::make("x");
    assigned = moved;
    EXPECT_EQ(assigned.name(), name);
    assigned = assigned;  // self-assignment keeps the text
    EXPECT_EQ(assigned.name(), name);
    Ident other = Ident::make("y");
    other = std::move(assigned);
    EXPECT_EQ(other.name(), name);
    EXPECT_EQ(a.name(), name);
    EXPECT_EQ(Literal::string(name).to_string(), "\"" + name + "\"");
  }
}

TEST(TokenTree, AssignedATreeOfItsOwnGroup) {
  const std::string long_name(40, 'n');
  TokenTree t = Group(Delimiter::Brace,
                      {Ident::make(long_name), Group(Delimiter::Parenthesis, {Punct(';')})});
  // This copy keeps the brace group alive while `t` is overwritten with a part of it.
  TokenTree inner = t;
  t = t.group()->stream()[1];  // the group that `t` alone no longer holds
  EXPECT_EQ(TokenStream{t}.to_string(), "(;)");
  t = inner.group()->stream()[0];
  EXPECT_EQ(t.to_string(), long_name);
  // `inner` lets go of the group here, yet the name taken from that group must stay readable.
  inner = std::move(t);
  EXPECT_EQ(inner.to_string(), long_name);
}

TEST(Literal, Constructors) {
  EXPECT_EQ(Literal::string("a\"b\\c\nd'").to_string(), R"("a\"b\\c\nd'")");
  EXPECT_EQ(Literal::c_string("name").to_string(), R"(c"name")");
  EXPECT_EQ(Literal::suffixed(0, "usize").to_string(), "0usize");
  EXPECT_EQ(Literal::suffixed(2, "u32").to_string(), "2u32");
  EXPECT_EQ(Literal::unsuffixed(100).to_string(), "100");
  // The explicit length keeps the embedded NUL in the view; without it the text would end at `a`.
  EXPECT_THROW((void)Literal::c_string(std::string_view("a\0b", 3)), Panic);
}

TEST(Literal, FloatIsItsShortestRoundTripTextWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  // Large and small values are written out without an exponent, whole numbers gain `.0`, and
  // negative zero keeps its sign.
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0, "1.0"},
      {-2.5, "-2.5"},
      {0.30000000000000004, "0.30000000000000004"},
      {1e21, "1000000000000000000000.0"},
      {1.5e-7, "0.00000015"},
      {-0.0, "-0.0"},
  };
  for (const Case& c : cases) {
    Literal lit = Literal::f64_unsuffixed(c.value);
    EXPECT_EQ(lit.to_string(), c.text);
    // Since -0.0 equals 0.0, this check cannot see a lost sign; the text comparison above does.
    EXPECT_EQ(std::strtod(std::string(lit.text()).c_str(), nullptr), c.value) << c.text;
  }
  // The extremes fit, and read back.
  for (double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
    // Without an exponent the largest double needs 309 digits before the point, and the negation
    // adds a sign on top.
    EXPECT_EQ(std::strtod(std::string(Literal::f64_unsuffixed(-v).text()).c_str(), nullptr), -v);
  }
}

TEST(Literal, FloatThatIsNoNumberPanics) {
  struct Case {
    double value;
    const char* message;
  };
  const Case cases[] = {
      {std::numeric_limits<double>::infinity(), "Invalid float literal inf"},
      {-std::numeric_limits<double>::infinity(), "Invalid float literal -inf"},
      {std::numeric_limits<double>::quiet_NaN(), "Invalid float literal nan"},
  };
  for (const Case& c : cases) {
    try {
      (void)Literal::f64_unsuffixed(c.value);
      ADD_FAILURE() << "no panic for " << c.message;
    } catch (const Panic& p) {
      EXPECT_STREQ(p.what(), c.message);
    }
  }
}

TEST(TokenTree, DebugRendering) {
  EXPECT_EQ(TokenTree(Ident::make("x")).debug(), "Ident { sym: x }");
  EXPECT_EQ(TokenTree(Punct(',', Spacing::Alone)).debug(), "Punct { char: ',', spacing: Alone }");
  EXPECT_EQ(TokenTree(Literal::suffixed(5, "u8")).debug(), "Literal { lit: 5u8 }");
}

TEST(SpannedError, CombineKeepsOrderAndDebugRendering) {
  SpannedError a("A", Span{1});
  a.combine(SpannedError("B", Span{2}));
  // Two messages render as a list, a single one as a bare string with its quotes escaped, and the
  // span stays that of the first error.
  EXPECT_EQ(a.debug(), R"(Error(["A", "B"]))");
  EXPECT_EQ(SpannedError("m \"q\"", Span{}).debug(), R"(Error("m \"q\""))");
  EXPECT_EQ(a.span().id, 1u);
}

#if defined(__SANITIZE_ADDRESS__)
// A released stream's block is kept for the next stream, but a use of the stream after its
// release is reported all the same.
TEST(TokenStreamDeathTest, AStreamUsedAfterItsReleaseIsReported) {
  // If the late read went unreported, the child would exit with 3 or 4 and print no match, which
  // fails the test. Both words are accepted since the block may be poisoned or freed.
  EXPECT_DEATH(
      {
        const TokenStream::Trees* trees = nullptr;
        {
          TokenStream stream{TokenTree(Ident::make("a"))};
          trees = &stream.trees();
        }
        std::exit(trees->empty() ? 3 : 4);
      },
      "use-after-(poison|free)");
}
#endif

}  // namespace
}  // namespace quorvel
