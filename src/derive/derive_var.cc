// #[derive(Var)]: a `Var` impl through the type's conversion, with the engine's enumeration
// hint for an enum.
#include "src/derive/derive_var.h"

#include "platform/quote/quote.h"
#include "src/derive/data_models/verev_convert.h"

namespace quorvel::derive {

// The item is parsed and checked first; then its hint tokens are made and pasted into the impl as
// the body of `var_hint`. The generated accessors only forward to the type's `ToVerev` and
// `FromVerev` impls, which are not emitted here, so the type must get them elsewhere or the
// generated code does not compile.
const Template kEnumHint(R"(
    ::quorvel::meta::PropertyHintInfo {
      hint: ::quorvel::global::PropertyHint::ENUM,
      hint_string: ::quorvel::builtin::GString::from(#hint),
    }
  )");
const Template kNewtypeHint("<#field_type as ::quorvel::register::property::Var>::var_hint()");

TokenStream create_property_hint_impl(const ConvertType& convert_type) {
  if (const NewtypeStruct* n = convert_type.newtype()) {
    // For a field of type `i32` this asks `i32` for its hint, so the field type must implement
    // `Var` itself.
    return quote(kNewtypeHint, {{"field_type", n->ty.to_tokens()}});
  }
  // The record holds either a newtype or an enum, so a null `newtype()` makes this dereference
  // valid.
  const ConvertType::Enum& e = *convert_type.enum_();
  // The integer hint shows the ordinal expressions as written, not the adjusted ones.
  TokenStream hint = e.via.is_gstring() ? e.variants.to_string_hint() : e.variants.to_int_hint();
  return quote(kEnumHint, {{"hint", hint}});
}

const Template kVarImpl(R"(
    impl ::quorvel::register::property::Var for #name {
      fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
      }
      fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
      }
      fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        #hint
      }
    }
  )");

Result<TokenStream> derive_var(parse::Item item) {
  TRY(VerevConvert convert, VerevConvert::parse_declaration(std::move(item)));
  return quote(kVarImpl, {{"name", convert.ty_name},
                          {"hint", create_property_hint_impl(convert.convert_type)}});
}

}  // namespace quorvel::derive
