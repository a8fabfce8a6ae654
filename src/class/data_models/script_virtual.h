#pragma once

// Script-overridable methods (`#[func(virtual)]`): the method becomes a dispatcher that
// calls the script's override through the engine when the object's script has one, and
// otherwise the user's code, which moves into an appended copy `__earlybound_<name>`:
//
//   fn language(&self) -> GString {
//     let object_ptr = ...; ...
//     if has_virtual_override { ... out_script_virtual_call(...) }
//     else { Self::__earlybound_language(self,) }
//   }
//   fn __earlybound_language(&self) -> GString { <the user's body> }

#include <optional>
#include <string>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/func.h"

namespace quorvel::class_ {

// Rewrites `method` into the dispatcher and appends its early-bound copy to `early_bound`;
// returns the script name (`rename`, else `_<name>`), under which the method is registered.
// `signature_info` is the method's analysed signature. `gd_self_param` is the name the
// dispatcher gives its `Gd<Self>` first parameter (`#[func(gd_self)]`); without it the
// method has a `self` receiver.
std::string add_virtual_script_call(std::vector<parse::Function>& early_bound,
                                    parse::Function& method, const SignatureInfo& signature_info,
                                    const Ident& class_name,
                                    const std::optional<std::string>& rename,
                                    const std::optional<Ident>& gd_self_param);

}  // namespace quorvel::class_
