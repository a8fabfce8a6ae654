#pragma once

// Function registration: one Rust method turned into the glue through which the engine
// calls it.
//
// Signature analysis (func.cc) reduces a method to a `SignatureInfo`: its name, receiver
// kind, parameter names and types and return type, every `Self` replaced by the class
// name. The generators (func_registration.cc) read nothing else of the user's function:
//
//   SignatureInfo sig = into_signature_info(reduce_to_signature(f), class_name, false);
//   FuncDefinition def{std::move(sig), cfg_and_other_attrs, rename, rpc, is_virtual};
//   TRY(TokenStream block, make_method_registration(class_name, std::move(def)));
//
//   TokenStream callback = make_virtual_callback(class_name, SignatureInfo::fn_ready(),
//                                                BeforeHookMode::HookOnly, std::nullopt);
//
// A registration block is a block statement with its own `Sig`, wrappers and locals, and a
// virtual callback a block expression whose value is `Some(virtual_fn)`; any number of
// them can stand side by side in one function body.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/rpc.h"

namespace quorvel::class_ {

// ---- Signature analysis -------------------------------------------------------------------

// The receiver kind of a registered method.
enum class ReceiverType {
  SharedRef,  // `&self`, with or without a lifetime
  MutRef,     // `&mut self`, and also `mut self`
  GdSelf,     // no receiver: the caller took the first parameter as the `Gd<Self>` handle
  Static,     // no receiver: an associated function
};

// The analysed signature of one method. Moved from owner to owner.
struct SignatureInfo {
  Ident method_name;  // as written, with its span
  ReceiverType receiver_type = ReceiverType::Static;
  std::vector<Ident> param_idents;       // the non-receiver parameters, renamed
  std::vector<parse::Type> param_types;  // same length and order, `Self` replaced
  TokenStream return_type;               // `Self` replaced; `()` when none is declared

  // `fn ready(&mut self)`: `ready` with the call-site span, `MutRef`, no parameters, `()`.
  static SignatureInfo fn_ready();

  // The signature tuple type `(Ret, P1, ..., Pn)`; `(Ret,)` without parameters.
  TokenStream tuple_type() const;
};

// Whether the generated call runs the class's hidden `__before_<method>` hook.
enum class BeforeHookMode {
  NoHook,          // call the method only (every method registration)
  HookThenMethod,  // `instance.__before_<method>();` and then the method
  HookOnly,        // `instance.__before_<method>();` and not the method
};

// One method to register. Moved, never copied.
struct FuncDefinition {
  SignatureInfo signature_info;
  // The method's attributes other than the member attributes; only their `#[cfg]`
  // attributes are read. Empty for generated accessors.
  std::vector<parse::Attribute> external_attributes;
  // The engine-side name when it differs from the method's name (a rename, a script name).
  std::optional<std::string> registered_name;
  // Remote-call settings, read only by the generator of `__register_rpcs`.
  std::optional<RpcAttr> rpc_info;
  // `#[func(virtual)]`: the method is script-overridable.
  bool is_script_virtual = false;
};

// The signature of `function` (its body, attributes, visibility, qualifiers, generics and
// where clause are dropped). With `has_gd_self` the caller has removed the `Gd<Self>`
// first parameter already, and the receiver kind is `GdSelf`.
// A receiver by value without `mut` (`self`) and a receiver met while `has_gd_self` is set
// end the macro call (Panic "Receiver not supported", "has_gd_self is true for a signature
// starting with a Receiver param.").
SignatureInfo into_signature_info(parse::Function function, const Ident& class_name,
                                  bool has_gd_self);

// Every identifier `Self` (at any depth) becomes `class_name` with its span; each group is
// rebuilt with the call-site span; every other token stays as it is.
TokenStream map_self_to_class_name(const TokenStream& tokens, const Ident& class_name);
parse::Type map_self_to_class_name(const parse::Type& type, const Ident& class_name);

// The name under which a parameter is passed on:
//   `_`            `__unnamed_<N>`, N the counter, which advances by one
//   `_name`        `name` through `safe_ident` (`_type` gives `type_`, `__x` gives `_x`)
//   anything else  unchanged, with its own span
// Renamed parameters are generated locals (`local_span()`). A `_name` whose rest is no
// identifier (`_1`) keeps its written name.
Ident maybe_rename_parameter(Ident param, int32_t& unnamed_counter);

// ---- Registration code --------------------------------------------------------------------

// The registration block of a method: its `#[cfg]` attributes, then a block that declares
// the variant-call and pointer-call wrappers, builds the `ClassMethodInfo` and registers it
// with the engine. Fails at the method's name when a static method is script-virtual.
// `interface_trait` is the trait through which the method is called (every caller today
// passes none).
Result<TokenStream> make_method_registration(
    const Ident& class_name, FuncDefinition func_definition,
    const std::optional<parse::Type>& interface_trait = std::nullopt);

// The virtual callback block `{ ...; Some(virtual_fn) }` of an engine virtual, of type
// `::quorvel::sys::GDExtensionClassCallVirtual`. With an interface trait the method is
// called as `<C as T>::m(&mut instance, ...)`.
TokenStream make_virtual_callback(const Ident& class_name, const SignatureInfo& signature_info,
                                  BeforeHookMode before_kind,
                                  const std::optional<parse::Type>& interface_trait);

// The pieces of both.

// The closure that the signature-tuple traits run with the instance pointer and the
// converted arguments: it unpacks the arguments, obtains the instance, runs the hook and
// calls the method.
TokenStream make_forwarding_closure(const Ident& class_name, const SignatureInfo& signature_info,
                                    BeforeHookMode before_kind,
                                    const std::optional<parse::Type>& interface_trait);

// `::quorvel::global::MethodFlags::NORMAL | ...` for the receiver kind, with `| VIRTUAL`
// for a script-virtual method; a static script-virtual method gives the error message
// instead.
struct MethodFlags {
  std::optional<TokenStream> flags;
  std::string error;  // set when `flags` is absent

  bool ok() const { return flags.has_value(); }
};
MethodFlags make_method_flags(ReceiverType method_type, bool is_script_virtual);

// `::quorvel::meta::CallContext::func("Class", "method")`.
TokenStream make_call_context(std::string_view class_name_str, std::string_view method_name_str);
// The same from the two string literals, for a caller that writes them elsewhere too.
TokenStream make_call_context(const Literal& class_name, const Literal& method_name);

// The C-ABI wrappers `varcall_fn` and `ptrcall_fn` of a registration block.
TokenStream make_varcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method);
TokenStream make_ptrcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method);

// `<Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(...)`.
TokenStream make_varcall_invocation(const TokenStream& wrapped_method);

// `<Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(...)`, with the call type
// `sys::PtrcallType::Virtual` when `is_virtual`, else `sys::PtrcallType::Standard`.
TokenStream make_ptrcall_invocation(const TokenStream& wrapped_method, bool is_virtual);

}  // namespace quorvel::class_
