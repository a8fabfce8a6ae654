/*
 * Routes each macro call to its generator. `run_macro` selects an entry point by id, and the entry
 * point hands the input and a generator to `translate` or `translate_meta`. Attribute arguments
 * arrive apart from the item, so for `itest`, `bench` and `gdextension` the name goes along too,
 * which lets the attribute be rebuilt in front of the item.
 */
#include "src/lib.h"

#include <string>
#include <utility>

#include "platform/parse/compile_error.h"
#include "src/bench.h"
#include "src/class/derive_verev_class.h"
#include "src/class/verev_api.h"
#include "src/class/verev_dyn.h"
#include "src/derive/derive_export.h"
#include "src/derive/derive_var.h"
#include "src/derive/derive_verev_convert.h"
#include "src/gdextension.h"
#include "src/itest.h"
#include "src/util/ident.h"

namespace quorvel::lib {

TokenStream run_macro(MacroId id, const TokenStream& args, const TokenStream& item) {
  switch (id) {
    case MacroId::DeriveVerevClass:
      return derive_verev_class(item);
    case MacroId::VerevApi:
      return verev_api(args, item);
    case MacroId::VerevDyn:
      return verev_dyn(args, item);
    case MacroId::DeriveVerevConvert:
      return derive_verev_convert(item);
    case MacroId::DeriveVar:
      return derive_var(item);
    case MacroId::DeriveExport:
      return derive_export(item);
    case MacroId::Itest:
      return itest(args, item);
    case MacroId::Bench:
      return bench(args, item);
    case MacroId::Gdextension:
      return gdextension(args, item);
  }
  // Each case returns, so control gets here only for a value without a case, such as an integer
  // cast to `MacroId`.
  throw Panic("unknown macro id " + std::to_string(static_cast<int>(id)));
}

// ---- Entry points -------------------------------------------------------------------------

TokenStream derive_verev_class(const TokenStream& input) {
  // The qualification matters: the bare name would mean this entry point itself.
  return translate(input, class_::derive_verev_class);
}

TokenStream verev_api(const TokenStream& meta, const TokenStream& input) {
  // These arguments go to the generator directly as tokens. `meta` is captured by reference, so
  // the lambda must not outlive this call.
  return translate(input, [&meta](parse::Item&& item) {
    return class_::attribute_verev_api(meta, std::move(item));
  });
}

// The arguments of `#[verev_dyn]` are not read.
TokenStream verev_dyn(const TokenStream&, const TokenStream& input) {
  return translate(input, class_::attribute_verev_dyn);
}

TokenStream derive_verev_convert(const TokenStream& input) {
  return translate(input, derive::derive_verev_convert);
}

TokenStream derive_var(const TokenStream& input) { return translate(input, derive::derive_var); }

TokenStream derive_export(const TokenStream& input) {
  return translate(input, derive::derive_export);
}

TokenStream itest(const TokenStream& meta, const TokenStream& input) {
  // The name must equal the one `attribute_itest` looks up in the item's attributes.
  return translate_meta("itest", meta, input, itest::attribute_itest);
}

TokenStream bench(const TokenStream& meta, const TokenStream& input) {
  return translate_meta("bench", meta, input, bench::attribute_bench);
}

TokenStream gdextension(const TokenStream& meta, const TokenStream& input) {
  return translate_meta("gdextension", meta, input, gdextension::attribute_gdextension);
}

// ---- Dispatch -----------------------------------------------------------------------------

Result<parse::Item> parse_item_with_meta(std::string_view name, const TokenStream& meta,
                                         const TokenStream& input) {
  // The different argument order selects the `Ident` overload below, so this is no recursion.
  return parse_item_with_meta(meta, util::ident(name), input);
}

Result<parse::Item> parse_item_with_meta(const TokenStream& meta, const Ident& name,
                                         const TokenStream& input) {
  // With name `itest`, arguments `skip` and input `fn t() {}`, the parser sees `#[itest(skip)] fn
  // t() {}`. Empty arguments still give parentheses: `#[itest()]`.
  TokenStream attr_contents{name, Group(Delimiter::Parenthesis, meta)};
  TokenStream tokens{Punct('#'), Group(Delimiter::Bracket, std::move(attr_contents))};
  // The item comes after the attribute, because an outer attribute applies to what follows it.
  tokens.extend(input);
  return parse::parse_item(tokens);
}

TokenStream to_compile_errors(const SpannedError& error) { return parse::to_compile_error(error); }

}  // namespace quorvel::lib
