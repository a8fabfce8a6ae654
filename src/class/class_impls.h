#pragma once

// The impls that the class derive adds beside the properties:
//
//   impl ::quorvel::obj::cap::VerevDefault for Player { fn __verev_user_init(base) -> Self }
//       only with `#[class(init)]`: every field its `#[init]` value or its default value
//   impl ::quorvel::obj::WithBaseField for Player { fn to_gd; fn base_field }
//       only with a base field
//   impl ::quorvel::obj::UserClass for Player { fn __config; fn __before_ready; ... }
//       always: the tool flag, the hook that runs before the user's `ready` (remote-call
//       registration, then the on-ready fields), and with on-ready fields the default
//       dispatch of the engine's `_ready` to that hook
//
// None of them can fail.

#include <vector>

#include "platform/tokens/token.h"
#include "src/class/data_models/field.h"
#include "src/class/data_models/fields.h"

namespace quorvel::class_ {

// The generated constructor. The base field's initialiser comes last, after the fields in
// declaration order.
TokenStream make_verev_init_impl(const Ident& class_name, const Fields& fields);

// Access from the instance to its engine object; every new token at the base field's type.
TokenStream make_base_field_impl(const Ident& class_name, const Field& base_field);

struct UserClassImpl {
  TokenStream tokens;
  // `__default_virtual_call` was emitted: some field is on-ready.
  bool has_default_virtual = false;
};

UserClassImpl make_user_class_impl(const Ident& class_name, bool is_tool,
                                   const std::vector<Field>& all_fields);

}  // namespace quorvel::class_
