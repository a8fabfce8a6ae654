/*
 * Reads the trait and class names out of an impl block and checks them for the attribute macros. A
 * missing trait, where one is required, ends the macro call with a Panic, while a wrong trait name
 * or Self type comes back as a failure placed at the impl block. The wider checks look at the
 * trait first and finish with the Self type, so if both are wrong, the trait is what gets
 * reported.
 */
#include "src/util/impl_checks.h"

#include <string>

#include "src/util/error.h"
#include "src/util/ident.h"
#include "src/util/paths.h"

namespace quorvel::util {

namespace {

// The result refers into `impl`; `expected` serves only the Panic's text.
const parse::Type& trait_type(const parse::Impl& impl, std::string_view expected) {
  if (!impl.trait_ty) {
    throw Panic("expected a trait impl block `impl " + std::string(expected) +
                " for ...`, found an inherent impl block");
  }
  return *impl.trait_ty;
}

}  // namespace

bool is_impl_named(const parse::Impl& impl, std::string_view name) {
  std::optional<parse::PathSegment> last = extract_typename(trait_type(impl, name));
  return last && last->ident == name;
}

Result<Ident> validate_self(const parse::Impl& impl, std::string_view attr) {
  std::string a(attr);
  std::optional<parse::PathSegment> last = extract_typename(impl.self_ty);
  if (!last) return bail_fn("#[" + a + "] requires Self type to be a simple path", impl);
  // Callers receive just the identifier, so accepting `Player<T>` would silently lose the `<T>`.
  if (last->generic_args) {
    return bail_fn("#[" + a + "] for does currently not support generic arguments", impl);
  }
  return last->ident;
}

Result<Ident> validate_impl(const parse::Impl& impl, std::optional<std::string_view> expected,
                            std::string_view attr) {
  // Without `expected` the trait is not looked at, so an inherent impl block passes too.
  if (expected && !is_impl_named(impl, *expected)) {
    return bail_fn("#[" + std::string(attr) + "] for trait impls requires trait to be `" +
                       std::string(*expected) + "`",
                   impl);
  }
  return validate_self(impl, attr);
}

Result<VirtualTraitImpl> validate_trait_impl_virtual(const parse::Impl& impl,
                                                     std::string_view attr) {
  const parse::Type& trait = trait_type(impl, "I...");
  std::optional<parse::PathSegment> last = extract_typename(trait);
  std::string name = last ? last->ident.to_string() : std::string();
  // The empty name stands for a trait type that yields no last segment, and is tested before
  // `name[0]` is read.
  if (name.empty() || name[0] != 'I') {
    return bail_fn("#[" + std::string(attr) +
                       "] for trait impls requires a virtual method trait (trait name should "
                       "start with 'I')",
                   impl);
  }
  // A trait called just `I` leaves an empty text here, which is no identifier and so ends in a
  // Panic, not a failure.
  Ident base_class = util::ident(std::string_view(name).substr(1));
  TRY(Ident class_name, validate_self(impl, attr));
  return VirtualTraitImpl{std::move(class_name), std::cref(trait), std::move(base_class)};
}

}  // namespace quorvel::util
