#pragma once

// The parsed input of the three conversion derives: the type's name and how it converts,
// either as its one field (`#[verev(transparent)]` struct) or, for a field-less enum,
// through an integer type or the engine string (`#[verev(via = ...)]`).

#include <variant>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/derive/data_models/c_style_enum.h"
#include "src/derive/data_models/newtype_struct.h"
#include "src/derive/data_models/verev_attribute.h"

namespace quorvel::derive {

class ConvertType {
 public:
  struct Enum {
    CStyleEnum variants;
    ViaType via;
  };

  static Result<ConvertType> parse_declaration(parse::Item item);

  const NewtypeStruct* newtype() const { return std::get_if<NewtypeStruct>(&v_); }
  const Enum* enum_() const { return std::get_if<Enum>(&v_); }
  // The type through which values travel: the field's type, or the via identifier.
  TokenStream via_type() const;

 private:
  explicit ConvertType(std::variant<NewtypeStruct, Enum> v) : v_(std::move(v)) {}
  std::variant<NewtypeStruct, Enum> v_;
};

struct VerevConvert {
  Ident ty_name;
  ConvertType convert_type;

  // Every check of the conversion derives, in order; the first failure is the result.
  static Result<VerevConvert> parse_declaration(parse::Item item);
};

}  // namespace quorvel::derive
