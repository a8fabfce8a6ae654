// The inherent-impl generator: member processing, then the block's registrations in a
// fixed order.
#include "src/class/data_models/inherent_impl.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/quote/quote.h"
#include "src/class/data_models/member_attributes.h"
#include "src/class/data_models/rpc.h"
#include "src/class/data_models/script_virtual.h"
#include "src/util/error.h"
#include "src/util/funcs_collection.h"
#include "src/util/ident.h"
#include "src/util/impl_checks.h"
#include "src/util/local_span.h"
#include "src/util/registration.h"
#include "src/util/signatures.h"

namespace quorvel::class_ {

namespace {

using util::bail_fn;

// The definition of a `#[func]` / `#[rpc]` method; a script-overridable one is rewritten
// and its early-bound copy appended to `early_bound`.
Result<FuncDefinition> make_func_definition(const Ident& class_name, parse::Function& method,
                                            const ItemAttr& attr, const ItemAttrType::Func& func,
                                            bool is_secondary,
                                            std::vector<parse::Function>& early_bound) {
  // A secondary block has no `__register_rpcs`, so its remote-call settings would reach no
  // code: rejected, as signals are.
  if (is_secondary && func.rpc) {
    return attr.bail("#[rpc] is not currently supported in secondary impl blocks", method);
  }
  std::vector<parse::Attribute> external_attributes = method.attributes;
  parse::Function signature = util::reduce_to_signature(method);

  std::optional<Ident> gd_self;
  if (func.func.has_gd_self) {
    std::vector<parse::FnParam>& params = signature.sig.params;
    if (params.empty()) {
      return bail_attr(attr.attr_name,
                       "with attribute key `gd_self`, the method must have a first parameter of "
                       "type Gd<Self>",
                       method);
    }
    parse::FnParam first = std::move(params.front());
    params.erase(params.begin());
    if (first.receiver()) {
      return bail_attr(attr.attr_name,
                       "with attribute key `gd_self`, the first parameter must be Gd<Self> (not a "
                       "`self` receiver)",
                       method);
    }
    // A dispatcher names the handle; one written `_` or as a pattern gets a generated name.
    const parse::FnTypedParam* typed = first.typed();
    const Ident* name = typed ? typed->name() : nullptr;
    gd_self = name && !(*name == "_") ? *name : util::local_ident("__gd_self");
  }

  SignatureInfo signature_info =
      into_signature_info(std::move(signature), class_name, func.func.has_gd_self);
  std::optional<std::string> registered_name = func.func.rename;
  if (func.func.is_virtual) {
    registered_name = add_virtual_script_call(early_bound, method, signature_info, class_name,
                                              func.func.rename, gd_self);
  }
  return FuncDefinition{
      .signature_info = std::move(signature_info),
      .external_attributes = std::move(external_attributes),
      .registered_name = std::move(registered_name),
      .rpc_info = func.rpc,
      .is_script_virtual = func.func.is_virtual,
  };
}

const Template kPreMainPush(R"(
    ::quorvel::sys::plugin_execute_pre_main!({
      #methods.lock().unwrap().push(|| {
        #(#method_registrations)*
        #(#signal_registrations)*
      });
      #constants.lock().unwrap().push(|| {
        #constant_registration
      });
    });
  )");

const Template kSecondaryOutput(R"(
    #impl_block
    #pre_main
    impl #funcs_path {
      #(#funcs_constants)*
    }
  )");

const Template kPrimaryOutput(R"(
    #impl_block
    #[allow(non_upper_case_globals)]
    #[doc(hidden)]
    static #methods: std::sync::Mutex<Vec<fn()>> = std::sync::Mutex::new(Vec::new());
    #[allow(non_upper_case_globals)]
    #[doc(hidden)]
    static #constants: std::sync::Mutex<Vec<fn()>> = std::sync::Mutex::new(Vec::new());
    impl ::quorvel::obj::cap::ImplementsVerevApi for #class {
      fn __register_methods() {
        let guard = #methods.lock().unwrap();
        for f in guard.iter() {
          f();
        }
      }
      fn __register_constants() {
        let guard = #constants.lock().unwrap();
        for f in guard.iter() {
          f();
        }
      }
      #register_rpcs
    }
    #pre_main
    #plugin_registration
    impl #funcs_path {
      #(#funcs_constants)*
    }
  )");

const Template kInherentImplNew("::quorvel::private::InherentImpl::new::<#class>()");

}  // namespace

Result<VerevFns> process_verev_fns(const Ident& class_name, parse::Impl& impl, bool is_secondary) {
  VerevFns out;
  std::vector<size_t> signal_positions;
  std::vector<parse::Function> early_bound;
  for (size_t pos = 0; pos < impl.members.size(); ++pos) {
    parse::Function* method = impl.members[pos].as_function();
    if (!method) continue;
    TRY(std::optional<ItemAttr> attr, extract_attributes(*method));
    if (!attr) continue;

    if (method->sig.qualifiers.any()) return attr->bail("fn qualifiers are not allowed", *method);
    if (method->sig.generics) {
      return attr->bail("generic fn parameters are not supported", *method);
    }

    if (const ItemAttrType::Func* func = attr->func()) {
      TRY(FuncDefinition def,
          make_func_definition(class_name, *method, *attr, *func, is_secondary, early_bound));
      out.funcs.push_back(std::move(def));
    } else if (attr->is_signal()) {
      if (is_secondary) {
        return attr->bail("#[signal] is not currently supported in secondary impl blocks", *method);
      }
      if (method->sig.return_type) {
        return bail_fn("return types in #[signal] are not supported", *method->sig.return_type);
      }
      if (method->body) {
        return bail_fn("#[signal] must not have a body; declare the function with a semicolon",
                       *method->body);
      }
      out.signals.push_back({util::reduce_to_signature(*method), method->attributes});
      signal_positions.push_back(pos);
    } else {
      return attr->bail("#[constant] can only be used on associated constant", *method);
    }
  }

  for (auto pos = signal_positions.rbegin(); pos != signal_positions.rend(); ++pos) {
    impl.members.erase(impl.members.begin() + static_cast<std::ptrdiff_t>(*pos));
  }
  for (parse::Function& copy : early_bound) impl.members.emplace_back(std::move(copy));
  return out;
}

Result<std::vector<ConstDefinition>> process_verev_constants(parse::Impl& impl) {
  std::vector<ConstDefinition> out;
  for (parse::ImplMember& member : impl.members) {
    parse::Const* constant = member.as_const();
    if (!constant) continue;
    TRY(std::optional<ItemAttr> attr, extract_attributes(*constant));
    if (!attr) continue;
    if (attr->func()) return bail_fn("#[func] and #[rpc] can only be used on functions", *constant);
    if (attr->is_signal()) return bail_fn("#[signal] can only be used on functions", *constant);
    if (!constant->value) return bail_fn("exported constant must have initializer", *constant);
    out.push_back({*constant});
  }
  return out;
}

Result<TokenStream> transform_inherent_impl(bool is_secondary, parse::Impl impl,
                                            const parse::TypePath& self_path) {
  TRY(Ident class_name, util::validate_impl(impl, std::nullopt, "verev_api"));
  TokenStream class_name_obj = util::class_name_obj(class_name);
  TRY(VerevFns fns, process_verev_fns(class_name, impl, is_secondary));
  TRY(std::vector<ConstDefinition> constants, process_verev_constants(impl));

  parse::TypePath funcs_path =
      util::replace_class_in_path(self_path, util::format_funcs_collection_struct(class_name));
  std::vector<TokenStream> funcs_constants =
      util::make_funcs_collection_constants(fns.funcs, class_name);
  std::vector<TokenStream> signal_registrations =
      make_signal_registrations(fns.signals, class_name, class_name_obj);
  TokenStream register_rpcs = make_rpc_registrations_fn(class_name, fns.funcs);
  std::vector<TokenStream> method_registrations;
  for (FuncDefinition& def : fns.funcs) {
    TRY(TokenStream registration, make_method_registration(class_name, std::move(def)));
    method_registrations.push_back(std::move(registration));
  }
  TRY(TokenStream constant_registration,
      make_constant_registration(std::move(constants), class_name, class_name_obj));

  Ident methods = format_ident("__registration_methods_{}", class_name);
  Ident constants_list = format_ident("__registration_constants_{}", class_name);
  TokenStream pre_main = quote(kPreMainPush, {{"methods", methods},
                                              {"method_registrations", method_registrations},
                                              {"signal_registrations", signal_registrations},
                                              {"constants", constants_list},
                                              {"constant_registration", constant_registration}});

  if (is_secondary) {
    return quote(kSecondaryOutput, {{"impl_block", impl},
                                    {"pre_main", pre_main},
                                    {"funcs_path", funcs_path},
                                    {"funcs_constants", funcs_constants}});
  }
  TokenStream plugin_registration = util::make_plugin_registration(
      class_name, "InherentImpl", quote(kInherentImplNew, {{"class", class_name}}));
  return quote(kPrimaryOutput, {{"impl_block", impl},
                                {"methods", methods},
                                {"constants", constants_list},
                                {"class", class_name},
                                {"register_rpcs", register_rpcs},
                                {"pre_main", pre_main},
                                {"plugin_registration", plugin_registration},
                                {"funcs_path", funcs_path},
                                {"funcs_constants", funcs_constants}});
}

}  // namespace quorvel::class_
