// #[verev_dyn] on `impl Trait for Class`: keeps the impl and adds the `AsDyn` impl and the
// `DynTraitImpl` registration by which the runtime views the class as `dyn Trait`.
#include "src/class/verev_dyn.h"

#include <optional>
#include <vector>

#include "platform/quote/quote.h"
#include "src/util/error.h"
#include "src/util/registration.h"

namespace quorvel::class_ {

namespace {

using util::bail_fn;

const Template kAssocBindings("#(#name = #ty),*");

// `Name = Type, ...` from the impl's associated types with a value, in order; empty without
// any. A trait object type names every associated type.
TokenStream make_assoc_bindings(const parse::Impl& impl) {
  std::vector<Ident> names;
  std::vector<parse::Type> types;
  for (const parse::ImplMember& member : impl.members) {
    const parse::TypeAlias* assoc = member.as_type();
    if (!assoc || !assoc->value) continue;
    names.push_back(assoc->name);
    types.push_back(*assoc->value);
  }
  if (names.empty()) return {};
  return quote(kAssocBindings, {{"name", names}, {"ty", types}});
}

const Template kTraitObject("dyn #trait");
const Template kTraitObjectWithBindings("dyn #trait <#bindings>");
const Template kTraitObjectJoined("dyn #open #comma #bindings >");

// `dyn Trait<Name = Type, ...>`. The bindings join the trait's own generic arguments
// (`dyn Container<u8, Item = i32>`): a second angle-bracket list after them is no type.
TokenStream make_trait_object(const parse::Type& trait, TokenStream bindings) {
  if (bindings.empty()) return quote(kTraitObject, {{"trait", trait}});
  std::optional<parse::TypePath> path = trait.path();
  const std::optional<TokenStream>& args = path ? path->last().generic_args : std::nullopt;
  if (!args || args->empty() || !args->back().is_punct('>')) {
    return quote(kTraitObjectWithBindings, {{"trait", trait}, {"bindings", bindings}});
  }
  // The generic arguments end the path (inside the invisible group of a macro fragment
  // too): all but their `>`, then the bindings.
  TokenStream tokens = path->to_tokens();
  TokenStream open = tokens.slice(0, tokens.size() - 1);
  TokenStream comma;
  if (!open.back().is_punct('<') && !open.back().is_punct(',')) comma.push(Punct(','));
  return quote(kTraitObjectJoined, {{"open", open}, {"comma", comma}, {"bindings", bindings}});
}

const Template kAsDynImpl(R"(
    impl ::quorvel::obj::AsDyn<#dyn> for #class {
      fn dyn_upcast(&self) -> &(#dyn + 'static) { self }
      fn dyn_upcast_mut(&mut self) -> &mut (#dyn + 'static) { self }
    }
  )");

TokenStream make_as_dyn_impl(const TokenStream& dyn_ty, const parse::Type& class_ty) {
  return quote(kAsDynImpl, {{"dyn", dyn_ty}, {"class", class_ty}});
}

const Template kDynTraitImplNew("::quorvel::private::DynTraitImpl::new::<#class, #dyn>()");

TokenStream make_dyn_registration(const TokenStream& dyn_ty, const parse::Type& class_ty) {
  return util::make_plugin_registration(
      class_ty, "DynTraitImpl", quote(kDynTraitImplNew, {{"dyn", dyn_ty}, {"class", class_ty}}));
}

}  // namespace

Result<TokenStream> attribute_verev_dyn(parse::Item item) {
  const parse::Impl* impl = item.as_impl();
  if (!impl) return bail_fn("#[verev_dyn] can only be applied on impl blocks", item);
  if (impl->generics) {
    return bail_fn("#[verev_dyn] does not support lifetimes or generic parameters", *impl);
  }
  if (!impl->trait_ty) {
    return bail_fn("#[verev_dyn] requires a trait; it cannot be applied to inherent impl blocks",
                   *impl);
  }

  TokenStream dyn_ty = make_trait_object(*impl->trait_ty, make_assoc_bindings(*impl));
  TokenStream out = impl->to_tokens();
  out.extend(make_as_dyn_impl(dyn_ty, impl->self_ty));
  out.extend(make_dyn_registration(dyn_ty, impl->self_ty));
  return out;
}

}  // namespace quorvel::class_
