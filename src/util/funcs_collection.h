#pragma once

// The funcs collection of a class: the hidden struct `__quorvel_<Class>_Funcs`, with one
// public string constant per registered function, named like the Rust function, whose
// value is the engine-side name. The class derive declares the struct; every impl block
// and the property registration add constants to it. Independent macro calls agree only on
// these names:
//
//   __quorvel_Player_Funcs::jump      // == "jump", or the rename
//
// An impl block names the struct through its own self path, with the last segment
// replaced (`replace_class_in_path`), so the struct is found where the class is.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/parse/attribute.h"
#include "platform/parse/type.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/func.h"

namespace quorvel::util {

// `__quorvel_<Class>_Funcs`, with the call-site span.
Ident format_funcs_collection_struct(const Ident& class_name);

// The constant of a function: its name as a new identifier (call-site span), whatever the
// class.
Ident format_funcs_collection_constant(const Ident& class_name, const Ident& func_name);

// `attributes`, a doc attribute, `#[doc(hidden)] #[allow(non_upper_case_globals)]` and
// `pub const <func>: &str = "<registered name, else func>";`.
TokenStream make_funcs_collection_constant(const Ident& class_name, const Ident& func_name,
                                           const std::optional<std::string>& registered_name,
                                           const std::vector<parse::Attribute>& attributes);

// One constant per definition, in order, each under the `#[cfg]` attributes of its
// function.
std::vector<TokenStream> make_funcs_collection_constants(
    const std::vector<class_::FuncDefinition>& func_definitions, const Ident& class_name);

// The path with its last segment replaced by `ident` (no generic arguments):
// `game::units::Player` gives `game::units::__quorvel_Player_Funcs`; a one-segment path,
// also `::Player`, gives just `ident`. A path without segments is an internal failure.
parse::TypePath replace_class_in_path(parse::TypePath path, Ident ident);

}  // namespace quorvel::util
