#include "src/class/data_models/property.h"

#include <string>
#include <utility>

#include "platform/quote/quote.h"
#include "src/util/funcs_collection.h"

namespace quorvel::class_ {

namespace {

const Template kUsageNone("::quorvel::global::PropertyUsageFlags::NONE");
const Template kUsageDefault("::quorvel::global::PropertyUsageFlags::DEFAULT");
const Template kUsageCustom("#(::quorvel::global::PropertyUsageFlags::#flags)|*");
const Template kHintWithString(R"(
  ::quorvel::meta::PropertyHintInfo {
    hint: ::quorvel::global::PropertyHint::#hint,
    hint_string: ::quorvel::builtin::GString::from(#hint_string),
  }
)");
const Template kHint(R"(
  ::quorvel::meta::PropertyHintInfo {
    hint: ::quorvel::global::PropertyHint::#hint,
    hint_string: #hint_string,
  }
)");
const Template kExportHintString("#export_hint.hint_string");
const Template kEmptyHintString("::quorvel::builtin::GString::new()");
const Template kExportTypeHint("<#ty as ::quorvel::register::property::Export>::export_hint()");
const Template kVarTypeHint("<#ty as ::quorvel::register::property::Var>::var_hint()");
const Template kNoAccessor(R"("")");
const Template kAccessorPath("#funcs::#constant");
const Template kRegistration(R"(
  ::quorvel::register::private::#register_fn::<#class, #ty>(
    #name, #getter, #setter, #hint, #usage,
  );
)");
const Template kPropertyImpl(R"(
  impl #class {
    #(#getter_setter_impls)*
  }

  impl #funcs {
    #(#func_name_consts)*
  }

  impl ::quorvel::obj::cap::ImplementsVerevExports for #class {
    fn __register_exports() {
      #({ #export_tokens })*
    }
  }
)");

// `::quorvel::global::PropertyUsageFlags::NONE`, `::DEFAULT`, or the written flags joined by
// `|`. An empty list is no flag at all, so it is `NONE` too.
TokenStream make_usage_expr(const UsageFlags& usage) {
  if (usage.is_inferred()) return quote(kUsageNone);
  if (usage.is_inferred_export()) return quote(kUsageDefault);
  const std::vector<Ident>& flags = usage.as_custom()->flags;
  if (flags.empty()) return quote(kUsageNone);
  return quote(kUsageCustom, {{"flags", flags}});
}

TokenStream make_hint_expr(const FieldHint& hint, const std::optional<TokenStream>& export_hint,
                           bool is_export, const parse::Type& ty) {
  if (const auto* h = hint.as_hint_with_string()) {
    return quote(kHintWithString, {{"hint", h->hint}, {"hint_string", h->hint_string}});
  }
  if (const auto* h = hint.as_hint()) {
    TokenStream hint_string = export_hint
                                  ? quote(kExportHintString, {{"export_hint", *export_hint}})
                                  : quote(kEmptyHintString);
    return quote(kHint, {{"hint", h->hint}, {"hint_string", hint_string}});
  }
  if (export_hint) return *export_hint;
  if (is_export) {
    return quote(kExportTypeHint, {{"ty", ty}});
  }
  return quote(kVarTypeHint, {{"ty", ty}});
}

}  // namespace

TokenStream make_getter_setter(std::optional<GetterSetterImpl> accessor,
                               std::vector<TokenStream>& getter_setter_impls,
                               std::vector<TokenStream>& func_name_consts,
                               std::vector<TokenStream>& export_tokens, const Ident& class_name) {
  if (!accessor) return quote(kNoAccessor);
  getter_setter_impls.push_back(std::move(accessor->function_impl));
  func_name_consts.push_back(std::move(accessor->funcs_collection_constant));
  export_tokens.push_back(std::move(accessor->export_token));
  // A user-named accessor's constant comes from the `#[verev_api]` block that registers it.
  return quote(
      kAccessorPath,
      {{"funcs", util::format_funcs_collection_struct(class_name)},
       {"constant", util::format_funcs_collection_constant(class_name, accessor->function_name)}});
}

TokenStream make_property_impl(const Ident& class_name, const std::vector<Field>& fields) {
  std::vector<TokenStream> getter_setter_impls;
  std::vector<TokenStream> func_name_consts;
  std::vector<TokenStream> export_tokens;

  for (const Field& field : fields) {
    // An `#[export]` without `#[var]` gets both accessors generated.
    FieldVar var;
    if (field.var) {
      var = *field.var;
    } else if (field.export_) {
      var.usage_flags = UsageFlags::InferredExport{};
    } else {
      continue;
    }

    // The engine knows the property by the field's name; `r#type` is the property `type`,
    // like its accessors `get_type` and `set_type`.
    std::string field_name(field.name.name());
    Ident register_fn = Ident::make("register_var");
    std::optional<TokenStream> export_hint;
    if (field.export_) {
      if (var.usage_flags.is_inferred()) var.usage_flags = UsageFlags::InferredExport{};
      export_hint = field.export_->to_export_hint();
      register_fn = Ident::make("register_export");
    }
    TokenStream usage = make_usage_expr(var.usage_flags);
    TokenStream hint = make_hint_expr(var.hint, export_hint, field.export_.has_value(), field.ty);

    TokenStream getter =
        make_getter_setter(var.getter.to_impl(class_name, GetSet::Get, field), getter_setter_impls,
                           func_name_consts, export_tokens, class_name);
    TokenStream setter =
        make_getter_setter(var.setter.to_impl(class_name, GetSet::Set, field), getter_setter_impls,
                           func_name_consts, export_tokens, class_name);

    export_tokens.push_back(quote(kRegistration, {{"register_fn", register_fn},
                                                  {"class", class_name},
                                                  {"ty", field.ty},
                                                  {"name", field_name},
                                                  {"getter", getter},
                                                  {"setter", setter},
                                                  {"hint", hint},
                                                  {"usage", usage}}));
  }

  return quote(kPropertyImpl, {{"class", class_name},
                               {"getter_setter_impls", getter_setter_impls},
                               {"funcs", util::format_funcs_collection_struct(class_name)},
                               {"func_name_consts", func_name_consts},
                               {"export_tokens", export_tokens}});
}

}  // namespace quorvel::class_
