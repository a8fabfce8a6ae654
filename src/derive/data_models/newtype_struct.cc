#include "src/derive/data_models/newtype_struct.h"

#include <string>


namespace quorvel::derive {

Result<NewtypeStruct> NewtypeStruct::parse_struct(const parse::Struct& s) {
  const parse::Fields& fields = s.fields;
  if (fields.is_unit()) {
    // A unit struct has no field list to point at: the error shows at the call site.
    return SpannedError(
        "VerevConvert expects a struct with a single field, unit structs are currently not "
        "supported",
        fields.span());
  }
  if (fields.size() != 1) {
    return SpannedError("VerevConvert expects a struct with a single field, not " +
                            std::to_string(fields.size()) + " fields",
                        fields.first_field_span());
  }
  if (fields.is_tuple()) return NewtypeStruct{std::nullopt, fields.tuple.front().ty};
  return NewtypeStruct{fields.named.front().name, fields.named.front().ty};
}

TokenStream NewtypeStruct::field_name() const {
  if (name) return TokenStream{*name};
  return TokenStream{Literal::unsuffixed(0)};
}

}  // namespace quorvel::derive
