/*
 * Validates the input of the conversion derives and reduces it to a type name plus either a single
 * field or an enumerator list with its via type. The outer parser rejects unsupported items,
 * generics and where clauses, then hands the item on. The inner one reads the attribute and checks
 * that it suits the item kind: transparent for structs, via for enums.
 */
#include "src/derive/data_models/verev_convert.h"

#include "src/util/error.h"

namespace quorvel::derive {

Result<VerevConvert> VerevConvert::parse_declaration(parse::Item item) {
  if (!item.as_struct() && !item.as_enum()) {
    return util::bail_fn("#[derive(VerevConvert)] only supports structs and enums", item);
  }
  // Taken before the item is moved into `ConvertType::parse_declaration`. The dereference relies
  // on the check above, as structs and enums have names.
  Ident name = *item.name();
  if (const parse::GenericParams* generics = item.generics()) {
    return util::bail_fn("#[derive(VerevConvert)] does not support lifetimes or generic parameters",
                         *generics);
  }
  if (const parse::WhereClause* where = item.where_clause()) {
    return util::bail_fn("#[derive(VerevConvert)] does not support where clauses", *where);
  }
  TRY(ConvertType convert_type, ConvertType::parse_declaration(std::move(item)));
  return VerevConvert{std::move(name), std::move(convert_type)};
}

Result<ConvertType> ConvertType::parse_declaration(parse::Item item) {
  // The attribute is read before any look at the fields or variants.
  TRY(VerevAttribute attr, VerevAttribute::parse_attribute(item));
  if (const parse::Struct* s = item.as_struct()) {
    if (!attr.transparent()) {
      return util::bail_fn(
          "#[derive(VerevConvert)] on structs currently only works with #[verev(transparent)]",
          attr.span());
    }
    TRY(NewtypeStruct newtype, NewtypeStruct::parse_struct(*s));
    return ConvertType(std::move(newtype));
  }
  if (const parse::Enum* e = item.as_enum()) {
    const VerevAttribute::Via* via = attr.via();
    if (!via) {
      return util::bail_fn("#[derive(VerevConvert)] on enums requires #[verev(via = ...)]",
                           attr.span());
    }
    TRY(CStyleEnum variants, CStyleEnum::parse_enum(*e));
    // The via type is copied out, since `via` points into the local `attr`.
    return ConvertType(Enum{std::move(variants), via->via_type});
  }
  // Cannot be reached through `VerevConvert::parse_declaration`, which has already rejected other
  // items; it guards direct calls.
  throw Panic("ConvertType::parse_declaration: the item is neither a struct nor an enum");
}

TokenStream ConvertType::via_type() const {
  if (const NewtypeStruct* n = newtype()) return n->ty.to_tokens();
  // No null check is needed: the variant has two alternatives and the first was just ruled out.
  return enum_()->via.to_tokens();
}

}  // namespace quorvel::derive
