// #[derive(VerevClass)]: the checks of the struct, then the generated items in a fixed order.
// Once the fields are read nothing can fail: the field problems collected there stand as
// compile errors beside the complete output.
#include "src/class/derive_verev_class.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/parse/compile_error.h"
#include "platform/quote/quote.h"
#include "src/class/class_impls.h"
#include "src/class/data_models/class_attributes.h"
#include "src/class/data_models/fields.h"
#include "src/class/data_models/property.h"
#include "src/util/error.h"
#include "src/util/funcs_collection.h"
#include "src/util/ident.h"
#include "src/util/local_span.h"
#include "src/util/registration.h"

namespace quorvel::class_ {

using util::bail_fn;

namespace {

const Template kExistenceCheck("#[allow(path_statements)] Self::#name;");

const Template kClassImpl(R"(
  impl ::quorvel::obj::VerevClass for #class {
    type Base = ::quorvel::classes::#base;
    fn class_name() -> ::quorvel::meta::ClassName {
      use ::quorvel::meta::ClassName;
      static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
      let #name: &'static ClassName = CLASS_NAME.get_or_init(|| #init);
      *#name
    }
  }
)");
const Template kAsciiClassName("ClassName::alloc_next_ascii(#text)");
const Template kUnicodeClassName("ClassName::alloc_next_unicode(#text)");

const Template kBoundsImpl(R"(
  unsafe impl ::quorvel::obj::Bounds for #class {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
  }
)");

// Declared empty; the property impls and the impl blocks add their constants to it.
const Template kFuncsCollectionStruct(R"(
  #[doc(hidden)]
  #[allow(non_camel_case_types)]
  pub struct #funcs {}
)");

// Compiles only when the user wrote a constructor (`init` in an interface impl block).
const Template kConstructorCheck(R"(
  #[allow(non_snake_case)]
  fn #check() {
    fn __type_check<T: ::quorvel::obj::cap::VerevDefault>() {}
    __type_check::<#class>();
  }
)");

// `#args` is always empty here.
const Template kStructNew("::quorvel::private::Struct::new::<#class>(#args) #(#modifiers)*");
const Template kWithEditorPlugin(".with_editor_plugin()");
const Template kWithInternal(".with_internal()");
const Template kWithGenerated(".with_generated::<#class>()");
const Template kWithInstantiable(".with_instantiable()");
const Template kWithDefaultGetVirtualFn(".with_default_get_virtual_fn::<#class>()");
const Template kWithTool(".with_tool()");

const Template kInherits("::quorvel::private::class_macros::#inherits!(#class);");

bool is_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The expression that allocates the engine class name, once per program run.
TokenStream make_class_name_init(std::string_view name) {
  if (is_ascii(name)) return quote(kAsciiClassName, {{"text", util::c_str(name)}});
  return quote(kUnicodeClassName, {{"text", name}});
}

}  // namespace

TokenStream make_existence_check(const Ident& name) {
  return quote(kExistenceCheck, {{"name", name}});
}

Result<TokenStream> derive_verev_class(parse::Item item) {
  const parse::Struct* s = item.as_struct();
  if (!s) {
    const Ident* name = item.name();
    return bail_fn("#[derive(VerevClass)] is only allowed on structs",
                   name ? name->span() : Span::call_site());
  }
  if (s->generics) {
    return bail_fn("#[derive(VerevClass)] does not support lifetimes or generic parameters",
                   *s->generics);
  }
  TRY(std::vector<parse::NamedField> named, named_fields(*s));
  TRY(ClassAttributes attrs, parse_struct_attributes(*s));
  TRY(Fields fields, parse_fields(std::move(named), attrs.init_mode));

  const Ident& class_name = s->name;
  const Ident& base = attrs.base_class;
  // Only the engine name follows `rename`; every generated identifier is the struct's.
  const std::string engine_name(attrs.rename ? attrs.rename->name() : class_name.name());

  UserClassImpl user_class = make_user_class_impl(class_name, attrs.is_tool, fields.all_fields);

  std::vector<TokenStream> modifiers;
  if (attrs.is_editor_plugin()) modifiers.push_back(quote(kWithEditorPlugin));
  if (attrs.is_internal) modifiers.push_back(quote(kWithInternal));
  if (attrs.init_mode == InitMode::Generated) {
    modifiers.push_back(quote(kWithGenerated, {{"class", class_name}}));
  }
  if (attrs.init_mode != InitMode::Disabled) modifiers.push_back(quote(kWithInstantiable));
  if (user_class.has_default_virtual) {
    modifiers.push_back(quote(kWithDefaultGetVirtualFn, {{"class", class_name}}));
  }
  if (attrs.is_tool) modifiers.push_back(quote(kWithTool));

  TokenStream out;
  out.extend(quote(kClassImpl, {{"class", class_name},
                                {"base", base},
                                {"name", util::local_ident("name")},
                                {"init", make_class_name_init(engine_name)}}));
  out.extend(quote(kBoundsImpl, {{"class", class_name}}));
  out.extend(
      quote(kFuncsCollectionStruct, {{"funcs", util::format_funcs_collection_struct(class_name)}}));
  if (attrs.init_mode == InitMode::Generated) {
    out.extend(make_verev_init_impl(class_name, fields));
  }
  if (fields.base_field) out.extend(make_base_field_impl(class_name, *fields.base_field));
  out.extend(make_property_impl(class_name, fields.all_fields));
  out.extend(std::move(user_class.tokens));
  if (attrs.init_mode == InitMode::UserProvided) {
    Ident check = format_ident(class_name.span(), "class_{}_must_have_an_init_method", class_name);
    out.extend(quote(kConstructorCheck, {{"check", check}, {"class", class_name}}));
  }
  for (const TokenStream& statement : attrs.deprecations) out.extend(statement);
  for (const TokenStream& statement : fields.deprecations) out.extend(statement);
  for (const SpannedError& error : fields.errors) out.extend(parse::to_compile_error(error));
  out.extend(util::make_plugin_registration(
      class_name, "Struct",
      quote(kStructNew,
            {{"class", class_name}, {"args", TokenStream()}, {"modifiers", modifiers}})));
  Ident inherits = format_ident(base.span(), "unsafe_inherits_transitive_{}", base);
  out.extend(quote(kInherits, {{"inherits", inherits}, {"class", class_name}}));
  return out;
}

}  // namespace quorvel::class_
