// #[itest] on a plain function: re-emits it as `pub fn name(ctx: &TestContext)` and registers
// it as a test case with the test harness (`crate::framework`).
#include "src/itest.h"

#include <string>

#include "platform/quote/quote.h"
#include "src/util/error.h"
#include "src/util/kv_parser.h"
#include "src/util/paths.h"

namespace quorvel::itest {

namespace {

// Checks a test function, reads its keys and emits it together with its registration. The
// signature is checked in two stages that share this error: first generics, parameter count,
// return type and where clause, then, once the keys are read, the type of a lone parameter. A
// function without parameters gains an unused context, so each registered function takes exactly
// one argument.
Failure bad_signature(const parse::Function& f) {
  std::string name(f.name().to_string());
  return util::bail_fn("#[itest] function must have one of these signatures:\n  fn " + name +
                           "() { ... }\n  fn " + name + "(ctx: &TestContext) { ... }",
                       f);
}

const Template kUnusedContextParam("__unused_context: &crate::framework::TestContext");

// The parameter list of the emitted function: the user's context parameter as written,
// or an unused one.
Result<TokenStream> make_context_param(const parse::Function& f) {
  if (f.sig.params.empty()) return quote(kUnusedContextParam);
  const parse::FnTypedParam* param = f.sig.params.front().typed();
  if (!param || !util::path_ends_with(param->ty.tokens, "TestContext")) {
    return bad_signature(f);
  }
  return param->to_tokens();
}

}  // namespace

const Template kEmptyBody("{}");

// Only the name, parameter and body of the user's function are pasted; its attributes, `#[itest]`
// among them, are not emitted again.
const Template kItest(R"(
    pub fn #name(#param) { #body }

    ::quorvel::sys::plugin_add!(__VEREV_ITEST in crate::framework; crate::framework::RustTestCase {
      name: #name_text,
      skipped: #skipped,
      focused: #focused,
      file: std::file!(),
      line: std::line!(),
      function: #name,
    });
  )");

Result<TokenStream> attribute_itest(parse::Item item) {
  // `f` points into `item`, which therefore has to stay alive and unmoved until the tokens are
  // built.
  const parse::Function* f = item.as_function();
  if (!f) return util::bail_fn("#[itest] can only be applied to functions", item);
  if (f->sig.generics || f->sig.params.size() > 1 || f->sig.return_type || f->sig.where_clause) {
    return bad_signature(*f);
  }

  // The keys are read from the function's own attributes, so the macro's arguments must already
  // have been put back there as `#[itest(...)]`.
  TRY(util::KvParser parser, util::KvParser::parse_required(f->attributes, "itest", f->name()));
  TRY(bool skipped, parser.handle_alone("skip"));
  TRY(bool focused, parser.handle_alone("focus"));
  // `finish` consumes the parser, so every key has to be taken before it.
  TRY_VOID(std::move(parser).finish());
  if (skipped && focused) {
    return util::bail_fn("#[itest]: keys `skip` and `focus` are mutually exclusive", f->name());
  }
  TRY(TokenStream param, make_context_param(*f));

  const Ident& name = f->name();
  // A declaration without a body, `fn t();`, is emitted with an empty block.
  TokenStream body = f->body ? TokenStream{*f->body} : quote(kEmptyBody);
  return quote(kItest, {{"name", name},
                        {"param", param},
                        {"body", body},
                        {"name_text", name.to_string()},
                        {"skipped", skipped},
                        {"focused", focused}});
}

}  // namespace quorvel::itest
