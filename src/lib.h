#pragma once

// Layout of src/. Calls go from the front end down to the workers and from the workers down
// to util/; never sideways between workers.
//
//   lib.{h,cc}         the front end: the macro table, the entry points, the dispatch
//                      (`quorvel::lib`)
//   gdextension, itest, bench
//                      one worker per file at the root, each in the namespace of its name
//                      (`quorvel::gdextension`, `quorvel::itest`, `quorvel::bench`)
//   class/**           the class derive and the impl-block attributes, with their data
//                      models in class/data_models/ (`quorvel::class_`)
//   derive/**          the conversion derives, data models in derive/data_models/
//                      (`quorvel::derive`)
//   util/              shared by the workers (`quorvel::util`), a file per concept:
//                      error (failures at tokens), ident (identifiers, C strings, class name),
//                      kv_parser and list_parser (the attribute grammar), signatures,
//                      impl_checks, paths (token and path comparisons), cfg_attrs,
//                      registration (the plugin registration statement)
//
// One namespace per folder, the root's workers aside; a file's private helpers sit in an
// unnamed namespace. A worker's entry function (`attribute_itest`, `derive_var`) takes the
// parsed item and returns `Result<TokenStream>`; generators build tokens with the
// quasi-quoter's templates (platform/quote/quote.h).

// The surface that the host compiler sees: the table of the nine macros, one entry point
// per macro, and the dispatch through which every call passes. An entry point parses the
// item as exactly one item, hands it to the macro's worker and returns the worker's
// tokens, or the failure rendered as `compile_error!{"..."}` items.
//
// The host converts the compiler's tokens into TokenStreams and back; a Panic thrown
// during a call propagates to the host, which reports it as that call's failure.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::lib {

enum class MacroKind : uint8_t { Derive, Attribute };

// In table order.
enum class MacroId : uint8_t {
  DeriveVerevClass,
  VerevApi,
  VerevDyn,
  DeriveVerevConvert,
  DeriveVar,
  DeriveExport,
  Itest,
  Bench,
  Gdextension,
};

struct MacroEntry {
  MacroId id;
  MacroKind kind;
  std::string_view name;
  // For a derive: the attribute names the host then accepts on the item and its fields.
  std::span<const std::string_view> helper_attributes;
};

inline constexpr std::string_view kVerevClassHelpers[] = {"class", "base",   "hint",
                                                          "var",   "export", "init"};
inline constexpr std::string_view kConvertHelpers[] = {"verev"};

// The plug-in's macros, in the order it declares them.
inline constexpr std::array<MacroEntry, 9> kMacroTable{{
    {MacroId::DeriveVerevClass, MacroKind::Derive, "VerevClass", kVerevClassHelpers},
    {MacroId::VerevApi, MacroKind::Attribute, "verev_api", {}},
    {MacroId::VerevDyn, MacroKind::Attribute, "verev_dyn", {}},
    {MacroId::DeriveVerevConvert, MacroKind::Derive, "VerevConvert", kConvertHelpers},
    {MacroId::DeriveVar, MacroKind::Derive, "Var", kConvertHelpers},
    {MacroId::DeriveExport, MacroKind::Derive, "Export", kConvertHelpers},
    {MacroId::Itest, MacroKind::Attribute, "itest", {}},
    {MacroId::Bench, MacroKind::Attribute, "bench", {}},
    {MacroId::Gdextension, MacroKind::Attribute, "gdextension", {}},
}};

// Runs one macro: `args` are the attribute's arguments (ignored by a derive), `item` the
// annotated item. Throws Panic when the macro call fails as a whole.
TokenStream run_macro(MacroId id, const TokenStream& args, const TokenStream& item);

// ---- Entry points -------------------------------------------------------------------------

TokenStream derive_verev_class(const TokenStream& input);
TokenStream verev_api(const TokenStream& meta, const TokenStream& input);
TokenStream verev_dyn(const TokenStream& meta, const TokenStream& input);
TokenStream derive_verev_convert(const TokenStream& input);
TokenStream derive_var(const TokenStream& input);
TokenStream derive_export(const TokenStream& input);
TokenStream itest(const TokenStream& meta, const TokenStream& input);
TokenStream bench(const TokenStream& meta, const TokenStream& input);
TokenStream gdextension(const TokenStream& meta, const TokenStream& input);

// ---- Dispatch -----------------------------------------------------------------------------

// Parses `#[name(meta)] input` as one item: the macro's own arguments re-attached as the
// item's first attribute, `#`, brackets and parentheses carrying the call site's span.
Result<parse::Item> parse_item_with_meta(const TokenStream& meta, const Ident& name,
                                         const TokenStream& input);
Result<parse::Item> parse_item_with_meta(std::string_view name, const TokenStream& meta,
                                         const TokenStream& input);

// Per entry, in order: `compile_error ! {"message"}`, the identifier and `!` at the
// entry's start span, the brace group and its string literal at its end span.
TokenStream to_compile_errors(const SpannedError& error);

// A worker is anything callable as `Result<TokenStream>(parse::Item)`. The entry points
// hand in their functions themselves, so that no call goes through a type-erased wrapper.

// The worker's output on the parsed item; a failure of either comes back as compile errors.
template <class W>
TokenStream run_worker(Result<parse::Item>&& parsed, const W& worker) {
  if (!parsed) return to_compile_errors(parsed.error());
  Result<TokenStream> out = worker(std::move(parsed).value());
  if (!out) return to_compile_errors(out.error());
  return std::move(out).value();
}

// Parses `input` as one item and runs the worker on it; a failure comes back as compile
// errors.
template <class W>
TokenStream translate(const TokenStream& input, const W& worker) {
  return run_worker(parse::parse_item(input), worker);
}

// As `translate`, with the item rebuilt as `#[name(meta)] item` first.
template <class W>
TokenStream translate_meta(std::string_view name, const TokenStream& meta, const TokenStream& input,
                           const W& worker) {
  return run_worker(parse_item_with_meta(name, meta, input), worker);
}

}  // namespace quorvel::lib
