// The interface-trait generator: the special methods' capability impls in a fixed order,
// their registration modifiers in source order, and the dispatcher of the engine virtuals.
#include "src/class/data_models/interface_trait_impl.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/quote/quote.h"
#include "src/util/cfg_attrs.h"
#include "src/util/ident.h"
#include "src/util/impl_checks.h"
#include "src/util/local_span.h"
#include "src/util/registration.h"
#include "src/util/signatures.h"

namespace quorvel::class_ {

namespace {

using util::local_ident;

// The special interface methods, in the order in which their capability impls are
// emitted, whatever the order in the source.
enum class SpecialMethod {
  Init,
  ToString,
  OnNotification,
  RegisterClass,
  GetProperty,
  SetProperty,
  GetPropertyList,
  PropertyGetRevert,
  ValidateProperty,
};

struct SpecialMethodInfo {
  SpecialMethod kind;
  std::string_view rust_name;
  std::string_view modifier;  // the `ITraitImpl` builder method
};

constexpr std::array<SpecialMethodInfo, 9> kSpecialMethods{{
    {SpecialMethod::Init, "init", "with_create"},
    {SpecialMethod::ToString, "to_string", "with_string"},
    {SpecialMethod::OnNotification, "on_notification", "with_on_notification"},
    {SpecialMethod::RegisterClass, "register_class", "with_register"},
    {SpecialMethod::GetProperty, "get_property", "with_get_property"},
    {SpecialMethod::SetProperty, "set_property", "with_set_property"},
    {SpecialMethod::GetPropertyList, "get_property_list", "with_get_property_list"},
    {SpecialMethod::PropertyGetRevert, "property_get_revert", "with_property_get_revert"},
    {SpecialMethod::ValidateProperty, "validate_property", "with_validate_property"},
}};

const SpecialMethodInfo* find_special_method(std::string_view rust_name) {
  for (const SpecialMethodInfo& info : kSpecialMethods) {
    if (rust_name == info.rust_name) return &info;
  }
  return nullptr;
}

// The capability impls. Their method heads and forwarding calls are fixed: the user's
// signature is not examined, so one that does not fit becomes a type error in the output.

const Template kRegisterClassImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevRegisterClass for #class {
      fn __verev_register_class(#builder: &mut ::quorvel::builder::VerevBuilder<Self>) {
        <Self as #trait>::register_class(#builder)
      }
    }
  )");

const Template kInitImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevDefault for #class {
      fn __verev_user_init(#base: ::quorvel::obj::Base<Self::Base>) -> Self {
        <Self as #trait>::init(#base)
      }
    }
  )");

const Template kToStringImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevToString for #class {
      fn __verev_to_string(&self) -> ::quorvel::builtin::GString {
        <Self as #trait>::to_string(self)
      }
    }
  )");

const Template kNotificationImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevNotification for #class {
      fn __verev_notification(&mut self, #what: i32) {
        use ::quorvel::obj::UserClass as _;
        #inactive_check
        <Self as #trait>::on_notification(self, #what.into())
      }
    }
  )");

const Template kGetPropertyImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevGet for #class {
      fn __verev_get_property(
        &self,
        #property: ::quorvel::builtin::StringName,
      ) -> Option<::quorvel::builtin::Variant> {
        use ::quorvel::obj::UserClass as _;
        #inactive_check
        <Self as #trait>::get_property(self, #property)
      }
    }
  )");

const Template kSetPropertyImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevSet for #class {
      fn __verev_set_property(
        &mut self,
        #property: ::quorvel::builtin::StringName,
        #value: ::quorvel::builtin::Variant,
      ) -> bool {
        use ::quorvel::obj::UserClass as _;
        #inactive_check
        <Self as #trait>::set_property(self, #property, #value)
      }
    }
  )");

const Template kGetPropertyListImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevGetPropertyList for #class {
      fn __verev_get_property_list(&mut self) -> Vec<::quorvel::meta::PropertyInfo> {
        <Self as #trait>::get_property_list(self)
      }
    }
  )");

// `StringName` by its full path like everywhere else: written bare it would name whatever
// the user's module has in scope under that name, or nothing.
const Template kPropertyGetRevertImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevPropertyGetRevert for #class {
      fn __verev_property_get_revert(
        &self,
        #property: ::quorvel::builtin::StringName,
      ) -> Option<::quorvel::builtin::Variant> {
        use ::quorvel::obj::UserClass as _;
        #inactive_check
        <Self as #trait>::property_get_revert(self, #property)
      }
    }
  )");

const Template kValidatePropertyImpl(R"(
    #(#cfg_attrs)*
    impl ::quorvel::obj::cap::VerevValidateProperty for #class {
      fn __verev_validate_property(&self, #property: &mut ::quorvel::meta::PropertyInfo) {
        use ::quorvel::obj::UserClass as _;
        #inactive_check
        <Self as #trait>::validate_property(self, #property);
      }
    }
  )");

const Template kInactiveNone("None");
const Template kFalse("false");

TokenStream make_capability_impl(SpecialMethod kind, const std::vector<parse::Attribute>& cfg_attrs,
                                 const Ident& class_name, const parse::Type& trait_ty) {
  switch (kind) {
    case SpecialMethod::RegisterClass:
      return quote(kRegisterClassImpl, {{"cfg_attrs", cfg_attrs},
                                        {"class", class_name},
                                        {"trait", trait_ty},
                                        {"builder", local_ident("builder")}});
    case SpecialMethod::Init:
      return quote(kInitImpl, {{"cfg_attrs", cfg_attrs},
                               {"class", class_name},
                               {"trait", trait_ty},
                               {"base", local_ident("base")}});
    case SpecialMethod::ToString:
      return quote(kToStringImpl,
                   {{"cfg_attrs", cfg_attrs}, {"class", class_name}, {"trait", trait_ty}});
    case SpecialMethod::OnNotification:
      return quote(kNotificationImpl, {{"cfg_attrs", cfg_attrs},
                                       {"class", class_name},
                                       {"trait", trait_ty},
                                       {"what", local_ident("what")},
                                       {"inactive_check", make_inactive_class_check({})}});
    case SpecialMethod::GetProperty:
      return quote(kGetPropertyImpl,
                   {{"cfg_attrs", cfg_attrs},
                    {"class", class_name},
                    {"trait", trait_ty},
                    {"property", local_ident("property")},
                    {"inactive_check", make_inactive_class_check(quote(kInactiveNone))}});
    case SpecialMethod::SetProperty:
      return quote(kSetPropertyImpl,
                   {{"cfg_attrs", cfg_attrs},
                    {"class", class_name},
                    {"trait", trait_ty},
                    {"property", local_ident("property")},
                    {"value", local_ident("value")},
                    {"inactive_check", make_inactive_class_check(quote(kFalse))}});
    case SpecialMethod::GetPropertyList:
      return quote(kGetPropertyListImpl,
                   {{"cfg_attrs", cfg_attrs}, {"class", class_name}, {"trait", trait_ty}});
    case SpecialMethod::PropertyGetRevert:
      return quote(kPropertyGetRevertImpl,
                   {{"cfg_attrs", cfg_attrs},
                    {"class", class_name},
                    {"trait", trait_ty},
                    {"property", local_ident("property")},
                    {"inactive_check", make_inactive_class_check(quote(kInactiveNone))}});
    case SpecialMethod::ValidateProperty:
      return quote(kValidatePropertyImpl, {{"cfg_attrs", cfg_attrs},
                                           {"class", class_name},
                                           {"trait", trait_ty},
                                           {"property", local_ident("property")},
                                           {"inactive_check", make_inactive_class_check({})}});
  }
  return {};
}

// One builder call of the registration, under the occurrence's cfg attributes.
struct PluginModifier {
  std::vector<parse::Attribute> cfg_attrs;
  Ident modifier;
};

const Template kModifierBlock(R"(
    #(#cfg_attrs)*
    {
      #item = #item.#modifier::<#class>();
    }
  )");

const Template kITraitImplItem(R"(
    {
      let mut #item = ::quorvel::private::ITraitImpl::new::<#class>();
      #(#modifiers)*
      #item
    }
  )");

TokenStream make_registration(const Ident& class_name, const std::vector<PluginModifier>& mods) {
  Ident item = local_ident("item");
  std::vector<TokenStream> modifiers;
  modifiers.reserve(mods.size());
  for (const PluginModifier& mod : mods) {
    modifiers.push_back(quote(kModifierBlock, {{"cfg_attrs", mod.cfg_attrs},
                                               {"item", item},
                                               {"modifier", mod.modifier},
                                               {"class", class_name}}));
  }
  return util::make_plugin_registration(
      class_name, "ITraitImpl",
      quote(kITraitImplItem, {{"item", item}, {"class", class_name}, {"modifiers", modifiers}}));
}

const Template kMatchArm(R"(
    #(#cfg_attrs)*
    #verev_name => #callback,
  )");

const Template kDispatcher(R"(
    impl ::quorvel::obj::cap::ImplementsVerevVirtual for #class {
      fn __virtual_call(#name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        #tool_check
        match #name {
          #(#arms)*
          _ => None,
        }
      }
    }
  )");

TokenStream make_dispatcher(const Ident& class_name,
                            const std::vector<OverriddenVirtualFn>& virtuals) {
  std::vector<TokenStream> arms;
  arms.reserve(virtuals.size());
  for (const OverriddenVirtualFn& virtual_fn : virtuals) {
    arms.push_back(virtual_fn.make_match_arm(class_name));
  }
  return quote(kDispatcher, {{"class", class_name},
                             {"name", local_ident("name")},
                             {"tool_check", util::make_virtual_tool_check()},
                             {"arms", arms}});
}

const Template kMarkerImpl(
    "impl ::quorvel::private::You_forgot_the_attribute__verev_api for #class {}");

const Template kOutput(R"(
    #impl_block
    #(#capability_impls)*
    #marker_impl
    #dispatcher
    #registration
  )");

// The engine classes that are known not to be nodes.
constexpr std::array<std::string_view, 9> kNonNodeClasses{
    "Object",        "MainLoop",  "RefCounted", "Resource",        "ResourceLoader",
    "ResourceSaver", "SceneTree", "Script",     "ScriptExtension",
};

}  // namespace

TokenStream OverriddenVirtualFn::make_match_arm(const Ident& class_name) const {
  return quote(kMatchArm, {{"cfg_attrs", cfg_attrs},
                           {"verev_name", verev_name},
                           {"callback", make_virtual_callback(class_name, signature_info, hook_mode,
                                                              interface_trait)}});
}

bool is_possibly_node_class(const Ident& base_class) {
  std::string name = base_class.to_string();
  for (std::string_view non_node : kNonNodeClasses) {
    if (name == non_node) return false;
  }
  return true;
}

TokenStream make_inactive_class_check(const TokenStream&) { return {}; }

Result<TokenStream> transform_trait_impl(parse::Impl impl) {
  TRY(util::VirtualTraitImpl checked, util::validate_trait_impl_virtual(impl, "verev_api"));
  const Ident& class_name = checked.class_name;
  const parse::Type& trait_ty = checked.trait_type.get();

  std::array<std::vector<TokenStream>, kSpecialMethods.size()> slots;
  std::vector<PluginModifier> modifiers;
  std::vector<OverriddenVirtualFn> virtuals;

  for (const parse::ImplMember& member : impl.members) {
    const parse::Function* method = member.as_function();
    if (!method) continue;
    std::vector<parse::Attribute> cfg_attrs = util::extract_cfg_attrs(method->attributes);

    // A method is named by its identifier without `r#`: `fn r#init` is the trait's `init`.
    std::string_view rust_name = method->name().name();
    if (const SpecialMethodInfo* special = find_special_method(rust_name)) {
      slots[static_cast<size_t>(special->kind)].push_back(
          make_capability_impl(special->kind, cfg_attrs, class_name, trait_ty));
      modifiers.push_back({std::move(cfg_attrs), util::ident(special->modifier)});
      continue;
    }

    std::string verev_name = rust_name == "init_ext" ? "_init" : "_" + std::string(rust_name);
    BeforeHookMode hook_mode =
        rust_name == "ready" ? BeforeHookMode::HookThenMethod : BeforeHookMode::NoHook;
    virtuals.push_back({
        .cfg_attrs = std::move(cfg_attrs),
        .verev_name = std::move(verev_name),
        .signature_info = into_signature_info(util::reduce_to_signature(*method), class_name,
                                              /*has_gd_self=*/false),
        .hook_mode = hook_mode,
        .interface_trait = trait_ty,
    });
  }

  // The engine's `_ready` runs the class's `__before_ready` hook also when the user does not
  // override `ready`. A user `ready` under `#[cfg]` counts as written.
  bool has_ready = false;
  for (const OverriddenVirtualFn& virtual_fn : virtuals) {
    if (virtual_fn.verev_name == "_ready") has_ready = true;
  }
  if (is_possibly_node_class(checked.base_class) && !has_ready) {
    virtuals.push_back({
        .cfg_attrs = {},
        .verev_name = "_ready",
        .signature_info = SignatureInfo::fn_ready(),
        .hook_mode = BeforeHookMode::HookOnly,
        .interface_trait = std::nullopt,
    });
  }

  std::vector<TokenStream> capability_impls;
  for (std::vector<TokenStream>& slot : slots) {
    for (TokenStream& piece : slot) capability_impls.push_back(std::move(piece));
  }
  TokenStream dispatcher = make_dispatcher(class_name, virtuals);
  TokenStream registration = make_registration(class_name, modifiers);
  return quote(kOutput, {{"impl_block", impl},
                         {"capability_impls", capability_impls},
                         {"marker_impl", quote(kMarkerImpl, {{"class", class_name}})},
                         {"dispatcher", dispatcher},
                         {"registration", registration}});
}

}  // namespace quorvel::class_
