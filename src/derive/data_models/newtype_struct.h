#pragma once

// The one field of a `#[verev(transparent)]` struct, which converts exactly as that field.

#include <optional>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive {

struct NewtypeStruct {
  std::optional<Ident> name;  // absent for a tuple struct
  parse::Type ty;

  static Result<NewtypeStruct> parse_struct(const parse::Struct& s);
  // The member by which generated code addresses the field: its name, or `0`.
  TokenStream field_name() const;
};

}  // namespace quorvel::derive
