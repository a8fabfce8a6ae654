// A typical generator template through the quasi-quoter, against the same tokens built by
// hand, against an ad-hoc template lexed at every call, and against lexing the template
// alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/lex/lexer.h"
#include "platform/quote/quote.h"

namespace quorvel {
namespace {

constexpr const char* kAsDynTemplate = R"(
  impl ::quorvel::obj::AsDyn<#dyn> for #self {
    fn dyn_upcast(&self) -> &(#dyn + 'static) { self }
    fn dyn_upcast_mut(&mut self) -> &mut (#dyn + 'static) { self }
  }
)";

// Both templates are built once at namespace scope, so their construction stays outside every
// timed loop.
const Template kAsDyn(kAsDynTemplate);
const Template kParams("fn f(#(#n: #t),*) {}");

TokenStream self_ty() { return *lex_fragment("Monster", Span{3}); }
TokenStream dyn_ty() { return *lex_fragment("dyn Health", Span{4}); }

TokenStream as_dyn_quoted(const TokenStream& self, const TokenStream& dyn) {
  return quote(kAsDyn, {{"dyn", dyn}, {"self", self}});
}

TokenStream as_dyn_quoted_ad_hoc(const TokenStream& self, const TokenStream& dyn) {
  return quote_text(kAsDynTemplate, {{"dyn", dyn}, {"self", self}});
}

// The same tokens, pushed one by one as a generator without templates would.
TokenStream as_dyn_by_hand(const TokenStream& self, const TokenStream& dyn) {
  auto id = [](const char* s) { return Ident::make(s); };
  // Puts `::` before each segment, the first included, so the three names given below come out as
  // `::quorvel::obj::AsDyn` in nine trees. The Joint spacing on the first colon is what makes the
  // pair read as one `::`.
  auto path = [&](TokenStream& ts, std::initializer_list<const char*> segs) {
    for (const char* s : segs) {
      ts.push(Punct(':', Spacing::Joint));
      ts.push(Punct(':'));
      ts.push(id(s));
    }
  };
  // Emits one whole method; `mut` changes it in three places: the name, the receiver and the
  // returned reference.
  auto upcast = [&](TokenStream& ts, bool mut) {
    ts.push(id("fn"));
    ts.push(id(mut ? "dyn_upcast_mut" : "dyn_upcast"));
    TokenStream params;
    params.push(Punct('&'));
    if (mut) params.push(id("mut"));
    params.push(id("self"));
    ts.push(Group(Delimiter::Parenthesis, params));
    ts.push(Punct('-', Spacing::Joint));
    ts.push(Punct('>'));
    ts.push(Punct('&'));
    if (mut) ts.push(id("mut"));
    // The bound goes in parentheses because Rust rejects `&dyn Health + 'static` as ambiguous.
    TokenStream obj;
    obj.extend(dyn);
    obj.push(Punct('+'));
    // A lifetime is an apostrophe joined to the identifier after it, so this spacing must be
    // Joint.
    obj.push(Punct('\'', Spacing::Joint));
    obj.push(id("static"));
    ts.push(Group(Delimiter::Parenthesis, obj));
    ts.push(Group(Delimiter::Brace, TokenStream{id("self")}));
  };
  TokenStream out;
  out.push(id("impl"));
  path(out, {"quorvel", "obj", "AsDyn"});
  out.push(Punct('<'));
  out.extend(dyn);
  out.push(Punct('>'));
  out.push(id("for"));
  out.extend(self);
  TokenStream body;
  // Shared method first, then the mutable one, the order in which the template has them.
  upcast(body, false);
  upcast(body, true);
  out.push(Group(Delimiter::Brace, body));
  return out;
}

void BM_QuoteTemplate(benchmark::State& state) {
  // The arguments are lexed before the loop, so an iteration pays only for the substitution and
  // for freeing its result.
  TokenStream self = self_ty(), dyn = dyn_ty();
  for (auto _ : state) benchmark::DoNotOptimize(as_dyn_quoted(self, dyn));
}
BENCHMARK(BM_QuoteTemplate);

void BM_QuoteAdHocText(benchmark::State& state) {
  TokenStream self = self_ty(), dyn = dyn_ty();
  for (auto _ : state) benchmark::DoNotOptimize(as_dyn_quoted_ad_hoc(self, dyn));
}
BENCHMARK(BM_QuoteAdHocText);

void BM_HandBuilt(benchmark::State& state) {
  TokenStream self = self_ty(), dyn = dyn_ty();
  for (auto _ : state) benchmark::DoNotOptimize(as_dyn_by_hand(self, dyn));
}
BENCHMARK(BM_HandBuilt);

void BM_LexTemplateOnly(benchmark::State& state) {
  // Placeholders such as `#dyn` are lexed here as plain tokens and nothing is substituted.
  for (auto _ : state) benchmark::DoNotOptimize(lex_fragment(kAsDynTemplate));
}
BENCHMARK(BM_LexTemplateOnly);

// A repetition as in a parameter list: `#(#n: #t),*` over 8 parameters.
void BM_QuoteRepetition(benchmark::State& state) {
  std::vector<Ident> names;
  std::vector<TokenStream> types;
  // Names and types get eight entries each, since the repetition walks both lists in step: `p0:
  // Gd<Node>, p1: Gd<Node>` and so on up to `p7`.
  for (int i = 0; i < 8; ++i) {
    names.push_back(format_ident("p{}", i));
    types.push_back(*lex_fragment("Gd<Node>"));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(quote(kParams, {{"n", names}, {"t", types}}));
  }
}
BENCHMARK(BM_QuoteRepetition);

}  // namespace
}  // namespace quorvel
