/*
 * Drives the macro front end from its table of macros down to the tokens each call returns. Source
 * lexes the input and keeps positions, so a test can check where an error shows as well as what it
 * says. A call parses its item, hands it to a worker and returns either the worker's tokens or one
 * compile_error per entry of the error. Attribute macros with arguments first get them put back on
 * the item as an attribute, so that workers read them with KvParser.
 */
#include "src/lib.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/util/kv_parser.h"
#include "tests/src/test_support.h"

namespace quorvel::lib {
namespace {

using testing::at;
using testing::kCallSite;
using testing::Source;

// The rows restate the table by hand, so adding, moving or renaming a macro or a helper attribute
// has to be repeated here.
TEST(MacroTable, NineMacrosInDeclarationOrder) {
  struct Row {
    MacroId id;
    MacroKind kind;
    const char* name;
    std::vector<std::string_view> helpers;
  } rows[] = {
      {MacroId::DeriveVerevClass,
       MacroKind::Derive,
       "VerevClass",
       {"class", "base", "hint", "var", "export", "init"}},
      {MacroId::VerevApi, MacroKind::Attribute, "verev_api", {}},
      {MacroId::VerevDyn, MacroKind::Attribute, "verev_dyn", {}},
      {MacroId::DeriveVerevConvert, MacroKind::Derive, "VerevConvert", {"verev"}},
      {MacroId::DeriveVar, MacroKind::Derive, "Var", {"verev"}},
      {MacroId::DeriveExport, MacroKind::Derive, "Export", {"verev"}},
      {MacroId::Itest, MacroKind::Attribute, "itest", {}},
      {MacroId::Bench, MacroKind::Attribute, "bench", {}},
      {MacroId::Gdextension, MacroKind::Attribute, "gdextension", {}},
  };
  // Has to stop the test on a mismatch, because the loop indexes `rows` with the table's size.
  ASSERT_EQ(kMacroTable.size(), std::size(rows));
  for (size_t i = 0; i < kMacroTable.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const MacroEntry& e = kMacroTable[i];
    // An entry's id equals its index, so the enum and the table must change together.
    EXPECT_EQ(static_cast<size_t>(e.id), i);
    EXPECT_EQ(e.id, rows[i].id);
    EXPECT_EQ(e.kind, rows[i].kind);
    EXPECT_EQ(e.name, rows[i].name);
    EXPECT_EQ(std::vector<std::string_view>(e.helper_attributes.begin(), e.helper_attributes.end()),
              rows[i].helpers);
  }
}

// Each entry becomes three tokens: the name, `!` and a brace group with the message as its
// literal. Quotes inside the message must come out escaped, or the literal would end early.
TEST(CompileErrors, OneItemPerEntryInOrder) {
  SpannedError e("first \"quoted\"", Span{4});
  e.combine(SpannedError("second", Span{7}));
  TokenStream ts = to_compile_errors(e);
  EXPECT_EQ(ts.to_string(),
            "compile_error ! {\"first \\\"quoted\\\"\"} compile_error ! {\"second\"}");
  // Two entries of three tokens each; the loop below reads up to index 5.
  ASSERT_EQ(ts.size(), 6u);
  for (size_t entry = 0; entry < 2; ++entry) {
    Span span = entry == 0 ? Span{4} : Span{7};
    const TokenTree& name = ts[entry * 3];
    const TokenTree& bang = ts[entry * 3 + 1];
    const TokenTree& body = ts[entry * 3 + 2];
    EXPECT_TRUE(name.is_ident("compile_error"));
    EXPECT_EQ(name.span(), span);
    ASSERT_TRUE(bang.is_punct('!'));
    EXPECT_FALSE(bang.punct()->is_joint());
    EXPECT_EQ(bang.span(), span);
    ASSERT_TRUE(body.is_group(Delimiter::Brace));
    // A group has separate spans for its two delimiters, and both must point at the entry's place.
    EXPECT_EQ(body.group()->span_open(), span);
    EXPECT_EQ(body.group()->span_close(), span);
    ASSERT_EQ(body.group()->stream().size(), 1u);
    EXPECT_TRUE(body.group()->stream()[0].is_literal());
    EXPECT_EQ(body.group()->stream()[0].span(), span);
  }
}

TEST(CompileErrors, NoEntryNoTokens) { EXPECT_TRUE(to_compile_errors(SpannedError()).empty()); }

TEST(Translate, ParseFailureIsRenderedAndNoWorkerRuns) {
  Source s("struct S { a: }");
  bool ran = false;
  TokenStream out = translate(s.tokens(), [&](parse::Item) -> Result<TokenStream> {
    ran = true;
    return TokenStream();
  });
  EXPECT_FALSE(ran);
  // The expected error comes from parsing the same tokens again, so the test does not depend on
  // the parser's wording.
  Result<parse::Item> parsed = parse::parse_item(s.tokens());
  ASSERT_FALSE(parsed);
  EXPECT_TRUE(out.same_tokens(to_compile_errors(parsed.error()), /*with_spans=*/true));
}

TEST(Translate, SuccessReturnsExactlyTheWorkersTokens) {
  Source s("#[derive(X)] struct S;");
  // Spans 3 and 4 are made up and have no tie to the source text. Comparing with spans therefore
  // shows that translate passes the tokens on without placing them anew.
  TokenStream produced{Ident::make("generated", Span{3}), Punct(';', Spacing::Alone, Span{4})};
  std::string seen;
  TokenStream out = translate(s.tokens(), [&](parse::Item item) -> Result<TokenStream> {
    seen = item.to_tokens().to_string();
    return produced;
  });
  EXPECT_EQ(seen, "# [derive (X)] struct S ;");
  EXPECT_TRUE(out.same_tokens(produced, /*with_spans=*/true)) << out.to_string();
}

using Worker = std::function<Result<TokenStream>(parse::Item)>;

// A worker that reads the attribute `name` of the item and accepts no key.
Worker strict_worker(std::string_view name) {
  // The lambda keeps a view of `name`, so the text must outlive the worker; the callers pass
  // string literals. If KvParser::parse gives no parser, the item is returned unchanged. Otherwise
  // finish reports the keys nobody has taken, which here means every key.
  return [name](parse::Item item) -> Result<TokenStream> {
    TRY(auto parser, util::KvParser::parse(item.attributes(), name));
    if (parser) TRY_VOID(std::move(*parser).finish());
    return item.to_tokens();
  };
}

// One call reports all three keys instead of stopping at the first. Three errors of three tokens
// make nine, so error i starts at token i * 3. All its tokens show at the key: column 9 for
// `alpha`, 16 for `beta` and 26 for `gamma`.
TEST(Translate, ThreeUnrecognizedKeysGiveThreeCompileErrorsInOrder) {
  const char* text = "#[class(alpha, beta = 1, gamma)] struct S;";
  Source s(text);
  TokenStream out = translate(s.tokens(), strict_worker("class"));
  EXPECT_EQ(out.to_string(),
            "compile_error ! {\"unrecognized key `alpha`\"} "
            "compile_error ! {\"unrecognized key `beta`\"} "
            "compile_error ! {\"unrecognized key `gamma`\"}");
  ASSERT_EQ(out.size(), 9u);
  const char* keys[] = {"alpha", "beta", "gamma"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(s.pos(out[i * 3].span()), at(text, keys[i]));
    EXPECT_EQ(s.pos(out[i * 3 + 1].span()), at(text, keys[i]));
    EXPECT_EQ(s.pos(out[i * 3 + 2].span()), at(text, keys[i]));
  }
}

// The item is not repeated beside the error. The item's span starts at the `#` of its attribute,
// hence column 1.
TEST(Translate, FailureOutputHoldsOnlyTheCompileErrors) {
  Source s("#[verev_api] impl Player { fn f() {} }");
  TokenStream out = translate(s.tokens(), [](parse::Item item) -> Result<TokenStream> {
    return SpannedError("bad", item.span());
  });
  EXPECT_EQ(out.to_string(), "compile_error ! {\"bad\"}");
  EXPECT_EQ(s.pos(out[0].span()), testing::caret("^"));
}

// Empty arguments still give a parenthesis group, so the attribute reads `bench ()` and not
// `bench`. The attribute the function already had moves to second place.
TEST(ParseItemWithMeta, ReattachesTheArgumentsAsTheFirstAttribute) {
  struct Case {
    const char* args;
    const char* attr;
  } cases[] = {
      {"", "# [bench ()]"},
      {"repeat = 5", "# [bench (repeat = 5)]"},
      {"a, (b) = ", "# [bench (a , (b) =)]"},  // anything inside the groups parses
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Result<TokenStream> args = lex_fragment(c.args);
    ASSERT_TRUE(args);
    Source fn("#[cfg(x)] fn f() {}");
    Result<parse::Item> r = parse_item_with_meta(*args, Ident::make("bench"), fn.tokens());
    ASSERT_TRUE(r) << r.error().debug();
    ASSERT_EQ(r->attributes().size(), 2u);
    EXPECT_EQ(r->attributes()[0].to_tokens().to_string(), c.attr);
    EXPECT_EQ(r->attributes()[1].to_tokens().to_string(), "# [cfg (x)]");
    EXPECT_TRUE(r->as_function());
  }
}

// The `#`, the brackets, the path and the parentheses are new and take the call site, while
// `focus` still points into the argument text. The item then begins with the new `#`, which is why
// its own span is the call site too.
TEST(ParseItemWithMeta, NewTokensAtTheCallSiteArgumentsKeepTheirSpans) {
  const char* text = "focus";
  Source args(text);
  Source fn("fn f() {}");
  Result<parse::Item> r = parse_item_with_meta(args.tokens(), Ident::make("itest"), fn.tokens());
  ASSERT_TRUE(r);
  const parse::Attribute& attr = r->attributes()[0];
  EXPECT_EQ(attr.pound.span(), Span::call_site());
  EXPECT_FALSE(attr.pound.is_joint());
  EXPECT_EQ(attr.brackets.whole, Span::call_site());
  EXPECT_EQ(attr.path[0].span(), Span::call_site());
  ASSERT_TRUE(attr.value_group());
  EXPECT_EQ(attr.value_group()->delimiter(), Delimiter::Parenthesis);
  EXPECT_EQ(attr.value_group()->span(), Span::call_site());
  EXPECT_EQ(args.pos(attr.value_group()->stream()[0].span()), at(text, "focus"));
  EXPECT_EQ(r->span(), Span::call_site()) << "errors at the item show at the attribute";
}

// The worker passes its number out through the captured `repeat`, as its token result is empty. It
// must take the key before calling finish, which rejects keys still unread.
TEST(TranslateMeta, WorkerReadsItsArgumentsLikeAnyAttribute) {
  Source args("repeat = 5");
  Source fn("fn f() {}");
  std::optional<uint64_t> repeat;
  TokenStream out = translate_meta(
      "bench", args.tokens(), fn.tokens(), [&](parse::Item item) -> Result<TokenStream> {
        TRY(auto parser, util::KvParser::parse_required(item.attributes(), "bench", item));
        TRY(repeat, parser.handle_usize("repeat"));
        TRY_VOID(std::move(parser).finish());
        return TokenStream();
      });
  EXPECT_TRUE(out.empty()) << out.to_string();
  EXPECT_EQ(repeat, 5u);

  Source bad_args("nope");
  out = translate_meta("bench", bad_args.tokens(), fn.tokens(), strict_worker("bench"));
  EXPECT_EQ(out.to_string(), "compile_error ! {\"unrecognized key `nope`\"}");
  // Arguments and function were lexed with separate span maps, so the position has to be looked up
  // in `bad_args`.
  EXPECT_EQ(bad_args.pos(out[0].span()), testing::caret("^"));
}

// A lone `struct` is not an item, so every macro has to answer with an error. For itest, bench and
// gdextension only the leading compile_error is checked; the others must return exactly the
// parser's error, spans included.
TEST(Entries, UnparsableInputReportsTheParserErrorForEveryMacro) {
  Source s("struct");
  Result<parse::Item> parsed = parse::parse_item(s.tokens());
  ASSERT_FALSE(parsed);
  for (const MacroEntry& m : kMacroTable) {
    SCOPED_TRACE(m.name);
    TokenStream out = run_macro(m.id, TokenStream(), s.tokens());
    // One compile_error takes three tokens, so a shorter output cannot hold one.
    ASSERT_GE(out.size(), 3u);
    EXPECT_TRUE(out[0].is_ident("compile_error"));
    if (m.id != MacroId::Itest && m.id != MacroId::Bench && m.id != MacroId::Gdextension) {
      EXPECT_TRUE(out.same_tokens(to_compile_errors(parsed.error()), true)) << out.to_string();
    }
  }
}

// The arguments lex but form no key list. Equal output, spans included, shows that none of their
// tokens gets through.
TEST(Entries, VerevDynIgnoresItsArguments) {
  Source item("impl Trait for Player {}");
  Source args("anything at all (,,) = ");
  TokenStream with = run_macro(MacroId::VerevDyn, args.tokens(), item.tokens());
  TokenStream without = run_macro(MacroId::VerevDyn, TokenStream(), item.tokens());
  EXPECT_TRUE(with.same_tokens(without, /*with_spans=*/true)) << with.to_string();
}

}  // namespace
}  // namespace quorvel::lib
