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

// The impl's associated types with a value (`type Item = i32;`), in order.
struct AssocBindings {
  std::vector<Ident> names;
  std::vector<parse::Type> types;
};

AssocBindings assoc_bindings(const parse::Impl& impl) {
  AssocBindings b;
  for (const parse::ImplMember& member : impl.members) {
    const parse::TypeAlias* assoc = member.as_type();
    if (!assoc || !assoc->value) continue;
    b.names.push_back(assoc->name);
    b.types.push_back(*assoc->value);
  }
  return b;
}

const Template kDynTraitObject("dyn #trait");
const Template kDynWithBindings("dyn #trait <#(#name = #ty),*>");
const Template kDynWithArgsAndBindings(
    "dyn #before #sep #ident #open #args #comma #(#name = #ty),* >");

// `dyn Trait` naming every associated type of the impl: `dyn Source<Item = f32>`. The
// bindings join the trait's own generic arguments, `dyn Container<u8, Item = i32>`, since
// a path segment takes one argument list.
TokenStream make_dyn_type(const parse::Type& trait, const parse::Impl& impl) {
  AssocBindings b = assoc_bindings(impl);
  if (b.names.empty()) return quote(kDynTraitObject, {{"trait", trait}});
  std::optional<parse::TypePath> path = trait.path();
  if (!path || !path->last().generic_args) {
    return quote(kDynWithBindings, {{"trait", trait}, {"name", b.names}, {"ty", b.types}});
  }
  // `<args>` or `::<args>`: the arguments between the `<` and the last `>`.
  const TokenStream& list = *path->last().generic_args;
  size_t open = list[0].is_punct('<') ? 1 : 3;
  TokenStream args = list.slice(open, list.size() - 1);
  std::optional<Punct> comma;
  if (!args.empty() && !args.back().is_punct(',')) comma = Punct(',');
  TokenStream before;
  for (size_t i = 0; i + 1 < path->segments.size(); ++i) {
    before.extend(path->segments[i].to_tokens());
  }
  const parse::PathSegment& last = path->last();
  return quote(kDynWithArgsAndBindings, {{"before", before},
                                         {"sep", last.separator},
                                         {"ident", last.ident},
                                         {"open", list.slice(0, open)},
                                         {"args", args},
                                         {"comma", comma},
                                         {"name", b.names},
                                         {"ty", b.types}});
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

  TokenStream dyn_ty = make_dyn_type(*impl->trait_ty, *impl);
  TokenStream out = impl->to_tokens();
  out.extend(make_as_dyn_impl(dyn_ty, impl->self_ty));
  out.extend(make_dyn_registration(dyn_ty, impl->self_ty));
  return out;
}

}  // namespace quorvel::class_
