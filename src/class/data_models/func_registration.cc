// Registration code: the C-ABI wrappers through which the engine calls a method, the
// forwarding closure they run, and the blocks that register a method or hand out a
// virtual callback.
//
// Every local variable and parameter that these pieces introduce (`instance_ptr`,
// `params`, `storage`, `instance`, `call_ctx`, ...) is a generated local (local_span.h):
// the user's parameter names stand in the same closure and must keep meaning the user's
// values.
#include <string>
#include <utility>

#include "platform/quote/quote.h"
#include "src/class/data_models/func.h"
#include "src/util/cfg_attrs.h"
#include "src/util/error.h"
#include "src/util/local_span.h"

namespace quorvel::class_ {

namespace {

using util::local_ident;

// The method's own name as the engine's error reports and the diagnostic line show it.
std::string name_text(const Ident& ident) { return ident.to_string(); }

const Template kSharedInstance("let #instance = ::quorvel::private::Storage::get(#storage);");
const Template kMutInstance("let mut #instance = ::quorvel::private::Storage::get_mut(#storage);");

TokenStream make_instance_binding(ReceiverType receiver, const Ident& instance,
                                  const Ident& storage) {
  switch (receiver) {
    case ReceiverType::SharedRef:
      return quote(kSharedInstance, {{"instance", instance}, {"storage", storage}});
    case ReceiverType::MutRef:
      return quote(kMutInstance, {{"instance", instance}, {"storage", storage}});
    case ReceiverType::GdSelf:
    case ReceiverType::Static:
      break;
  }
  return {};
}

const Template kHook("#instance.#hook();");

// `instance.__before_<method>();`, the hook name at the method's span.
TokenStream make_hook(BeforeHookMode before_kind, const Ident& method, const Ident& instance) {
  if (before_kind == BeforeHookMode::NoHook) return {};
  Ident hook = format_ident(method.span(), "__before_{}", method);
  return quote(kHook, {{"instance", instance}, {"hook", hook}});
}

const Template kUnpackParams("let (#(#p,)*) = #params;");
const Template kStorageBinding(
    "let #storage = unsafe { ::quorvel::private::as_storage::<#class>(#instance_ptr) };");
const Template kMutSelfArg("&mut #instance");
const Template kSharedSelfArg("&#instance");
const Template kTraitCall("<#class as #trait>::#method(#self_arg, #(#p),*)");
const Template kMethodCall("#instance.#method(#(#p),*)");

const Template kInstanceClosure(R"(
    |#instance_ptr, #params| {
      #unpack
      #storage_binding
      #instance_binding
      #hook
      #call
    }
  )");

const Template kGdSelfClosure(R"(
    |#instance_ptr, #params| {
      #unpack
      #storage_binding
      #hook
      #class::#method(::quorvel::private::Storage::get_gd(#storage), #(#p),*)
    }
  )");

const Template kStaticClosure(R"(
    |_, #params| {
      #unpack
      #class::#method(#(#p),*)
    }
  )");

}  // namespace

TokenStream make_forwarding_closure(const Ident& class_name, const SignatureInfo& signature_info,
                                    BeforeHookMode before_kind,
                                    const std::optional<parse::Type>& interface_trait) {
  const Ident& method = signature_info.method_name;
  const std::vector<Ident>& params = signature_info.param_idents;
  Ident instance_ptr = local_ident("instance_ptr");
  Ident params_tuple = local_ident("params");
  Ident storage = local_ident("storage");
  Ident instance = local_ident("instance");

  TokenStream unpack = quote(kUnpackParams, {{"p", params}, {"params", params_tuple}});
  TokenStream storage_binding =
      quote(kStorageBinding,
            {{"storage", storage}, {"class", class_name}, {"instance_ptr", instance_ptr}});
  TokenStream hook = make_hook(before_kind, method, instance);

  switch (signature_info.receiver_type) {
    case ReceiverType::SharedRef:
    case ReceiverType::MutRef: {
      TokenStream call;
      if (before_kind == BeforeHookMode::HookOnly) {
        // The closure ends with the hook and yields `()`.
      } else if (interface_trait) {
        TokenStream self_arg = signature_info.receiver_type == ReceiverType::MutRef
                                   ? quote(kMutSelfArg, {{"instance", instance}})
                                   : quote(kSharedSelfArg, {{"instance", instance}});
        call = quote(kTraitCall, {{"class", class_name},
                                  {"trait", *interface_trait},
                                  {"method", method},
                                  {"self_arg", self_arg},
                                  {"p", params}});
      } else {
        call = quote(kMethodCall, {{"instance", instance}, {"method", method}, {"p", params}});
      }
      return quote(kInstanceClosure,
                   {{"instance_ptr", instance_ptr},
                    {"params", params_tuple},
                    {"unpack", unpack},
                    {"storage_binding", storage_binding},
                    {"instance_binding",
                     make_instance_binding(signature_info.receiver_type, instance, storage)},
                    {"hook", hook},
                    {"call", call}});
    }
    case ReceiverType::GdSelf:
      return quote(kGdSelfClosure, {{"instance_ptr", instance_ptr},
                                    {"params", params_tuple},
                                    {"unpack", unpack},
                                    {"storage_binding", storage_binding},
                                    {"hook", hook},
                                    {"class", class_name},
                                    {"method", method},
                                    {"storage", storage},
                                    {"p", params}});
    case ReceiverType::Static:
      break;
  }
  return quote(kStaticClosure, {{"params", params_tuple},
                                {"unpack", unpack},
                                {"class", class_name},
                                {"method", method},
                                {"p", params}});
}

namespace {

const Template kFlagsConst(
    "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST");
const Template kFlagsNormal("::quorvel::global::MethodFlags::NORMAL");
const Template kFlagsStatic(
    "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::STATIC");
const Template kFlagsVirtual("#flags | ::quorvel::global::MethodFlags::VIRTUAL");

}  // namespace

MethodFlags make_method_flags(ReceiverType method_type, bool is_script_virtual) {
  TokenStream flags;
  switch (method_type) {
    case ReceiverType::SharedRef:
      flags = quote(kFlagsConst);
      break;
    case ReceiverType::MutRef:
    case ReceiverType::GdSelf:
      flags = quote(kFlagsNormal);
      break;
    case ReceiverType::Static:
      if (is_script_virtual) {
        return MethodFlags{std::nullopt,
                           "#[func(virtual)] is not allowed for associated (static) functions"};
      }
      flags = quote(kFlagsStatic);
      break;
  }
  if (is_script_virtual) flags = quote(kFlagsVirtual, {{"flags", flags}});
  return MethodFlags{std::move(flags), {}};
}

namespace {

const Template kCallContext("::quorvel::meta::CallContext::func(#class, #method)");

const Template kVarcallInvocation(R"(
    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
      #instance_ptr, &#call_ctx, #args_ptr, #arg_count, #ret, #err, #wrapped_method,
    )
  )");

const Template kPtrcallVirtual("sys::PtrcallType::Virtual");
const Template kPtrcallStandard("sys::PtrcallType::Standard");

const Template kPtrcallInvocation(R"(
    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
      #instance_ptr, &#call_ctx, #args_ptr, #ret, #wrapped_method, #call_type,
    )
  )");

const Template kVarcallFn(R"(
    unsafe extern "C" fn varcall_fn(
      #method_data: *mut std::ffi::c_void,
      #instance_ptr: sys::GDExtensionClassInstancePtr,
      #args_ptr: *const sys::GDExtensionConstVariantPtr,
      #arg_count: sys::GDExtensionInt,
      #ret: sys::GDExtensionVariantPtr,
      #err: *mut sys::GDExtensionCallError,
    ) {
      let #ctx = #call_ctx;
      ::quorvel::private::handle_varcall_panic(&#ctx, &mut *#err, || #invocation);
    }
  )");

const Template kPtrcallFn(R"(
    unsafe extern "C" fn ptrcall_fn(
      #method_data: *mut std::ffi::c_void,
      #instance_ptr: sys::GDExtensionClassInstancePtr,
      #args_ptr: *const sys::GDExtensionConstTypePtr,
      #ret: sys::GDExtensionTypePtr,
    ) {
      let #ctx = #call_ctx;
      let #success = ::quorvel::private::handle_panic(|| &#ctx, || #invocation);
    }
  )");

}  // namespace

TokenStream make_call_context(std::string_view class_name_str, std::string_view method_name_str) {
  return quote(kCallContext, {{"class", class_name_str}, {"method", method_name_str}});
}

TokenStream make_varcall_invocation(const TokenStream& wrapped_method) {
  return quote(kVarcallInvocation, {{"instance_ptr", local_ident("instance_ptr")},
                                    {"call_ctx", local_ident("call_ctx")},
                                    {"args_ptr", local_ident("args_ptr")},
                                    {"arg_count", local_ident("arg_count")},
                                    {"ret", local_ident("ret")},
                                    {"err", local_ident("err")},
                                    {"wrapped_method", wrapped_method}});
}

TokenStream make_ptrcall_invocation(const TokenStream& wrapped_method, bool is_virtual) {
  TokenStream call_type = quote(is_virtual ? kPtrcallVirtual : kPtrcallStandard);
  return quote(kPtrcallInvocation, {{"instance_ptr", local_ident("instance_ptr")},
                                    {"call_ctx", local_ident("call_ctx")},
                                    {"args_ptr", local_ident("args_ptr")},
                                    {"ret", local_ident("ret")},
                                    {"wrapped_method", wrapped_method},
                                    {"call_type", call_type}});
}

TokenStream make_varcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method) {
  return quote(kVarcallFn, {{"method_data", local_ident("_method_data")},
                            {"instance_ptr", local_ident("instance_ptr")},
                            {"args_ptr", local_ident("args_ptr")},
                            {"arg_count", local_ident("arg_count")},
                            {"ret", local_ident("ret")},
                            {"err", local_ident("err")},
                            {"ctx", local_ident("call_ctx")},
                            {"call_ctx", call_ctx},
                            {"invocation", make_varcall_invocation(wrapped_method)}});
}

TokenStream make_ptrcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method) {
  return quote(kPtrcallFn, {{"method_data", local_ident("_method_data")},
                            {"instance_ptr", local_ident("instance_ptr")},
                            {"args_ptr", local_ident("args_ptr")},
                            {"ret", local_ident("ret")},
                            {"ctx", local_ident("call_ctx")},
                            {"call_ctx", call_ctx},
                            {"success", local_ident("_success")},
                            {"invocation", make_ptrcall_invocation(wrapped_method, false)}});
}

namespace {

const Template kMethodRegistration(R"(
    #(#cfg_attrs)*
    {
      use ::quorvel::obj::VerevClass;
      use ::quorvel::register::private::method::ClassMethodInfo;
      use ::quorvel::builtin::{StringName, Variant};
      use ::quorvel::sys;

      type Sig = #sig_tuple;

      let #method_name = StringName::from(#method_name_str);

      #varcall_fn_decl;
      #ptrcall_fn_decl;

      let #method_info = unsafe {
        ClassMethodInfo::from_signature::<#class, Sig>(
          #method_name,
          Some(varcall_fn),
          Some(ptrcall_fn),
          #flags,
          &[#(#param_names),*],
        )
      };

      ::quorvel::private::out!("   Register fn:   {}::{}", #class_name_str, #method_name_str);

      #method_info.register_extension_class_method();
    };
  )");

const Template kVirtualCallback(R"(
    {
      use ::quorvel::sys;

      type Sig = #sig_tuple;

      unsafe extern "C" fn virtual_fn(
        #instance_ptr: sys::GDExtensionClassInstancePtr,
        #args_ptr: *const sys::GDExtensionConstTypePtr,
        #ret: sys::GDExtensionTypePtr,
      ) {
        let #ctx = #call_ctx;
        let #success = ::quorvel::private::handle_ptrcall_panic(&#ctx, || #invocation);
      }

      Some(virtual_fn)
    }
  )");

}  // namespace

Result<TokenStream> make_method_registration(const Ident& class_name,
                                             FuncDefinition func_definition,
                                             const std::optional<parse::Type>& interface_trait) {
  const SignatureInfo& sig = func_definition.signature_info;
  TokenStream sig_tuple = sig.tuple_type();

  MethodFlags flags = make_method_flags(sig.receiver_type, func_definition.is_script_virtual);
  if (!flags.ok()) return util::bail_fn(flags.error, sig.method_name);

  TokenStream forwarding_closure =
      make_forwarding_closure(class_name, sig, BeforeHookMode::NoHook, interface_trait);

  std::string class_name_str = name_text(class_name);
  std::string method_name_str = func_definition.registered_name ? *func_definition.registered_name
                                                                : name_text(sig.method_name);

  TokenStream call_ctx = make_call_context(class_name_str, method_name_str);
  TokenStream varcall_fn_decl = make_varcall_fn(call_ctx, forwarding_closure);
  TokenStream ptrcall_fn_decl = make_ptrcall_fn(call_ctx, forwarding_closure);

  std::vector<std::string> param_names;
  param_names.reserve(sig.param_idents.size());
  for (const Ident& param : sig.param_idents) param_names.push_back(param.to_string());

  return quote(kMethodRegistration,
               {{"cfg_attrs", util::extract_cfg_attrs(func_definition.external_attributes)},
                {"sig_tuple", sig_tuple},
                {"method_name", local_ident("method_name")},
                {"method_name_str", method_name_str},
                {"varcall_fn_decl", varcall_fn_decl},
                {"ptrcall_fn_decl", ptrcall_fn_decl},
                {"method_info", local_ident("method_info")},
                {"class", class_name},
                {"flags", *flags.flags},
                {"param_names", param_names},
                {"class_name_str", class_name_str}});
}

TokenStream make_virtual_callback(const Ident& class_name, const SignatureInfo& signature_info,
                                  BeforeHookMode before_kind,
                                  const std::optional<parse::Type>& interface_trait) {
  TokenStream wrapped_method =
      make_forwarding_closure(class_name, signature_info, before_kind, interface_trait);
  TokenStream call_ctx =
      make_call_context(name_text(class_name), name_text(signature_info.method_name));
  return quote(kVirtualCallback, {{"sig_tuple", signature_info.tuple_type()},
                                  {"instance_ptr", local_ident("instance_ptr")},
                                  {"args_ptr", local_ident("args_ptr")},
                                  {"ret", local_ident("ret")},
                                  {"ctx", local_ident("call_ctx")},
                                  {"call_ctx", call_ctx},
                                  {"success", local_ident("_success")},
                                  {"invocation", make_ptrcall_invocation(wrapped_method, true)}});
}

}  // namespace quorvel::class_
