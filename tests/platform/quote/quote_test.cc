/*
 * Checks the expansion of Rust-like templates, where `#name` stands for a value and `#(...)*` for
 * a repetition over lists, and the building of identifiers from format strings. Most tests expand
 * a template and compare the result with the lexed form of the expected text, leaving spans aside;
 * tests about hygiene read the spans of single tokens instead. Mistakes surface as a thrown Panic,
 * whose full text is compared. A few templates are objects at namespace scope that several calls
 * share, so these tests also check that one expansion leaves nothing behind for the next.
 */
#include "platform/quote/quote.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/parse/type.h"
#include "platform/tokens/result.h"

namespace quorvel {
namespace {

// A lex error is recorded as a non-fatal failure and gives an empty stream, so the calling test
// runs on and may report a mismatch as well.
TokenStream lexed(std::string_view text, Span span = Span::call_site()) {
  Result<TokenStream> r = lex_fragment(text, span);
  if (!r.ok()) {
    ADD_FAILURE() << "lex error in expected text: " << r.error().debug();
    return {};
  }
  return *r;
}

// The tokens (spacing included) are those of `expected` as written.
void expect_tokens(const TokenStream& actual, std::string_view expected) {
  // Both sides pass through the same lexer rules, so line breaks and indentation in `expected`
  // don't matter, but whether two punctuation characters touch does. Spans are left out because
  // the expected side is lexed at the call site, while the actual tokens may carry others.
  TokenStream want = lexed(expected);
  EXPECT_TRUE(actual.same_tokens(want, /*with_spans=*/false))
      << "got:  " << actual.to_string() << "\nwant: " << want.to_string();
}

// The fallback text makes a missing panic show up as an ordinary mismatch in the caller's
// EXPECT_EQ. Exceptions of other types pass through.
std::string panic_message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Panic& p) {
    return p.what();
  }
  return "(no panic)";
}

std::vector<Ident> idents(std::initializer_list<const char*> names, Span span = Span::call_site()) {
  std::vector<Ident> out;
  for (const char* n : names) out.push_back(Ident::make(n, span));
  return out;
}

TEST(Quote, TemplateWithoutVariablesIsItsTokens) {
  expect_tokens(quote_text("fn main() { let x = [1, 2]; }"), "fn main() { let x = [1, 2]; }");
}

// A stream is spliced in flat: `Vec<u8>` adds four tokens with no group around them. A Group stays
// one tree with its own delimiters.
TEST(Quote, InterpolatesTokensAndStreams) {
  TokenStream ty = lexed("Vec<u8>");
  Group args(Delimiter::Parenthesis, lexed("a, b"));
  TokenTree tree = Ident::make("tree");
  expect_tokens(quote_text("#i #p #l #g #t; let x: #ty = y;", {{"i", Ident::make("name")},
                                                               {"p", Punct('+')},
                                                               {"l", Literal::from_text("1.5")},
                                                               {"g", args},
                                                               {"t", tree},
                                                               {"ty", ty}}),
                "name + 1.5 (a, b) tree; let x: Vec<u8> = y;");
}

TEST(Quote, InterpolatesSyntaxElementsThroughTheirTokens) {
  parse::Type self_ty(lexed("Monster<i32>"));
  expect_tokens(quote_text("impl Health for #self {}", {{"self", self_ty}}),
                "impl Health for Monster<i32> {}");
}

TEST(Quote, StringsBecomeStringLiterals) {
  std::string owned = "jump";
  // The quote and the newline are real characters here and must come out as the escapes `\"` and
  // `\n`; the raw string below spells those escapes out.
  std::string_view view = "say \"hi\"\n";
  expect_tokens(quote_text("f(#a, #b, #c)", {{"a", owned}, {"b", view}, {"c", "Player"}}),
                R"(f("jump", "say \"hi\"\n", "Player"))");
}

TEST(Quote, IntegersBecomeLiteralsSuffixedWithTheirType) {
  struct Case {
    QuoteValue value;
    const char* text;
  };
  // The C++ type alone picks the suffix, so 2 becomes `2usize` or `2u32`. The 8-bit types must
  // print as numbers, not characters. A plain 0, which C++ also accepts as a null pointer, must be
  // taken as an int. INT64_MIN has a magnitude that int64_t can't hold, so negating it before
  // printing would overflow.
  const Case cases[] = {
      {size_t{2}, "2usize"},
      {uint32_t{2}, "2u32"},
      {uint16_t{7}, "7u16"},
      {uint8_t{255}, "255u8"},
      {int32_t{-3}, "-3i32"},
      {int64_t{-1}, "-1i64"},
      {int8_t{-128}, "-128i8"},
      {int16_t{5}, "5i16"},
      {0, "0i32"},
      {INT64_MIN, "-9223372036854775808i64"},
  };
  for (const Case& c : cases) {
    TokenStream out = quote_text("#n", {{"n", c.value}});
    // A negative number is one literal with the sign in its text, not a `-` followed by a literal.
    // The check is fatal because `out[0]` is read next.
    ASSERT_EQ(out.size(), 1u);
    ASSERT_TRUE(out[0].is_literal());
    EXPECT_EQ(out[0].literal()->text(), c.text);
  }
}

// `0` and `1` come from the template's text and get no suffix; `#k` comes from a size_t and
// becomes `100usize`.
TEST(Quote, NumbersWrittenInTheTemplateStayAsWritten) {
  expect_tokens(quote_text("for _ in 0..#k { x[1] }", {{"k", size_t{100}}}),
                "for _ in 0..100usize { x[1] }");
}

TEST(Quote, BoolsBecomeIdentifiers) {
  TokenStream out = quote_text("skipped: #s, focused: #f,", {{"s", true}, {"f", false}});
  expect_tokens(out, "skipped: true, focused: false,");
  // Index 2 is `true`, after `skipped` and `:`. Comparing text alone would not tell the kind of
  // token.
  EXPECT_TRUE(out[2].is_ident());
}

// An empty optional adds no token at all, so `<#a #b>` with just `a` filled gives `<T>`. A bare
// std::nullopt is accepted too.
TEST(Quote, OptionalValuesAreTheirValueOrNothing) {
  std::optional<Ident> some = Ident::make("T");
  std::optional<Ident> none;
  std::optional<TokenStream> stream = lexed("where T: Copy");
  expect_tokens(quote_text("impl<#a #b> X #w {}", {{"a", some}, {"b", none}, {"w", stream}}),
                "impl<T> X where T: Copy {}");
  expect_tokens(quote_text("f(#x)", {{"x", std::nullopt}}), "f()");
}

// A punctuation before an interpolation is joint only when punctuation follows it in the
// output, as if the output had been written out by hand.
TEST(Quote, PunctuationBeforeAnInterpolationIsSpacedByWhatFollows) {
  expect_tokens(quote_text("AsDyn<#d>", {{"d", lexed("dyn Health")}}), "AsDyn<dyn Health>");
  expect_tokens(quote_text("AsDyn<#d>", {{"d", lexed("::a::B")}}), "AsDyn<::a::B>");
  // Values that expand to nothing are looked past: here `c` follows the `<`, and in the next case
  // it is the template's own `>`, which makes `<>` joint. In the last case nothing follows the
  // `&`.
  expect_tokens(quote_text("x<#a #b>", {{"a", std::nullopt}, {"b", Ident::make("c")}}), "x<c>");
  expect_tokens(quote_text("x<#a>", {{"a", std::nullopt}}), "x<>");
  expect_tokens(quote_text("&#(#r)*", {{"r", std::vector<Ident>{}}}), "&");
}

// A comma inside the body is written after each element, the last included: `a, b,`. A token
// between `)` and `*` is a separator and goes between elements only: `a, b`. In `)+*` the `+` is
// such a separator, not a repetition operator.
TEST(Quote, RepetitionWithAndWithoutSeparator) {
  std::vector<Ident> params = idents({"a", "b"});
  expect_tokens(quote_text("let (#(#p,)*) = params;", {{"p", params}}), "let (a, b,) = params;");
  expect_tokens(quote_text("f(#(#p),*)", {{"p", params}}), "f(a, b)");
  expect_tokens(quote_text("#(#p)+*", {{"p", params}}), "a + b");
  expect_tokens(quote_text("#(#p)*", {{"p", params}}), "a b");
}

// No elements means no separators either, but the parentheses around the repetition belong to the
// template and stay.
TEST(Quote, RepetitionOverAnEmptyListGivesNothing) {
  std::vector<Ident> none;
  expect_tokens(quote_text("let (#(#p,)*) = params; f(#(#p),*)", {{"p", none}}),
                "let () = params; f()");
}

// The lists set the number of turns: turn one pairs `a` with `i32`, turn two `b` with `Gd<Node>`.
// A value that is no list, such as `s`, is written again in each turn.
TEST(Quote, RepetitionWalksListsInLockstepAndRepeatsOtherValues) {
  std::vector<Ident> names = idents({"a", "b"});
  std::vector<TokenStream> types{lexed("i32"), lexed("Gd<Node>")};
  expect_tokens(quote_text("fn f(#(#n: #t),*)", {{"n", names}, {"t", types}}),
                "fn f(a: i32, b: Gd<Node>)");
  expect_tokens(quote_text("#(#s::#n();)*", {{"s", Ident::make("Player")}, {"n", names}}),
                "Player::a(); Player::b();");
}

TEST(Quote, RepetitionBodyHoldsGroupsAndStringsPerElement) {
  std::vector<std::string> names{"height", "__unnamed_0"};
  std::vector<size_t> indices{0, 1};
  expect_tokens(quote_text("[#(info(#i, #n),)*]", {{"i", indices}, {"n", names}}),
                R"([info(0usize, "height"), info(1usize, "__unnamed_0"),])");
}

// The outer repetition walks `fns` and `args` together, and the inner one walks the row of that
// turn. `f` gets the row a, b; `g` gets an empty row and so `g()`.
TEST(Quote, NestedRepetitionWalksListsOfLists) {
  std::vector<Ident> fns = idents({"f", "g"});
  std::vector<std::vector<Ident>> args{idents({"a", "b"}), idents({})};
  expect_tokens(quote_text("#(#f(#(#a),*);)*", {{"f", fns}, {"a", args}}), "f(a, b); g();");
}

TEST(Quote, InterpolatesInsideNestedGroups) {
  expect_tokens(quote_text("impl X { fn f(&self, #a: i32) -> [u8; #n] { { #body } } }",
                           {{"a", Ident::make("x")}, {"n", size_t{4}}, {"body", lexed("x + 1")}}),
                "impl X { fn f(&self, x: i32) -> [u8; 4usize] { { x + 1 } } }");
}

// A `#` before `[` or `!` is plain punctuation, so attributes need no escape. The `#x` inside the
// string is not a variable either, because the lexer makes the string a single literal; no `x` is
// given here, so looking it up would panic.
TEST(Quote, AttributesAndInnerAttributesAreWrittenDirectly) {
  expect_tokens(
      quote_text(R"(#![allow(unused)] #[doc(hidden)] #[no_mangle] #[cfg(target_os = "linux")]
                         fn #f() { let s = r#"var #x = '#';"#; })",
                 {{"f", Ident::make("init")}}),
      R"(#![allow(unused)] #[doc(hidden)] #[no_mangle] #[cfg(target_os = "linux")]
                   fn init() { let s = r#"var #x = '#';"#; })");
}

// No variables are given, so `##name` must not look up `name`, and `##(` must not open a
// repetition. The doubled hash also works at the very end of the template.
TEST(Quote, DoubleHashWritesOneHash) {
  TokenStream out = quote_text("##name ##(x) ##");
  ASSERT_EQ(out.size(), 5u);
  EXPECT_TRUE(out[0].is_punct('#'));
  EXPECT_TRUE(out[1].is_ident("name"));
  EXPECT_TRUE(out[2].is_punct('#'));
  EXPECT_TRUE(out[3].is_group(Delimiter::Parenthesis));
  EXPECT_TRUE(out[4].is_punct('#'));
}

// A group's delimiters count as tokens of the template: both take the call site, even though the
// group holds an interpolated token with another span.
TEST(Quote, NewTokensTakeTheCallSiteAndInterpolatedOnesKeepTheirSpans) {
  Span user{5};
  TokenStream out =
      quote_text("fn #f(x: #t) {}", {{"f", Ident::make("jump", user)}, {"t", lexed("u8", user)}});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_TRUE(out[0].span().is_call_site());
  EXPECT_EQ(out[1].span(), user);
  const Group* params = out[2].group();
  ASSERT_NE(params, nullptr);
  EXPECT_TRUE(params->span_open().is_call_site());
  EXPECT_TRUE(params->span_close().is_call_site());
  EXPECT_TRUE(params->stream()[0].span().is_call_site());
  EXPECT_EQ(params->stream()[2].span(), user);
}

// New tokens include the separators and the literals and identifiers made from C++ values, besides
// the template's own text. Tokens that come in as values keep the span they had.
TEST(Quote, SpannedFormGivesEveryNewTokenTheSpan) {
  Span at{9};
  Span user{5};
  TokenStream out = quote_text_spanned(at, "f(#(#a),*; #s, #n, #b) [#i]",
                                       {{"a", idents({"x", "y"}, user)},
                                        {"s", "text"},
                                        {"n", size_t{1}},
                                        {"b", true},
                                        {"i", Ident::make("k", user)}});
  expect_tokens(out, R"(f(x, y; "text", 1usize, true) [k])");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].span(), at);
  const Group* args = out[1].group();
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->span_open(), at);
  EXPECT_EQ(args->span_close(), at);
  EXPECT_EQ(args->span(), at);
  const TokenStream& inner = args->stream();
  EXPECT_EQ(inner[0].span(), user);  // x
  EXPECT_EQ(inner[1].span(), at);    // separator
  EXPECT_EQ(inner[2].span(), user);  // y
  // In order: `;`, the string, `1usize` and `true`. The commas at 5 and 7 are skipped.
  for (size_t k : {3u, 4u, 6u, 8u}) EXPECT_EQ(inner[k].span(), at) << inner[k].to_string();
  EXPECT_EQ(out[2].group()->stream()[0].span(), user);
}

// `dyn` and `self` are Rust keywords, yet they serve as variable names here. `#dyn` is replaced by
// a stream of several tokens.
const Template kAsDynAndRegistration(R"(
    impl ::quorvel::obj::AsDyn<#dyn> for #self {
      fn dyn_upcast(&self) -> &(#dyn + 'static) { self }
      fn dyn_upcast_mut(&mut self) -> &mut (#dyn + 'static) { self }
    }
    ::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
      ::quorvel::private::ClassPlugin::new::<#self>(
        ::quorvel::private::PluginItem::DynTraitImpl(
          ::quorvel::private::DynTraitImpl::new::<#self, #dyn>())));
  )");

TEST(Quote, ReadsLikeTheCodeItMakes) {
  const char* want =
      "impl ::quorvel::obj::AsDyn<dyn Health> for Monster { fn dyn_upcast(&self) -> "
      "&(dyn Health + 'static) { self } fn dyn_upcast_mut(&mut self) -> &mut (dyn "
      "Health + 'static) { self } } "
      "::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private; "
      "::quorvel::private::ClassPlugin::new::<Monster>(::quorvel::private::PluginItem::"
      "DynTraitImpl(::quorvel::private::DynTraitImpl::new::<Monster, dyn Health>())));";
  // A template object substitutes into its tokens lexed once; every call starts afresh.
  for (const char* self : {"Monster", "Monster"}) {
    expect_tokens(
        quote(kAsDynAndRegistration, {{"dyn", lexed("dyn Health")}, {"self", lexed(self)}}), want);
  }
  // Other values on the same template would show anything kept from the calls above.
  expect_tokens(quote(kAsDynAndRegistration, {{"dyn", lexed("dyn Mana")}, {"self", lexed("Orc")}}),
                "impl ::quorvel::obj::AsDyn<dyn Mana> for Orc { fn dyn_upcast(&self) -> "
                "&(dyn Mana + 'static) { self } fn dyn_upcast_mut(&mut self) -> &mut (dyn "
                "Mana + 'static) { self } } "
                "::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private; "
                "::quorvel::private::ClassPlugin::new::<Orc>(::quorvel::private::PluginItem::"
                "DynTraitImpl(::quorvel::private::DynTraitImpl::new::<Orc, dyn Mana>())));");
}

// Holds an empty group, a variable two groups deep and an attribute, so that respanning has to
// reach tokens at each of these places.
const Template kSpannedCall("f() [g(#i)] #[cfg(x)]");

TEST(Quote, SpannedTemplateRespansItsOwnTokensDeeply) {
  Span at{9};
  Span user{5};
  TokenStream out = quote_spanned(at, kSpannedCall, {{"i", Ident::make("k", user)}});
  expect_tokens(out, "f() [g(k)] #[cfg(x)]");
  // Depth-first walk with an explicit stack. The pointers refer into `out`, which must stay
  // unchanged until the walk ends. The order of visits doesn't matter, as just spans and a count
  // are checked.
  std::vector<const TokenTree*> work;
  for (const TokenTree& t : out) work.push_back(&t);
  // Counts visited trees so that a walk that stops short can't pass unnoticed. A group counts
  // once, whatever it holds.
  size_t seen = 0;
  while (!work.empty()) {
    const TokenTree* t = work.back();
    work.pop_back();
    ++seen;
    // `k` is the one interpolated token and the one exception to the span check; as an identifier
    // it has nothing inside to visit.
    if (t->is_ident("k")) {
      EXPECT_EQ(t->span(), user);
      continue;
    }
    EXPECT_EQ(t->span(), at) << t->to_string();
    if (const Group* g = t->group()) {
      EXPECT_EQ(g->span_open(), at);
      EXPECT_EQ(g->span_close(), at);
      for (const TokenTree& inner : g->stream()) work.push_back(&inner);
    }
  }
  EXPECT_EQ(seen, 11u);  // f () [ g ( k ) ] # [ cfg ( x ) ]
  // The template itself is untouched: the next call at the call site has no trace of `at`.
  TokenStream plain = quote(kSpannedCall, {{"i", Ident::make("k")}});
  // Respanning a copy of `out` to the call site must give the same tokens, spans included, as a
  // fresh call there.
  EXPECT_TRUE(plain.same_tokens(TokenStream(out).with_span(Span::call_site()), true));
}

// A minimal range that is no container: the integers [from, to).
struct Counting {
  // Offers little more than a range-based for loop needs: no `==`, no iterator category. Reading
  // an element gives a temporary, so code that takes the range can't rely on a reference into
  // storage.
  struct iterator {
    using value_type = uint32_t;
    using difference_type = std::ptrdiff_t;
    uint32_t n;
    uint32_t operator*() const { return n; }
    iterator& operator++() {
      ++n;
      return *this;
    }
    bool operator!=(const iterator& o) const { return n != o.n; }
  };
  // `from` must not exceed `to`: the end test is `!=`, so a larger start would count on until the
  // integer wraps around. Counting{3, 5} gives 3 and 4.
  uint32_t from, to;
  iterator begin() const { return {from}; }
  iterator end() const { return {to}; }
};

TEST(Quote, RepetitionTakesAnyRangeOfValues) {
  std::array<Ident, 2> names{Ident::make("a"), Ident::make("b")};
  std::vector<Ident> more = idents({"c", "d", "e"});
  // Elements of vector<bool> are read through a proxy object, not a bool reference, yet they must
  // still become `true` and `false`.
  std::vector<bool> flags{true, false};
  std::vector<std::array<Ident, 2>> rows{names, names};
  expect_tokens(quote_text("#(#x),*", {{"x", names}}), "a, b");
  expect_tokens(quote_text("#(#x),*", {{"x", std::span<const Ident>(more).subspan(1)}}), "d, e");
  expect_tokens(quote_text("#(#x),*", {{"x", flags}}), "true, false");
  expect_tokens(quote_text("#(#x),*", {{"x", Counting{3, 5}}}), "3u32, 4u32");
  // Each row starts its own separators, so no comma appears between `[a, b]` and the next row.
  expect_tokens(quote_text("#([#(#x),*])*", {{"x", rows}}), "[a, b] [a, b]");
  // Texts and streams are single values, not lists of characters or trees.
  expect_tokens(quote_text("#x #y", {{"x", std::string("ab")}, {"y", lexed("c d")}}), "\"ab\" c d");
}

// The test below must stay the one user of this template: an expansion elsewhere could come first,
// and then the threads would no longer compete for the first use.
const Template kFromManyThreads("fn #name() { let x = [1, 2, (3)]; }");

TEST(Quote, TemplateIsMadeOnceWhenFirstUsedFromManyThreads) {
  // Sized before the threads start, so each thread writes its own element without a lock and the
  // vector never reallocates under them.
  std::vector<TokenStream> outs(8);
  std::vector<std::thread> threads;
  for (size_t k = 0; k < outs.size(); ++k) {
    // `k` is captured by value, because the loop goes on changing it while the thread runs.
    threads.emplace_back([&outs, k] {
      outs[k] = quote(kFromManyThreads, {{"name", format_ident("f{}", k)}});
    });
  }
  // All threads must be joined before the results are read; the join also makes their writes
  // visible here.
  for (std::thread& t : threads) t.join();
  for (size_t k = 0; k < outs.size(); ++k) {
    expect_tokens(outs[k], "fn f" + std::to_string(k) + "() { let x = [1, 2, (3)]; }");
  }
}

TEST(Quote, MistakesInTemplateOrCallPanicWithTheFault) {
  std::vector<Ident> two = idents({"a", "b"});
  std::vector<Ident> three = idents({"a", "b", "c"});
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // The lambdas run in the loop below, while the lists they capture by reference are still alive.
  // The messages are compared whole, so a change of wording has to be made here too.
  const Case cases[] = {
      {[] { quote_text("fn #name() {}"); },
       "quote: the template names `#name`, which is no variable"},
      {[] {
         quote_text("fn f() {}", {{"name", Ident::make("x")}});
       },
       "quote: variable `name` is not used by the template"},
      {[] {
         quote_text("#a", {{"a", 1}, {"a", 2}});
       },
       "quote: variable `a` is given twice"},
      {[&] {
         quote_text("f(#p)", {{"p", two}});
       },
       "quote: variable `p` is a list; use it inside a repetition `#(...)*`"},
      {[] {
         // The message prints the body's tokens, which is why `#x` appears as `# x`.
         quote_text("#(#x),*", {{"x", Ident::make("x")}});
       },
       "quote: the repetition `#(# x)` names no list"},
      {[&] {
         quote_text("#(#x)", {{"x", two}});
       },
       "quote: `#(...)` must be followed by `*` or by a separator and `*`"},
      {[&] {
         // The comma is taken as a separator, but no `*` follows it, so the fault is the same as
         // with nothing after the `)`.
         quote_text("#(#x),", {{"x", two}});
       },
       "quote: `#(...)` must be followed by `*` or by a separator and `*`"},
      {[&] {
         // Lists of unequal length are refused, not cut to the shorter one.
         quote_text("#(#x: #y),*", {{"x", two}, {"y", three}});
       },
       "quote: the lists of one repetition differ in length: `x` has 2 elements, `y` has 3"},
      {[] { quote_text("#(#x)*"); }, "quote: the template names `#x`, which is no variable"},
      {[] { quote_text("f(\"open"); },
       "quote: the template does not lex: unterminated double quote string"},
  };
  for (const Case& c : cases) EXPECT_EQ(panic_message(c.call), c.message);
}

// With zero elements the body yields no output, so unknown names must be found apart from writing
// elements. Otherwise the mistake would stay hidden until a list had something in it.
TEST(Quote, UnknownVariableInAnEmptyRepetitionStillPanics) {
  std::vector<Ident> none;
  EXPECT_EQ(panic_message([&] {
              quote_text("#(#x #y)*", {{"x", none}});
            }),
            "quote: the template names `#y`, which is no variable");
}

TEST(Quote, InterpolatedStreamsAreNotWalked) {
  // 100 000 nested groups in a value: spliced as it is, never descended into.
  TokenStream deep{Ident::make("x")};
  for (int i = 0; i < 100000; ++i) deep = TokenStream{Group(Delimiter::Bracket, deep)};
  TokenStream out = quote_text("let a = #deep;", {{"deep", deep}});
  // Just the top level is inspected: `let`, `a`, `=`, the outermost group and `;`.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_TRUE(out[3].is_group(Delimiter::Bracket));
}

TEST(Quote, TemplateNestingIsBounded) {
  // The parentheses balance, so the text is not refused as unterminated and the depth limit is
  // what stops it. Unlike an interpolated value, the template itself has its nesting limited.
  std::string tmpl = std::string(300, '(') + "#x" + std::string(300, ')');
  EXPECT_EQ(panic_message([&] {
              quote_text(tmpl, {{"x", 1}});
            }),
            "quote: the template nests too deeply");
}

// A generated local as generators bind them: mixed-site hygiene.
const Ident kStorage = Ident::make("storage", Span::mixed_site());
// `storage` is bound when the template is made; `value` and `field` still come with each call.
// `kStorage` has to be defined above this object, since objects at namespace scope in one file are
// initialized in order of definition.
const Template kBoundStorage(R"(
  fn f(#storage: &Storage) -> usize {
    let #value = &#storage;
    g(&&#storage, ##storage, #(#storage.#field),*)
  }
)",
                             {{"storage", kStorage}});

TEST(Quote, BoundVariablesExpandAsIfEveryCallGaveThem) {
  // Must match the text of `kBoundStorage` token for token, or the comparison below means nothing.
  const char* text = R"(
  fn f(#storage: &Storage) -> usize {
    let #value = &#storage;
    g(&&#storage, ##storage, #(#storage.#field),*)
  }
)";
  Ident value = Ident::make("v", Span{7});
  // The empty list matters as well: `storage` is then not written by the repetition, while the
  // other places where it is bound still are.
  for (const std::vector<Ident>& fields : {idents({"a", "b"}), idents({})}) {
    TokenStream given =
        quote_text(text, {{"storage", kStorage}, {"value", value}, {"field", fields}});
    TokenStream bound = quote(kBoundStorage, {{"value", value}, {"field", fields}});
    // Spans are compared here because the binding must preserve the hygiene of the bound
    // identifier, not just its name.
    EXPECT_TRUE(bound.same_tokens(given, /*with_spans=*/true))
        << "got:  " << bound.to_string() << "\nwant: " << given.to_string();
    EXPECT_TRUE(
        quote_text_bound(text, {{"storage", kStorage}}, {{"value", value}, {"field", fields}})
            .same_tokens(given, /*with_spans=*/true));
  }
  expect_tokens(
      quote(kBoundStorage, {{"value", value}, {"field", idents({"a"})}}),
      "fn f(storage: &Storage) -> usize { let v = &storage; g(&&storage, #storage, storage.a) }");
  // The bound identifier keeps its own span; `##storage` is the template's own `storage`.
  TokenStream out = quote(kBoundStorage, {{"value", value}, {"field", idents({})}});
  const TokenStream& params = out[2].group()->stream();
  EXPECT_EQ(params[0].span(), Span::mixed_site());
  // This reaches the arguments of `g(...)`: the body is the last tree of `out`, and the argument
  // list is the last tree of the body. With no fields the comma before the repetition remains, as
  // it belongs to the template.
  const TokenStream& call = out.back().group()->stream().back().group()->stream();
  ASSERT_EQ(call.size(), 7u);  // & & storage , # storage ,
  EXPECT_TRUE(call[4].is_punct('#'));
  EXPECT_TRUE(call[5].is_ident("storage"));
  EXPECT_EQ(call[5].span(), Span::call_site());
}

TEST(Quote, MistakesWithBoundVariablesPanicWithTheFault) {
  Ident x = Ident::make("x");
  EXPECT_EQ(panic_message([&] {
              quote_text_bound("#a", {{"a", x}, {"a", x}});
            }),
            "quote: variable `a` is bound twice");
  EXPECT_EQ(panic_message([&] {
              quote_text_bound("#a", {{"a", x}, {"b", x}});
            }),
            "quote: bound variable `b` is not used by the template");
  EXPECT_EQ(panic_message([&] {
              // A bound name that is given again counts as an unused variable of the call, not as
              // a duplicate.
              quote_text_bound("#a", {{"a", x}}, {{"a", x}});
            }),
            "quote: variable `a` is not used by the template");
  EXPECT_EQ(panic_message([&] {
              // Both remaining variables are given, so the panic comes from the binding itself and
              // not from a missing name.
              quote_spanned(Span{3}, kBoundStorage, {{"value", x}, {"field", idents({})}});
            }),
            "quote: a template with bound variables is not for quote_spanned");
}

// The result takes the call site's span even though `cls` carries another.
TEST(FormatIdent, FillsPlaceholdersAtTheCallSite) {
  Ident cls = Ident::make("Player", Span{5});
  Ident id = format_ident("__quorvel_{}_Funcs", cls);
  EXPECT_EQ(id, "__quorvel_Player_Funcs");
  EXPECT_TRUE(id.span().is_call_site());
  // A number is filled in as bare digits, without the type suffix that a template would add.
  EXPECT_EQ(format_ident("__unnamed_{}", size_t{0}), "__unnamed_0");
  EXPECT_EQ(format_ident("{}_{}", std::string("get"), "x"), "get_x");
  EXPECT_EQ(format_ident("r#{}", "match"), "r#match");
}

// The `r#` of a raw argument is dropped before filling. Kept, it would give `__before_r#type`,
// which is no identifier.
TEST(FormatIdent, TakesAGivenSpanAndTheNameOfARawIdentifier) {
  Ident m = Ident::make("r#type", Span{7});
  Ident id = format_ident(m.span(), "__before_{}", m);
  EXPECT_EQ(id, "__before_type");
  EXPECT_FALSE(id.is_raw());
  EXPECT_EQ(id.span(), Span{7});
}

TEST(FormatIdent, MistakesPanic) {
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // The name is checked after filling, so a good format with a bad argument fails too.
  // Placeholders and arguments must match in number both ways. In the last case `{{` and `}}`
  // become single braces, so the text passes the format check and fails as the identifier `x{}`.
  const Case cases[] = {
      {[] { format_ident("{}", "1abc"); }, "`1abc` is not a valid identifier"},
      {[] { format_ident("a-{}", "b"); }, "`a-b` is not a valid identifier"},
      {[] { format_ident(""); }, "`` is not a valid identifier"},
      {[] { format_ident("{}_{}", "a"); }, "format_ident: `{}_{}` has more `{}` than arguments"},
      {[] { format_ident("x{}", "a", "b"); }, "format_ident: `x{}` has fewer `{}` than arguments"},
      {[] { format_ident("x{y", "a"); },
       "format_ident: `x{y` holds a lone `{`; write `{}` for an argument, `{{` or `}}` for a "
       "brace"},
      {[] { format_ident("x{{}}"); }, "`x{}` is not a valid identifier"},
  };
  for (const Case& c : cases) EXPECT_EQ(panic_message(c.call), c.message);
}

}  // namespace
}  // namespace quorvel
