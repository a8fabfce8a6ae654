// #[derive(VerevConvert)]: `VerevConvert`, `ToVerev` and `FromVerev` impls for a
// transparent struct, an integer-backed enum or a string-backed enum.
#include "src/derive/derive_verev_convert.h"

#include <string>
#include <vector>

#include "platform/quote/quote.h"
#include "src/derive/data_models/enumerator_expr_cache.h"
#include "src/derive/data_models/verev_convert.h"
#include "src/util/ident.h"

namespace quorvel::derive {

namespace {

// Turns one checked record into three impls that agree on a single via type. For each direction,
// `dispatch` picks the generator that fits the record's shape, and that generator fills a
// template. Enumerator names, ordinals and texts travel as parallel lists which the templates
// repeat in step, so element i of each must describe the same enumerator. The two integer
// generators also share a cache of adjusted ordinals, which ties both directions to the same
// values.
const Template kSelf("self");
const Template kDerefSelf("*self");

// `match self {}` on a reference does not compile, even for an enum without variants.
TokenStream match_self(const CStyleEnum& e) {
  // Rust accepts an empty match only on a type without values, and a reference does not count as
  // one; hence `match *self {}` there. With variants, matching the reference is enough, since the
  // arms bind nothing.
  return e.enumerator_names().empty() ? quote(kDerefSelf) : quote(kSelf);
}

// Both directions take their texts from here, so what `to_verev` writes for an enumerator is
// exactly what `try_from_verev` accepts: `A` travels as "A".
std::vector<TokenStream> enumerator_texts(const CStyleEnum& e) {
  std::vector<TokenStream> out;
  for (const Ident& name : e.enumerator_names())
    out.push_back(TokenStream{Literal::string(name.to_string())});
  return out;
}

// A match arm whose expression starts with a block ends at that block: `U32::B => { X as u32 } + 1`
// does not parse. Such an ordinal expression is parenthesised in arm position; any other stays
// as it is.
std::vector<TokenStream> arm_expressions(std::vector<TokenStream> exprs) {
  for (TokenStream& expr : exprs) {
    // `{ X as u32 } + 1` starts with a brace group and has more tokens after it, so it becomes `({
    // X as u32 } + 1)`. A lone `{ X }` has size 1 and stays, as does `(X as i32) + 1`, which
    // starts with a parenthesis. The empty check guards `front()`.
    const Group* first = expr.empty() ? nullptr : expr.front().group();
    if (first && first->delimiter() == Delimiter::Brace && expr.size() > 1)
      expr = TokenStream{Group(Delimiter::Parenthesis, std::move(expr))};
  }
  return exprs;
}

// The name is the enum's, not an enumerator's: for an enum `E` the text is "invalid E variant".
Literal bad_variant_message(const Ident& name) {
  return Literal::string("invalid " + name.to_string() + " variant");
}

const Template kToVerevNewtype(R"(
    impl ::quorvel::meta::ToVerev for #name {
      type ToVia<'v> = #field_type;
      fn to_verev(&self) -> #field_type {
        ::quorvel::meta::ToVerev::to_verev(&self.#member)
      }
    }
  )");

TokenStream make_toverev_for_newtype_struct(const Ident& name, const NewtypeStruct& field) {
  return quote(
      kToVerevNewtype,
      {{"name", name}, {"field_type", field.ty.to_tokens()}, {"member", field.field_name()}});
}

// The incoming value is stored as it is, so this direction has no failing case. `Self { 0: via }`
// is valid Rust for a tuple struct, which lets one template serve named and unnamed fields.
const Template kFromVerevNewtype(R"(
    impl ::quorvel::meta::FromVerev for #name {
      fn try_from_verev(via: #field_type) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        Ok(Self { #member: via })
      }
    }
  )");

TokenStream make_fromverev_for_newtype_struct(const Ident& name, const NewtypeStruct& field) {
  return quote(
      kFromVerevNewtype,
      {{"name", name}, {"field_type", field.ty.to_tokens()}, {"member", field.field_name()}});
}

// The lint is silenced because an ordinal may arrive in parentheses, either as the user wrote it
// or as added for arm position.
const Template kToVerevIntEnum(R"(
    impl ::quorvel::meta::ToVerev for #name {
      type ToVia<'v> = #int;
      #[allow(unused_parens)]
      fn to_verev(&self) -> #int {
        match #self { #( #name::#variants => #ords, )* }
      }
    }
  )");

// The cached list comes back by value, so parentheses added for the arms do not reach the
// `FromVerev` generator through the cache.
TokenStream make_toverev_for_int_enum(const Ident& name, const CStyleEnum& e, const Ident& int_,
                                      EnumeratorExprCache& cache) {
  return quote(kToVerevIntEnum,
               {{"name", name},
                {"int", int_},
                {"self", match_self(e)},
                {"variants", e.enumerator_names()},
                {"ords", arm_expressions(cache.map_ord_exprs(int_, e.enumerator_names(),
                                                             e.enumerator_ord_exprs()))}});
}

// A pattern cannot be a computed expression such as `10 + 1`, so each ordinal first becomes a
// constant: `const ORD_C: i32 = 10 + 1;`, then `ORD_C => Ok(E::C)`. The constants must be
// declared, since an unknown bare name in a pattern would bind any value instead of comparing. The
// catch-all arm has to stay last.
const Template kFromVerevIntEnum(R"(
    impl ::quorvel::meta::FromVerev for #name {
      #[allow(unused_parens)]
      fn try_from_verev(via: #int) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #(
          #[allow(non_upper_case_globals)]
          const #ord_variants: #int = #ords;
        )*
        match via {
          #( #ord_variants => Ok(#name::#variants), )*
          other => Err(::quorvel::meta::error::ConvertError::with_error_value(#message, via))
        }
      }
    }
  )");

TokenStream make_fromverev_for_int_enum(const Ident& name, const CStyleEnum& e, const Ident& int_,
                                        EnumeratorExprCache& cache) {
  // Built in enumerator order, because the template pairs these names with the variants and
  // ordinals by position.
  std::vector<Ident> ord_variants;
  for (const Ident& v : e.enumerator_names())
    ord_variants.push_back(util::ident("ORD_" + v.to_string()));
  // The ordinals go in without `arm_expressions`: after the `=` of a constant, an expression that
  // starts with a block parses whole.
  return quote(kFromVerevIntEnum,
               {{"name", name},
                {"int", int_},
                {"variants", e.enumerator_names()},
                {"ord_variants", ord_variants},
                {"ords", cache.map_ord_exprs(int_, e.enumerator_names(), e.enumerator_ord_exprs())},
                {"message", bad_variant_message(name)}});
}

const Template kToVerevStringEnum(R"(
    impl ::quorvel::meta::ToVerev for #name {
      type ToVia<'v> = ::quorvel::builtin::GString;
      fn to_verev(&self) -> ::quorvel::builtin::GString {
        match #self { #( #name::#variants => #texts.into(), )* }
      }
    }
  )");

TokenStream make_toverev_for_string_enum(const Ident& name, const CStyleEnum& e) {
  return quote(kToVerevStringEnum, {{"name", name},
                                    {"self", match_self(e)},
                                    {"variants", e.enumerator_names()},
                                    {"texts", enumerator_texts(e)}});
}

// The engine string is turned into a Rust string because the arms are string literals. The
// comparison is exact, so "a" does not match `A`; the original `via` is kept for the error value.
const Template kFromVerevStringEnum(R"(
    impl ::quorvel::meta::FromVerev for #name {
      fn try_from_verev(via: ::quorvel::builtin::GString) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        match via.to_string().as_str() {
          #( #texts => Ok(#name::#variants), )*
          other => Err(::quorvel::meta::error::ConvertError::with_error_value(#message, via))
        }
      }
    }
  )");

TokenStream make_fromverev_for_gstring_enum(const Ident& name, const CStyleEnum& e) {
  return quote(kFromVerevStringEnum, {{"name", name},
                                      {"variants", e.enumerator_names()},
                                      {"texts", enumerator_texts(e)},
                                      {"message", bad_variant_message(name)}});
}

// One generator of each shape; the record's kind picks which.
struct Generators {
  TokenStream (*newtype_struct)(const Ident&, const NewtypeStruct&);
  // Only this shape takes the via identifier and the cache, since only here are ordinal
  // expressions cast to an integer type.
  TokenStream (*int_enum)(const Ident&, const CStyleEnum&, const Ident&, EnumeratorExprCache&);
  TokenStream (*string_enum)(const Ident&, const CStyleEnum&);
};

TokenStream dispatch(const Generators& g, const VerevConvert& convert, EnumeratorExprCache& cache) {
  const Ident& name = convert.ty_name;
  if (const NewtypeStruct* n = convert.convert_type.newtype()) return g.newtype_struct(name, *n);
  // A record that is not a newtype holds an enum, so the pointer is not null once the test above
  // has failed.
  const ConvertType::Enum& e = *convert.convert_type.enum_();
  if (e.via.is_gstring()) return g.string_enum(name, e.variants);
  return g.int_enum(name, e.variants, e.via.ident(), cache);
}

TokenStream make_toverev(const VerevConvert& convert, EnumeratorExprCache& cache) {
  // The initialisers are positional and must follow the field order of `Generators`: newtype,
  // integer, string.
  return dispatch(
      {make_toverev_for_newtype_struct, make_toverev_for_int_enum, make_toverev_for_string_enum},
      convert, cache);
}

TokenStream make_fromverev(const VerevConvert& convert, EnumeratorExprCache& cache) {
  return dispatch({make_fromverev_for_newtype_struct, make_fromverev_for_int_enum,
                   make_fromverev_for_gstring_enum},
                  convert, cache);
}

}  // namespace

const Template kVerevConvertImpl(R"(
    impl ::quorvel::meta::VerevConvert for #name {
      type Via = #via;
    }
    #to_verev
    #from_verev
  )");

Result<TokenStream> derive_verev_convert(parse::Item item) {
  TRY(VerevConvert convert, VerevConvert::parse_declaration(std::move(item)));
  TokenStream via = convert.convert_type.via_type();
  // One cache per call: its entries are keyed by enumerator text alone and cast to one via type,
  // so sharing it between enums could hand one enum's ordinals to another.
  EnumeratorExprCache cache;
  // The `ToVerev` generator fills the cache, the `FromVerev` generator reuses it.
  TokenStream to_verev = make_toverev(convert, cache);
  TokenStream from_verev = make_fromverev(convert, cache);
  return quote(kVerevConvertImpl, {{"name", convert.ty_name},
                                   {"via", via},
                                   {"to_verev", to_verev},
                                   {"from_verev", from_verev}});
}

}  // namespace quorvel::derive
