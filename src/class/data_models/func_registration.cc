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

// A name as the engine knows it: a raw identifier without its `r#` (`r#move` is `move` to
// scripts), as the class itself registers.
std::string name_text(const Ident& ident) { return std::string(ident.name()); }

// The generated locals of the forwarding closure, bound where each template is defined.
const Ident kInstancePtr = local_ident("instance_ptr");
const Ident kParams = local_ident("params");
const Ident kStorage = local_ident("storage");
const Ident kInstance = local_ident("instance");

const Template kSharedInstance("let #instance = ::quorvel::private::Storage::get(#storage);",
                               {{"instance", kInstance}, {"storage", kStorage}});
const Template kMutInstance("let mut #instance = ::quorvel::private::Storage::get_mut(#storage);",
                            {{"instance", kInstance}, {"storage", kStorage}});

TokenStream make_instance_binding(ReceiverType receiver) {
  switch (receiver) {
    case ReceiverType::SharedRef:
      return quote(kSharedInstance);
    case ReceiverType::MutRef:
      return quote(kMutInstance);
    case ReceiverType::GdSelf:
    case ReceiverType::Static:
      break;
  }
  return {};
}

const Template kHook("#instance.#hook();", {{"instance", kInstance}});

// `instance.__before_<method>();`, the hook name at the method's span.
TokenStream make_hook(BeforeHookMode before_kind, const Ident& method) {
  if (before_kind == BeforeHookMode::NoHook) return {};
  Ident hook = format_ident(method.span(), "__before_{}", method);
  return quote(kHook, {{"hook", hook}});
}

const Template kMutSelfArg("&mut #instance", {{"instance", kInstance}});
const Template kSharedSelfArg("&#instance", {{"instance", kInstance}});
const Template kTraitCall("<#class as #trait>::#method(#self_arg, #(#p),*)");
const Template kMethodCall("#instance.#method(#(#p),*)", {{"instance", kInstance}});

const Template kInstanceClosure(R"(
    |#instance_ptr, #params| {
      let (#(#p,)*) = #params;
      let #storage = unsafe { ::quorvel::private::as_storage::<#class>(#instance_ptr) };
      #instance_binding
      #hook
      #call
    }
  )",
                                {{"instance_ptr", kInstancePtr},
                                 {"params", kParams},
                                 {"storage", kStorage}});

const Template kGdSelfClosure(R"(
    |#instance_ptr, #params| {
      let (#(#p,)*) = #params;
      let #storage = unsafe { ::quorvel::private::as_storage::<#class>(#instance_ptr) };
      #hook
      #class::#method(::quorvel::private::Storage::get_gd(#storage), #(#p),*)
    }
  )",
                              {{"instance_ptr", kInstancePtr},
                               {"params", kParams},
                               {"storage", kStorage}});

const Template kStaticClosure(R"(
    |_, #params| {
      let (#(#p,)*) = #params;
      #class::#method(#(#p),*)
    }
  )",
                              {{"params", kParams}});

}  // namespace

TokenStream make_forwarding_closure(const Ident& class_name, const SignatureInfo& signature_info,
                                    BeforeHookMode before_kind,
                                    const std::optional<parse::Type>& interface_trait) {
  const Ident& method = signature_info.method_name;
  const std::vector<Ident>& params = signature_info.param_idents;

  TokenStream hook = make_hook(before_kind, method);

  switch (signature_info.receiver_type) {
    case ReceiverType::SharedRef:
    case ReceiverType::MutRef: {
      TokenStream call;
      if (before_kind == BeforeHookMode::HookOnly) {
        // The closure ends with the hook and yields `()`.
      } else if (interface_trait) {
        TokenStream self_arg = signature_info.receiver_type == ReceiverType::MutRef
                                   ? quote(kMutSelfArg)
                                   : quote(kSharedSelfArg);
        call = quote(kTraitCall, {{"class", class_name},
                                  {"trait", *interface_trait},
                                  {"method", method},
                                  {"self_arg", self_arg},
                                  {"p", params}});
      } else {
        call = quote(kMethodCall, {{"method", method}, {"p", params}});
      }
      return quote(kInstanceClosure,
                   {{"p", params},
                    {"class", class_name},
                    {"instance_binding", make_instance_binding(signature_info.receiver_type)},
                    {"hook", hook},
                    {"call", call}});
    }
    case ReceiverType::GdSelf:
      return quote(kGdSelfClosure,
                   {{"hook", hook}, {"class", class_name}, {"method", method}, {"p", params}});
    case ReceiverType::Static:
      break;
  }
  return quote(kStaticClosure, {{"class", class_name}, {"method", method}, {"p", params}});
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

// The generated locals of the wrappers, bound where each template is defined.
const Ident kMethodData = local_ident("_method_data");
const Ident kArgsPtr = local_ident("args_ptr");
const Ident kArgCount = local_ident("arg_count");
const Ident kRet = local_ident("ret");
const Ident kErr = local_ident("err");
const Ident kCallCtx = local_ident("call_ctx");
const Ident kSuccess = local_ident("_success");

const Template kVarcallInvocation(R"(
    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
      #instance_ptr, &#call_ctx, #args_ptr, #arg_count, #ret, #err, #wrapped_method,
    )
  )",
                                  {{"instance_ptr", kInstancePtr},
                                   {"call_ctx", kCallCtx},
                                   {"args_ptr", kArgsPtr},
                                   {"arg_count", kArgCount},
                                   {"ret", kRet},
                                   {"err", kErr}});

const Template kPtrcallVirtual("sys::PtrcallType::Virtual");
const Template kPtrcallStandard("sys::PtrcallType::Standard");

const Template kPtrcallInvocation(R"(
    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
      #instance_ptr, &#call_ctx, #args_ptr, #ret, #wrapped_method, #call_type,
    )
  )",
                                  {{"instance_ptr", kInstancePtr},
                                   {"call_ctx", kCallCtx},
                                   {"args_ptr", kArgsPtr},
                                   {"ret", kRet}});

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
  )",
                          {{"method_data", kMethodData},
                           {"instance_ptr", kInstancePtr},
                           {"args_ptr", kArgsPtr},
                           {"arg_count", kArgCount},
                           {"ret", kRet},
                           {"err", kErr},
                           {"ctx", kCallCtx}});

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
  )",
                          {{"method_data", kMethodData},
                           {"instance_ptr", kInstancePtr},
                           {"args_ptr", kArgsPtr},
                           {"ret", kRet},
                           {"ctx", kCallCtx},
                           {"success", kSuccess}});

}  // namespace

TokenStream make_call_context(std::string_view class_name_str, std::string_view method_name_str) {
  return quote(kCallContext, {{"class", class_name_str}, {"method", method_name_str}});
}

TokenStream make_call_context(const Literal& class_name, const Literal& method_name) {
  return quote(kCallContext, {{"class", class_name}, {"method", method_name}});
}

TokenStream make_varcall_invocation(const TokenStream& wrapped_method) {
  return quote(kVarcallInvocation, {{"wrapped_method", wrapped_method}});
}

TokenStream make_ptrcall_invocation(const TokenStream& wrapped_method, bool is_virtual) {
  TokenStream call_type = quote(is_virtual ? kPtrcallVirtual : kPtrcallStandard);
  return quote(kPtrcallInvocation, {{"wrapped_method", wrapped_method}, {"call_type", call_type}});
}

TokenStream make_varcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method) {
  return quote(kVarcallFn,
               {{"call_ctx", call_ctx}, {"invocation", make_varcall_invocation(wrapped_method)}});
}

TokenStream make_ptrcall_fn(const TokenStream& call_ctx, const TokenStream& wrapped_method) {
  return quote(kPtrcallFn, {{"call_ctx", call_ctx},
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
  )",
                                   {{"method_name", local_ident("method_name")},
                                    {"method_info", local_ident("method_info")}});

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
  )",
                                {{"instance_ptr", kInstancePtr},
                                 {"args_ptr", kArgsPtr},
                                 {"ret", kRet},
                                 {"ctx", kCallCtx},
                                 {"success", kSuccess}});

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

  // Each name is one string literal, written in the call context and in the block.
  Literal class_name_lit = Literal::string(class_name_str);
  Literal method_name_lit = Literal::string(method_name_str);
  TokenStream call_ctx = make_call_context(class_name_lit, method_name_lit);
  TokenStream varcall_fn_decl = make_varcall_fn(call_ctx, forwarding_closure);
  TokenStream ptrcall_fn_decl = make_ptrcall_fn(call_ctx, forwarding_closure);

  std::vector<std::string> param_names;
  param_names.reserve(sig.param_idents.size());
  for (const Ident& param : sig.param_idents) param_names.push_back(name_text(param));

  return quote(kMethodRegistration,
               {{"cfg_attrs", util::extract_cfg_attrs(func_definition.external_attributes)},
                {"sig_tuple", sig_tuple},
                {"method_name_str", method_name_lit},
                {"varcall_fn_decl", varcall_fn_decl},
                {"ptrcall_fn_decl", ptrcall_fn_decl},
                {"class", class_name},
                {"flags", *flags.flags},
                {"param_names", param_names},
                {"class_name_str", class_name_lit}});
}

TokenStream make_virtual_callback(const Ident& class_name, const SignatureInfo& signature_info,
                                  BeforeHookMode before_kind,
                                  const std::optional<parse::Type>& interface_trait) {
  TokenStream wrapped_method =
      make_forwarding_closure(class_name, signature_info, before_kind, interface_trait);
  TokenStream call_ctx =
      make_call_context(name_text(class_name), name_text(signature_info.method_name));
  return quote(kVirtualCallback, {{"sig_tuple", signature_info.tuple_type()},
                                  {"call_ctx", call_ctx},
                                  {"invocation", make_ptrcall_invocation(wrapped_method, true)}});
}

}  // namespace quorvel::class_
