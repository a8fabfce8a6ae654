#include "src/derive/data_models/c_style_enum.h"

#include <string>

#include "platform/quote/quote.h"
#include "src/util/error.h"

namespace quorvel::derive {

Result<CStyleEnumerator> CStyleEnumerator::parse_enum_variant(const parse::Variant& variant) {
  // `A()` and `A {}` are field lists too.
  if (!variant.fields.is_unit()) {
    return util::bail_fn("VerevConvert only supports C-style enums", variant.fields);
  }
  CStyleEnumerator e{variant.name, std::nullopt};
  if (variant.discriminant) e.discriminant = variant.discriminant->value;
  return e;
}

// Falls back to the name so that there is a source position even for a variant without a
// discriminant.
Span CStyleEnumerator::discriminant_span() const {
  return discriminant ? discriminant->span() : name.span();
}

Result<CStyleEnum> CStyleEnum::parse_enum(const parse::Enum& enum_) {
  std::vector<CStyleEnumerator> enumerators;
  enumerators.reserve(enum_.variants.size());
  for (const parse::Variant& v : enum_.variants) {
    TRY(CStyleEnumerator e, CStyleEnumerator::parse_enum_variant(v));
    enumerators.push_back(std::move(e));
  }
  return create_discriminant_mapping(std::move(enumerators));
}

// Gives every enumerator an expression: a written discriminant is taken as is, a first one without
// becomes `0`, and others extend their predecessor. For `A, B = 10, C, D` the results are `0`,
// `10`, `10 + 1` and `10 + 1 + 1`.
Result<CStyleEnum> CStyleEnum::create_discriminant_mapping(
    std::vector<CStyleEnumerator> enumerators) {
  CStyleEnum out;
  out.names_.reserve(enumerators.size());
  out.ord_exprs_.reserve(enumerators.size());
  for (CStyleEnumerator& e : enumerators) {
    // Points into the vector, so it must be used before the `push_back` below.
    const TokenStream* prev = out.ord_exprs_.empty() ? nullptr : &out.ord_exprs_.back();
    TokenStream ord;
    if (e.discriminant) {
      TokenTree value = *e.discriminant;
      value.set_span(e.discriminant_span());
      ord.push(std::move(value));
    } else if (!prev) {
      ord.push(Literal::unsuffixed(0));
    } else {
      // No parentheses: successors accumulate, `10 + 1 + 1`.
      ord = *prev;
      ord.push(Punct('+'));
      ord.push(Literal::unsuffixed(1));
    }
    out.names_.push_back(std::move(e.name));
    out.ord_exprs_.push_back(std::move(ord));
  }
  return out;
}

const Template kIntHint("format!(#format, #(#ords),*)");

TokenStream CStyleEnum::to_int_hint() const {
  std::string format;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (i) format += ',';
    format += names_[i].to_string() + ":{}";
  }
  // The bare `format`, not a path; a comma follows the string even without arguments.
  return quote(kIntHint, {{"format", format}, {"ords", ord_exprs_}});
}

TokenStream CStyleEnum::to_string_hint() const {
  std::string text;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (i) text += ',';
    text += names_[i].to_string();
  }
  return TokenStream{Literal::string(text)};
}

}  // namespace quorvel::derive
