/*
 * Builds the names and constant items through which separately expanded macros refer to a class's
 * registered functions. A list of definitions is mapped one by one: each function's attributes are
 * cut down to the cfg-like ones, then the single-constant builder fills the template. Nothing is
 * kept between calls, so equal identifiers give equal names in every expansion.
 */
#include "src/util/funcs_collection.h"

#include <string>
#include <utility>

#include "platform/quote/quote.h"
#include "src/util/cfg_attrs.h"

namespace quorvel::util {

Ident format_funcs_collection_struct(const Ident& class_name) {
  return format_ident("__quorvel_{}_Funcs", class_name);
}

Ident format_funcs_collection_constant(const Ident& /*class_name*/, const Ident& func_name) {
  // The same identifier (a raw name `r#type` stays raw), at the call site.
  return func_name.with_span(Span::call_site());
}

namespace {

// The lint is allowed because the constant takes over the function's name, which is normally
// lowercase.
const Template kFuncsCollectionConstant(R"(
    #(#attributes)*
    #[doc = #doc]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const #constant: &str = #value;
  )");

}  // namespace

TokenStream make_funcs_collection_constant(const Ident& class_name, const Ident& func_name,
                                           const std::optional<std::string>& registered_name,
                                           const std::vector<parse::Attribute>& attributes) {
  Ident constant = format_funcs_collection_constant(class_name, func_name);
  std::string function = func_name.to_string();
  // The engine knows a raw-named function by its name without `r#`.
  std::string value = registered_name ? *registered_name : std::string(func_name.name());
  // Renaming `jump` to `leap` leaves the constant called `jump`; just its value and the end of
  // this text become `leap`.
  std::string doc =
      "The Rust function `" + function + "` is registered with Verev as `" + value + "`.";
  return quote(
      kFuncsCollectionConstant,
      {{"attributes", attributes}, {"doc", doc}, {"constant", constant}, {"value", value}});
}

std::vector<TokenStream> make_funcs_collection_constants(
    const std::vector<class_::FuncDefinition>& func_definitions, const Ident& class_name) {
  std::vector<TokenStream> constants;
  constants.reserve(func_definitions.size());
  for (const class_::FuncDefinition& def : func_definitions) {
    // Other attributes of the function are held back, since one such as `#[inline]` does not
    // belong on a constant.
    constants.push_back(make_funcs_collection_constant(class_name, def.signature_info.method_name,
                                                       def.registered_name,
                                                       extract_cfg_attrs(def.external_attributes)));
  }
  return constants;
}

parse::TypePath replace_class_in_path(parse::TypePath path, Ident ident) {
  if (path.segments.empty()) throw Panic("internal error: entered unreachable code: empty path");
  // Starting from a fresh segment drops the old generic arguments, but also the old separator,
  // which therefore has to be rebuilt when another segment precedes it.
  parse::PathSegment last;
  last.ident = std::move(ident);
  if (path.segments.size() > 1) {
    last.separator = TokenStream{Punct(':', Spacing::Joint), Punct(':', Spacing::Alone)};
  }
  path.segments.back() = std::move(last);
  return path;
}

}  // namespace quorvel::util
