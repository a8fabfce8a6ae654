/*
 * Turns the `verev` attribute into one of two choices, transparent or via a named type. The entry
 * point finds the attribute, lets `parse` take the keys it knows, then has the parser report
 * leftovers, so `finish` has to come last.
 */
#include "src/derive/data_models/verev_attribute.h"

#include "src/util/kv_parser.h"

namespace quorvel::derive {

Result<ViaType> ViaType::parse_ident(Ident ident) {
  std::string text = ident.to_string();
  if (text == "GString") return ViaType(Kind::GString, std::move(ident));
  // The list is closed: other integer names such as `u64` or `isize` fall through to the error.
  for (const char* int_ : {"i8", "i16", "i32", "i64", "u8", "u16", "u32"}) {
    if (text == int_) return ViaType(Kind::Int, std::move(ident));
  }
  return util::bail_fn("Via type `" + text +
                           "` is not supported, expected one of: GString, i8, i16, i32, i64, u8, "
                           "u16, u32",
                       ident);
}

Result<VerevAttribute> VerevAttribute::parse_attribute(const parse::Item& item) {
  TRY(util::KvParser parser, util::KvParser::parse_required(item.attributes(), "verev", item));
  TRY(VerevAttribute attr, parse(parser));
  TRY_VOID(std::move(parser).finish());
  return attr;
}

Result<VerevAttribute> VerevAttribute::parse(util::KvParser& parser) {
  // Stored in whichever alternative is chosen, so later errors can point at the attribute after
  // the parser is gone.
  Span span = parser.span();
  // `transparent` wins: a `via` beside it stays in the parser and is reported by `finish`.
  TRY(bool transparent, parser.handle_alone("transparent"));
  if (transparent) return VerevAttribute(Transparent{span});
  TRY(std::optional<Ident> via, parser.handle_ident("via"));
  if (via) {
    TRY(ViaType via_type, ViaType::parse_ident(std::move(*via)));
    return VerevAttribute(Via{std::move(via_type), span});
  }
  return util::bail_fn("expected either `#[verev(transparent)]` or `#[verev(via = <via_type>)]`",
                       span);
}

Span VerevAttribute::span() const {
  // Works for both alternatives because each has a `span` member; a new alternative needs one too.
  return std::visit([](const auto& a) { return a.span; }, v_);
}

}  // namespace quorvel::derive
