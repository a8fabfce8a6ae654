/*
 * Tests the plan form of a macro's output, in which the host is told how to build the tokens
 * instead of being sent them one by one. A case makes an input whose spans are numbered as the
 * host numbers them, indexes it with InputIndex and hands an output to encode_plan(). The plan is
 * checked in two ways: describe() spells out its bytes for an exact comparison, and decode_plan()
 * rebuilds tokens to compare with the output. Both directions need an index of the same input,
 * because a plan names input trees by number alone.
 */
#include "host/abi/plan.h"

#include <gtest/gtest.h>

#include <string>

#include "host/abi/abi.h"
#include "platform/lex/lexer.h"
#include "platform/tokens/compare.h"

namespace quorvel::wire {
namespace {

// The trees of `stream` with spans as the plug-in hands them out: consecutive ids from
// `next`, a group's open, close and whole spans in that order, before its trees.
TokenStream host_spans(const TokenStream& stream, uint32_t& next) {
  TokenStream out;
  for (const TokenTree& t : stream) {
    if (auto* g = t.group()) {
      Span open{next++}, close{next++}, whole{next++};
      // `next` goes down by reference, so numbering carries on after a group where its last tree
      // left off: with `self` at 7 inside the parentheses, the `-` behind them gets 8.
      out.push(Group(g->delimiter(), host_spans(g->stream(), next), open, close, whole));
    } else {
      TokenTree copy = t;
      copy.set_span(Span{next++});
      out.push(copy);
    }
  }
  return out;
}

// For text that is known to lex, as the result is dereferenced without a check. The tokens carry
// the call-site span, which is what lets the plans below send them as text.
TokenStream lexed(std::string_view text) { return *lex_fragment(text); }

// `fn speed(&self) -> f32 { self.speed }`, numbered as the plan numbers input trees:
// 0 fn, 1 speed, 2 (...), 3 &, 4 self, 5 -, 6 >, 7 f32, 8 {...}, 9 self, 10 ., 11 speed;
// spans: fn 1, speed 2, (...) 3 4 5, & 6, self 7, - 8, > 9, f32 10, {...} 11 12 13, ...
MacroInput method_input() {
  // Ids start at 1, as 0 stands for the call site. Positions in the item and plan numbers part
  // ways after the first group: `item[6]` is the brace group, but its number is 8, since `&` and
  // `self` are counted inside the parentheses.
  uint32_t next = 1;
  return MacroInput{1, {}, host_spans(lexed("fn speed(&self) -> f32 { self.speed }"), next)};
}

// The plan in words: text("..."), input(n) / last(n), the tokens it builds with their
// span ids, and group(delimiter span) { ... }.
std::string describe(const std::string& plan) {
  std::string out;
  // The pieces start after one leading byte, which the words leave out.
  size_t pos = 1;
  // at() throws past the end, so a plan that stops short fails the test instead of being read
  // beyond its buffer.
  auto u8 = [&] { return static_cast<uint8_t>(plan.at(pos++)); };
  auto u32 = [&] {
    uint32_t v = 0;
    // The lowest byte comes first: 02 00 00 00 is 2.
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(u8()) << (8 * k);
    return v;
  };
  auto text = [&] {
    uint32_t len = u32();
    std::string t = plan.substr(pos, len);
    pos += len;
    return t;
  };
  const char* delimiters[] = {"paren", "brace", "bracket", "none"};
  // The first piece in a group follows its `{` directly. An empty group still reads `{ }`, because
  // that space comes with the closing brace.
  auto sep = [&] {
    if (!out.empty() && out.back() != '{') out += ' ';
  };
  // `depth` counts the open groups. An END inside a group closes it and prints a brace; the END at
  // depth 0 takes the count to -1, which stops the loop and prints nothing.
  for (int depth = 0; depth >= 0;) {
    uint8_t tag = u8();
    if (tag == kEnd) {
      if (--depth >= 0) out += " }";
      continue;
    }
    sep();
    if (tag == kText) {
      out += "text(\"" + text() + "\")";
    } else if (tag == kInput || tag == kInputLast) {
      out += (tag == kInput ? "input(" : "last(") + std::to_string(u32()) + ")";
    } else if (tag == kIdent || tag == kRawIdent || tag == kLiteral) {
      // The span is read in a statement of its own because the operands of `+` are evaluated in no
      // fixed order, while the bytes hold the span before the text.
      std::string span = std::to_string(u32());
      out += (tag == kLiteral ? "literal("
              : tag == kIdent ? "ident("
                              : "raw(") +
             span + " " + text() + ")";
    } else if (tag == kPunct) {
      std::string span = std::to_string(u32());
      char ch = static_cast<char>(u8());
      out += "punct(" + span + " " + ch + (u8() ? " joint)" : ")");
    } else if (tag == kGroup) {
      // A group stores its delimiter ahead of its span, the reverse of a punct, whose character
      // follows the span.
      std::string d = delimiters[u8()];
      out += "group(" + d + " " + std::to_string(u32()) + ") {";
      ++depth;
    } else {
      // The length of an unknown piece cannot be told, so reading stops here. The words so far and
      // the tag go back to the caller, whose comparison then shows where the plan went astray.
      return out + " ?tag " + std::to_string(tag);
    }
  }
  EXPECT_EQ(pos, plan.size()) << "bytes after the plan";
  return out;
}

// What the host builds from the plan must be the output: every token, spacing and span
// (a group it builds carries one span, as a compiler group made by a macro does).
void expect_gives_back(const std::string& plan, const InputIndex& index,
                       const TokenStream& output) {
  auto built = decode_plan(plan, index);
  // A failed ASSERT leaves only this helper, so the caller's remaining cases still run.
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(built)) << std::get<DecodeError>(built).message;
  auto difference = first_difference(output, std::get<MacroOutput>(built).tokens, true);
  // The streamed message is evaluated only when the check fails, so `difference` is dereferenced
  // only when it holds one.
  EXPECT_FALSE(difference) << difference->expected << " / " << difference->actual;
}

TEST(Plan, CallSiteRunsGoAsTextInputTreesByNumberOtherTokensOneByOne) {
  MacroInput in = method_input();
  InputIndex index(in);
  const TokenStream& item = in.item;
  const TokenTree& name = item[1];
  const TokenTree& body = item[6];
  TokenStream members = lexed("fn hp() -> i32");
  // An input tree among the members keeps the group from going as text in one piece. The group is
  // built instead, and its members split into one run before the body and one after it.
  members.push(body);
  members.extend(lexed("const X: &'static str = \"x\";"));
  TokenStream output = lexed("impl Health for");
  output.push(name);
  output.push(Group(Delimiter::Brace, members));
  // This has the span of tree 1 but another text, so it is built as `ident(2 ...)`. It is no use
  // of that tree either, which is why the earlier use already reads `last(1)`.
  output.push(Ident::make("__speed_info", name.span()));

  // With a bound of 0 no run is short enough to be built token by token, so the runs that text can
  // carry show up as text.
  std::string plan = encode_plan(output, index, /*built_run=*/0);
  EXPECT_EQ(describe(plan),
            "text(\"impl Health for \") last(1) group(brace 0) {text(\"fn hp () -> i32 \") last(8) "
            "text(\"const X : & 'static str = \"x\" ; \") } ident(2 __speed_info)");
  expect_gives_back(plan, index, output);
}

// Text is lexed again on its way back, so a token whose spelling would then be read differently
// has to be built. Two slashes side by side would open a comment, and `-1i32`, a single literal
// here, would become a `-` and a number.
TEST(Plan, WhatTextWouldGiveBackOtherwiseIsBuilt) {
  MacroInput in = method_input();
  InputIndex index(in);
  // Text keeps a joint mark only through the character that comes next in it, as in `a :: b`.
  // Before an input tree, a group or a built token, or at the end of a stream, the mark would be
  // lost, so the punct is built.
  auto joint = [](char c) { return Punct(c, Spacing::Joint); };
  // The input gives span 7 to `self`, but the text differs, so no input tree fits `b` and it must
  // be built. That in turn forces the group around it to be built.
  TokenStream in_paren{Ident::make("a"), Ident::make("b", Span{7})};
  // Tokens marked `false` are ones that the wire decoder refuses, so they are not decoded.
  struct Case {
    const char* name;
    TokenStream output;
    const char* plan;
    bool decodes = true;
  } cases[] = {
      {"joint pairs", TokenStream{Ident::make("a"), joint(':'), Punct(':'), Ident::make("b")},
       "text(\"a :: b \")"},
      {"joint chain",
       TokenStream{Ident::make("a"), joint('.'), joint('.'), Punct('='), Ident::make("b")},
       "text(\"a ..= b \")"},
      {"joint chain before an input tree", TokenStream{joint('.'), joint('.'), in.item[1]},
       "punct(0 . joint) punct(0 . joint) last(1)"},
      {"joint chain at the end of a group",
       TokenStream{Group(Delimiter::Bracket, {joint('.'), joint('.')}), Ident::make("x")},
       "group(bracket 0) {punct(0 . joint) punct(0 . joint) } text(\"x \")"},
      {"joint before a group",
       TokenStream{joint('&'), Group(Delimiter::Parenthesis, {Ident::make("x")})},
       "punct(0 & joint) text(\"(x ) \")"},
      {"joint at the end", TokenStream{Ident::make("x"), joint('=')},
       "text(\"x \") punct(0 = joint)"},
      {"joint before a built token", TokenStream{joint('&'), Ident::make("y", Span{7})},
       "punct(0 & joint) ident(7 y)"},
      {"joint before a lifetime", TokenStream{joint('&'), joint('\''), Ident::make("a")},
       "punct(0 & joint) text(\"'a \")"},
      {"lifetime", TokenStream{joint('\''), Ident::make("static")}, "text(\"'static \")"},
      {"lone quote", TokenStream{Punct('\''), Ident::make("a")}, "punct(0 ') text(\"a \")"},
      {"comment opener", TokenStream{joint('/'), Punct('/')}, "punct(0 / joint) text(\"/ \")"},
      {"block comment opener", TokenStream{joint('/'), Punct('*')},
       "punct(0 / joint) text(\"* \")"},
      {"double hash", TokenStream{joint('#'), Punct('#')}, "punct(0 # joint) text(\"# \")"},
      {"negative literal", TokenStream{Literal::from_text("-1i32")}, "literal(0 -1i32)"},
      {"C string", TokenStream{Literal::c_string("x")}, "literal(0 c\"x\")"},
      {"carriage return", TokenStream{Literal::from_text("r\"a\rb\"")}, "literal(0 r\"a\rb\")",
       false},
      {"raw identifier", TokenStream{Ident::make("r#type")}, "text(\"r#type \")"},
      {"$crate", TokenStream{Ident::unchecked("$crate", false, Span{})}, "ident(0 $crate)", false},
      {"invisible group", TokenStream{Group(Delimiter::None, TokenStream{Ident::make("x")})},
       "group(none 0) {text(\"x \") }"},
      {"group around a built token", TokenStream{Group(Delimiter::Parenthesis, in_paren)},
       "group(paren 0) {text(\"a \") ident(7 b) }"},
      {"group ending in a joint", TokenStream{Group(Delimiter::Bracket, {joint('=')})},
       "group(bracket 0) {punct(0 = joint) }"},
      {"group at another span", TokenStream{Group(Delimiter::Brace, {Ident::make("x")}, Span{5})},
       "group(brace 5) {text(\"x \") }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string plan = encode_plan(c.output, index, /*built_run=*/0);
    EXPECT_EQ(describe(plan), c.plan);
    if (c.decodes) expect_gives_back(plan, index, c.output);
  }
}

// Runs of call-site tokens that the host makes without the compiler go token by token up to
// the run weight (kBuiltRun 4, a group with trees 4 more); longer runs, and runs with a token
// that only text makes, stay text as a whole.
TEST(Plan, ShortCallSiteRunsAreBuiltTokenByToken) {
  static_assert(kBuiltRun == 4 && kBuiltGroupWeight == 4, "the cases below weigh runs so");
  MacroInput in = method_input();
  InputIndex index(in);
  const TokenTree& name = in.item[1];
  // Puts the run between two uses of one input tree, which bound it on both sides and add nothing
  // to its weight. Hence these plans start with `input(1)` and end with `last(1)`.
  auto between = [&](std::string_view text) {
    TokenStream out{name};
    out.extend(lexed(text));
    out.push(name);
    return out;
  };
  struct Case {
    const char* name;
    TokenStream output;
    // `fn f ()` weighs 3, as an empty group counts like one token. `(x)` passes the bound of 4 by
    // its group alone, which weighs 1 and 4 more for having trees. `1u8`, `01` and `'a` are short
    // enough, but only text makes them.
    const char* plan;
  } cases[] = {
      {"four tokens", between("= 0 ; x"),
       "input(1) punct(0 =) literal(0 0) punct(0 ;) ident(0 x) last(1)"},
      {"five tokens", between("= 0 ; x y"), "input(1) text(\"= 0 ; x y \") last(1)"},
      {"joint punctuation keeps its spacing", between("x :: y"),
       "input(1) ident(0 x) punct(0 : joint) punct(0 :) ident(0 y) last(1)"},
      {"empty group", between("fn f ()"),
       "input(1) ident(0 fn) ident(0 f) group(paren 0) { } last(1)"},
      {"group with trees", between("(x)"), "input(1) text(\"(x ) \") last(1)"},
      {"string", between("\"ok\""), "input(1) literal(0 \"ok\") last(1)"},
      {"escaped string", between("\"a\\n\""), "input(1) text(\"\"a\\n\" \") last(1)"},
      {"suffixed integer", between("1u8"), "input(1) text(\"1u8 \") last(1)"},
      {"leading zero", between("01"), "input(1) text(\"01 \") last(1)"},
      {"lifetime", between("& 'a"), "input(1) text(\"& 'a \") last(1)"},
      {"raw identifier", between("r#type"), "input(1) raw(0 type) last(1)"},
      {"non-ASCII identifier", between("é"), "input(1) text(\"é \") last(1)"},
      {"whole output", lexed("x y"), "ident(0 x) ident(0 y)"},
      {"four tokens ending the output", lexed("= 0 ; x"),
       "punct(0 =) literal(0 0) punct(0 ;) ident(0 x)"},
      {"five tokens ending the output", lexed("= 0 ; x y"), "text(\"= 0 ; x y \")"},
      {"five tokens, the last a group", between("= 0 ; x ()"),
       "input(1) text(\"= 0 ; x () \") last(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string plan = encode_plan(c.output, index);
    EXPECT_EQ(describe(plan), c.plan);
    expect_gives_back(plan, index, c.output);
  }
}

TEST(Plan, AWeightWithoutBoundBuildsEveryRun) {
  MacroInput in = method_input();
  InputIndex index(in);
  TokenStream output = lexed("x (y) z");
  // -1 becomes the largest size_t, which no weight exceeds. Under the bound of 4 this output would
  // be one text: `x`, the group and `z` weigh at least 1 + 5 + 1 = 7.
  std::string plan = encode_plan(output, index, /*built_run=*/static_cast<size_t>(-1));
  EXPECT_EQ(describe(plan), "ident(0 x) group(paren 0) {ident(0 y) } ident(0 z)");
  expect_gives_back(plan, index, output);
}

TEST(Plan, AnInputTreeIsReusedOnlyUnchanged) {
  MacroInput in = method_input();
  InputIndex index(in);
  const Group& body = *in.item[6].group();
  // The body twice; then a group at the body's spans whose trees were edited; then the
  // name with another spacing-free change of text at its span.
  TokenStream edited = body.stream();
  edited.push(Punct(';'));
  TokenStream output{
      in.item[6], in.item[6],
      Group(Delimiter::Brace, edited, body.span_open(), body.span_close(), body.span()),
      Ident::make("speed_", in.item[1].span())};
  std::string plan = encode_plan(output, index, /*built_run=*/0);
  // The last use of tree 8 does not use up the trees inside it: 9, 10 and 11 have numbers of their
  // own and are still there for the edited group.
  EXPECT_EQ(describe(plan),
            "input(8) last(8) group(brace 13) {last(9) last(10) last(11) text(\"; \") } "
            "ident(2 speed_)");
  auto built = decode_plan(plan, index);
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(built));
  const TokenStream& tokens = std::get<MacroOutput>(built).tokens;
  // A built group carries one span, here 13, where the edited group has 11, 12 and 13, so the
  // tokens are compared without spans.
  EXPECT_TRUE(tokens.same_tokens(output, /*with_spans=*/false));
  // The input group comes back with its own three spans.
  EXPECT_EQ(tokens[1].group()->span_open(), body.span_open());
  EXPECT_EQ(tokens[1].group()->span_close(), body.span_close());
}

TEST(Plan, DeepNestingNeedsNoStack) {
  MacroInput in = method_input();
  InputIndex index(in);
  // At the call site the whole nest goes as one text. With `x` at span 7 it cannot, and each of
  // the 100 000 groups around it is built, so both ways of encoding meet the full depth.
  for (bool user_token_inside : {false, true}) {
    SCOPED_TRACE(user_token_inside);
    TokenStream inner{Ident::make("x", user_token_inside ? Span{7} : Span{})};
    for (int i = 0; i < 100000; ++i)
      inner = TokenStream{Group(Delimiter::Parenthesis, std::move(inner))};
    std::string plan = encode_plan(inner, index);
    if (!user_token_inside) {
      // The leading byte, a tag with a four-byte length, `(` and `) ` for each group, `x ` and the
      // END: 300 009 bytes.
      EXPECT_EQ(plan.size(), 1 + 5 + 2 * 100000 + 100000 + 2 + 1);  // one text piece
    }
    expect_gives_back(plan, index, inner);
  }
}

TEST(Plan, EntryPointAnswersWithThePlanOfTheSameOutput) {
  uint32_t next = 1;
  TokenStream item = host_spans(lexed("fn smoke() { let x = 1; }"), next);
  std::string in = encode_input(6, {}, item);  // #[itest]
  auto run = [&](auto entry) {
    uint8_t* out = nullptr;
    size_t len = 0;
    entry(reinterpret_cast<const uint8_t*>(in.data()), in.size(), &out, &len);
    std::string buffer(reinterpret_cast<char*>(out), len);
    // The buffer came from the entry point and goes back with the length it came with, once its
    // bytes have been copied.
    quorvel_free(out, len);
    return buffer;
  };
  auto plain = decode_output(run(quorvel_run));
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(plain));
  // The entry point was given bytes, so the index is made by decoding those same bytes; a tree
  // number then means the same tree on both sides.
  auto decoded = decode_input(in);
  InputIndex index(std::get<MacroInput>(decoded));
  std::string plan = run(quorvel_run_plan);
  // `fn` is tree 0, `smoke` 1, the empty `()` 2 and the body 3.
  EXPECT_NE(describe(plan).find("last(3)"), std::string::npos) << "the body is reused";
  auto built = decode_plan(plan, index);
  ASSERT_TRUE(std::holds_alternative<MacroOutput>(built));
  EXPECT_TRUE(std::get<MacroOutput>(built).tokens.same_tokens(std::get<MacroOutput>(plain).tokens,
                                                              /*with_spans=*/false));
}

TEST(Plan, DecodingRefusesAnInputTreeAfterItsLastUse) {
  MacroInput in = method_input();
  InputIndex index(in);
  std::string plan = encode_plan(TokenStream{in.item[0]}, index);  // last(0)
  // The plan had 7 bytes: the leading one, a tag with a four-byte number, and END. The copy goes
  // in at 6, ahead of END, and fills bytes 6 to 10. The decoder has read it by the time it
  // refuses, so the message says byte 11.
  plan.insert(plan.size() - 1, plan.substr(1, 5));                 // last(0) again
  auto built = decode_plan(plan, index);
  ASSERT_TRUE(std::holds_alternative<DecodeError>(built));
  EXPECT_EQ(std::get<DecodeError>(built).message, "input tree 0 is not there at byte 11");
}

}  // namespace
}  // namespace quorvel::wire
