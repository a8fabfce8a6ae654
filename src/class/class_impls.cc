/*
 * Builds the token streams of the class impls by filling quote templates from the parsed fields.
 * Each builder works from its arguments alone, so the builders can be called in any order. The
 * generated code does depend on itself, though: the on-ready block in the user-class impl calls
 * `to_gd` from the base-field impl. Names that the generated code binds for itself are made with
 * local spans, which keeps them apart from the user's names.
 */
#include "src/class/class_impls.h"

#include <optional>
#include <utility>

#include "platform/quote/quote.h"
#include "src/class/data_models/func.h"
#include "src/util/local_span.h"
#include "src/util/registration.h"

namespace quorvel::class_ {

using util::local_ident;
using util::local_span_at;

namespace {

// ---- Constructor --------------------------------------------------------------------------

// The parameter `base` is a generated local: `#[init(val = base())]` calls the user's `base`.
const Template kVerevInitImpl(R"(
  impl ::quorvel::obj::cap::VerevDefault for #class {
    fn __verev_user_init(#base: ::quorvel::obj::Base<<#class as ::quorvel::obj::VerevClass>::Base>) -> Self {
      Self {
        #(#names: #values,)*
        #base_init
      }
    }
  }
)");
// At the field's span, so that a type without a default shows at the field.
const Template kDefaultValue("::std::default::Default::default()");
// At the base field's type, the name aside.
const Template kBaseInit("#name: #base,");

// ---- Base field ---------------------------------------------------------------------------

const Template kBaseFieldImpl(R"(
  impl ::quorvel::obj::WithBaseField for #class {
    fn to_gd(&self) -> ::quorvel::obj::Gd<#class> {
      let #base = <#class as ::quorvel::obj::WithBaseField>::base_field(self);
      #base.to_gd().cast()
    }
    fn base_field(&self) -> &::quorvel::obj::Base<<#class as ::quorvel::obj::VerevClass>::Base> {
      &self.#name
    }
  }
)");

// ---- User class ---------------------------------------------------------------------------

const Template kAutoRegisterRpcs(
    "::quorvel::register::private::auto_register_rpcs::<#class>(self);");
// Relies on the class's `WithBaseField` impl, which exists only with a base field.
const Template kOnReadyBlock(R"(
  {
    let #base = <Self as quorvel::obj::WithBaseField>::to_gd(self).upcast();
    #(::quorvel::private::auto_init(&mut self.#names, &#base);)*
  }
)");
// `#params` and `#extra_condition` are always empty here; the comma after `&str` stays.
const Template kDefaultVirtualCall(R"(
  fn __default_virtual_call(#name: &str, #params) -> ::quorvel::sys::GDExtensionClassCallVirtual {
    use ::quorvel::obj::UserClass as _;
    #tool_check
    if #name == "_ready" #extra_condition { #callback } else { None }
  }
)");
// `#rpcs` stands before `#onready`, so remote-call registration runs before any on-ready field is
// filled. Without on-ready fields `#onready` and `#default_virtual` expand to nothing and the hook
// only registers.
const Template kUserClassImpl(R"(
  impl ::quorvel::obj::UserClass for #class {
    fn __config() -> ::quorvel::private::ClassConfig {
      ::quorvel::private::ClassConfig { is_tool: #is_tool, }
    }
    fn __before_ready(&mut self) {
      #rpcs
      #onready
    }
    #default_virtual
  }
)");

}  // namespace

// `names` and `values` are parallel lists that the template joins by index, so each pass must push
// to both. With `hp` initialised to 5 and `tag` without a value, the output is `hp: 5, tag:
// ::std::default::Default::default(),`. The base field must not be among `all_fields`, as the
// struct literal would then name it twice.
TokenStream make_verev_init_impl(const Ident& class_name, const Fields& fields) {
  std::vector<Ident> names;
  std::vector<TokenStream> values;
  for (const Field& field : fields.all_fields) {
    names.push_back(field.name);
    values.push_back(field.default_val ? field.default_val->default_val
                                       : quote_spanned(field.span, kDefaultValue));
  }
  // Stays empty without a base field; the constructor still declares its `base` parameter, so its
  // signature is the same either way.
  TokenStream base_init;
  if (fields.base_field) {
    const Span at = fields.base_field->ty.span();
    // This `base` has to resolve to the parameter declared through `local_ident("base")` below.
    // Both need the same text and a local span; renaming one alone leaves the initialiser with an
    // unknown variable.
    base_init = quote_spanned(
        at, kBaseInit,
        {{"name", fields.base_field->name}, {"base", Ident::make("base", local_span_at(at))}});
  }
  return quote(kVerevInitImpl, {{"class", class_name},
                                {"base", local_ident("base")},
                                {"names", names},
                                {"values", values},
                                {"base_init", base_init}});
}

// The generated `to_gd` reaches `base_field` through the qualified trait path, so an inherent
// method of the same name on the user's class cannot be picked instead.
TokenStream make_base_field_impl(const Ident& class_name, const Field& base_field) {
  const Span at = base_field.ty.span();
  return quote_spanned(at, kBaseFieldImpl,
                       {{"class", class_name},
                        {"base", Ident::make("base", local_span_at(at))},
                        {"name", base_field.name}});
}

// The list of on-ready names decides everything optional here: the init block, the default
// dispatch and the returned flag. With fields `a` (on-ready), `b` and `c` (on-ready), the list is
// `a, c`, which gives two `auto_init` calls in that order and a true flag.
UserClassImpl make_user_class_impl(const Ident& class_name, bool is_tool,
                                   const std::vector<Field>& all_fields) {
  std::vector<Ident> onready;
  for (const Field& field : all_fields) {
    if (field.is_onready) onready.push_back(field.name);
  }

  TokenStream onready_block;
  TokenStream default_virtual;
  if (!onready.empty()) {
    // The generated block fetches the engine handle once, before the `auto_init` calls, since each
    // of those borrows a field of `self` mutably.
    onready_block = quote(kOnReadyBlock, {{"base", local_ident("base")}, {"names", onready}});
    // Hook-only mode: this default dispatch leads to `__before_ready` and involves no `ready`
    // written by the user.
    TokenStream callback = make_virtual_callback(class_name, SignatureInfo::fn_ready(),
                                                 BeforeHookMode::HookOnly, std::nullopt);
    default_virtual = quote(kDefaultVirtualCall, {{"name", local_ident("name")},
                                                  {"params", TokenStream()},
                                                  {"tool_check", util::make_virtual_tool_check()},
                                                  {"extra_condition", TokenStream()},
                                                  {"callback", std::move(callback)}});
  }

  UserClassImpl out;
  // Taken from the same test that guards the tokens above, so the flag and the emitted function
  // cannot disagree.
  out.has_default_virtual = !onready.empty();
  out.tokens = quote(kUserClassImpl, {{"class", class_name},
                                      {"is_tool", is_tool},
                                      {"rpcs", quote(kAutoRegisterRpcs, {{"class", class_name}})},
                                      {"onready", onready_block},
                                      {"default_virtual", default_virtual}});
  return out;
}

}  // namespace quorvel::class_
