#pragma once

// `#[verev_api]` on an engine interface impl block (`impl INode for Player`): the special
// interface methods and the overridden engine virtuals.
//
// The nine special methods (`init`, `to_string`, `on_notification`, `register_class`,
// `get_property`, `set_property`, `get_property_list`, `property_get_revert`,
// `validate_property`) each become a capability impl under `::quorvel::obj::cap` that
// forwards to the user's method, and a builder call on the block's `ITraitImpl`
// registration. Every other method is an engine virtual: the dispatcher
// `ImplementsVerevVirtual::__virtual_call` maps its engine-side name (`_` and the Rust
// name, `_init` for `init_ext`) to a virtual callback. A class whose base may be a node
// gets a `_ready` entry even when it does not write `ready`, so that the engine's `_ready`
// runs the class's hidden `__before_ready` hook.

#include <optional>
#include <string>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/func.h"

namespace quorvel::class_ {

// One engine virtual served by the dispatcher.
struct OverriddenVirtualFn {
  // The method's `#[cfg]`-like attributes; empty for the generated `_ready` entry.
  std::vector<parse::Attribute> cfg_attrs;
  // The engine-side name: `_init` for `init_ext`, else `_` followed by the Rust name.
  std::string verev_name;
  SignatureInfo signature_info;
  // `HookThenMethod` for the user's `ready`, `HookOnly` for the generated `_ready`,
  // `NoHook` for every other method.
  BeforeHookMode hook_mode = BeforeHookMode::NoHook;
  // The block's trait as written, through which the method is called; absent for the
  // generated `_ready`.
  std::optional<parse::Type> interface_trait;

  // `#[cfg..] "_name" => { <virtual callback> },`
  TokenStream make_match_arm(const Ident& class_name) const;
};

// Whether a class with this base-class name may be a node: false for the few engine
// classes that are known not to be (`Object`, `RefCounted`, `Resource`, ...), true for
// every other name.
bool is_possibly_node_class(const Ident& base_class);

// What a capability method runs first for a class that is not active, returning
// `early_return` at once. This system has no inactive classes: always empty.
TokenStream make_inactive_class_check(const TokenStream& early_return);

// The block emitted again, then its capability impls, the marker impl, the virtual
// dispatcher and the `ITraitImpl` registration. The caller has checked that the block has
// no generic parameters, that its self type is a path and that the attribute has no
// arguments. An overridden virtual taking `self` by value ends the macro call (Panic
// "Receiver not supported").
Result<TokenStream> transform_trait_impl(parse::Impl impl);

}  // namespace quorvel::class_
