#pragma once

// Checks of the impl block an attribute sits on: the trait it implements and the class it
// is for.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// The trait's last identifier is `name`. The impl must be a trait impl: an inherent impl
// block ends the macro call (Panic).
bool is_impl_named(const parse::Impl& impl, std::string_view name);

// The class identifier: the Self type's last segment, which must carry no generic
// arguments. `attr` names the attribute in the messages ("verev_api").
Result<Ident> validate_self(const parse::Impl& impl, std::string_view attr);

// `validate_self`, after checking the trait's name against `expected` when given.
Result<Ident> validate_impl(const parse::Impl& impl, std::optional<std::string_view> expected,
                            std::string_view attr);

struct VirtualTraitImpl {
  Ident class_name;
  std::reference_wrapper<const parse::Type> trait_type;  // into the impl block
  Ident base_class;                                      // `INode` gives `Node`
};

// An engine interface impl block: the trait's last identifier starts with `I` and names
// the base class without it. The impl must be a trait impl.
Result<VirtualTraitImpl> validate_trait_impl_virtual(const parse::Impl& impl,
                                                     std::string_view attr);

}  // namespace quorvel::util
