#pragma once

// The properties of a class: every field with `#[var]`, `#[export]` or both. The class derive
// places three items:
//
//   impl Player { <generated getters and setters> }
//   impl __quorvel_Player_Funcs { <their constants> }
//   impl ::quorvel::obj::cap::ImplementsVerevExports for Player {
//     fn __register_exports() { { <getter registration> } { <setter ...> } { <property> } ... }
//   }

#include <vector>

#include "platform/tokens/token.h"
#include "src/class/data_models/field.h"
#include "src/class/data_models/field_var.h"

namespace quorvel::class_ {

// The three items, also when no field is a property. Cannot fail.
TokenStream make_property_impl(const Ident& class_name, const std::vector<Field>& fields);

// Collects one accessor's function, constant and registration tokens; gives the accessor
// argument of the property registration: `""` for none, else the funcs-collection path
// `__quorvel_<Class>_Funcs::<name>`.
TokenStream make_getter_setter(std::optional<GetterSetterImpl> accessor,
                               std::vector<TokenStream>& getter_setter_impls,
                               std::vector<TokenStream>& func_name_consts,
                               std::vector<TokenStream>& export_tokens, const Ident& class_name);

}  // namespace quorvel::class_
