/*
 * Extracts the single field of a struct, tuple or named, and rejects any other field count. The
 * stored optional name later decides how generated code addresses the field.
 */
#include "src/derive/data_models/newtype_struct.h"

#include <string>

#include "src/util/error.h"

namespace quorvel::derive {

Result<NewtypeStruct> NewtypeStruct::parse_struct(const parse::Struct& s) {
  const parse::Fields& fields = s.fields;
  if (fields.is_unit()) {
    // A unit struct has no field list to point at: the error shows at the call site.
    return util::bail_fn(
        "VerevConvert expects a struct with a single field, unit structs are currently not "
        "supported",
        fields);
  }
  // Empty lists such as `S()` are not unit structs and end up here, reported as "not 0 fields".
  if (fields.size() != 1) {
    std::string message = "VerevConvert expects a struct with a single field, not " +
                          std::to_string(fields.size()) + " fields";
    if (fields.is_tuple()) return util::bail_fn(message, fields.tuple);
    return util::bail_fn(message, fields.named);
  }
  if (fields.is_tuple()) return NewtypeStruct{std::nullopt, fields.tuple.front().ty};
  return NewtypeStruct{fields.named.front().name, fields.named.front().ty};
}

TokenStream NewtypeStruct::field_name() const {
  if (name) return TokenStream{*name};
  // Unsuffixed, because the literal is pasted as a member, as in `self.0` or `Self { 0: via }`.
  return TokenStream{Literal::unsuffixed(0)};
}

}  // namespace quorvel::derive
