#pragma once

// Stateless helpers shared by the workers: impl-block checks, path comparisons, signature
// stripping and tuple types, and the `#[cfg]` attributes that generated code repeats.

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// ---- Signatures ---------------------------------------------------------------------------

// A copy of the declaration without visibility, attributes, trailing `;` and body.
parse::Function reduce_to_signature(const parse::Function& function);

// `tokens` is a signature this system built (`fn name(...) -> T`); parsing it cannot fail
// on such input, so a failure is a Panic.
parse::Function parse_signature(TokenStream tokens);

// `(Ret, P1, ..., Pn)`, always with a comma after `Ret`: no parameter gives `(Ret,)`.
TokenStream make_signature_tuple_type(const TokenStream& return_type,
                                      const std::vector<parse::Type>& param_types);

// ---- Tokens and paths ---------------------------------------------------------------------

// A punctuation token of that character, whatever its spacing.
bool is_punct(const TokenTree& tree, char ch);

// The last segment of the type viewed as a path, whole; absent when it is no path.
std::optional<parse::PathSegment> extract_typename(const parse::Type& type);

// Exactly one token tree, whose text is `name`.
bool path_is_single(const TokenStream& tokens, std::string_view name);

// The text of the last token tree is `name` (`&TestContext` ends with `TestContext`).
bool path_ends_with(const TokenStream& tokens, std::string_view name);

// The type is a path whose last identifier is `name`, generic arguments aside.
bool path_ends_with_complex(const parse::Type& type, std::string_view name);

// ---- Impl blocks --------------------------------------------------------------------------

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

// ---- Generated code -----------------------------------------------------------------------

// `#[cfg(...)]`, or `#[cfg_attr(...)]` whose arguments hold `cfg(`.
bool is_cfg_attr(const parse::Attribute& attr);

// A lazy view of the `#[cfg]`-like attributes of a list, in order. Hand-written rather than
// `std::views::filter`, which clang 14 (the fuzzing compiler) cannot compile with libstdc++ 12.
class CfgAttrs {
 public:
  using Base = std::vector<parse::Attribute>::const_iterator;

  class iterator {
   public:
    using value_type = parse::Attribute;
    using difference_type = std::ptrdiff_t;
    using reference = const parse::Attribute&;
    using pointer = const parse::Attribute*;
    using iterator_category = std::forward_iterator_tag;

    iterator() = default;
    iterator(Base at, Base end) : at_(at), end_(end) { skip(); }
    reference operator*() const { return *at_; }
    pointer operator->() const { return &*at_; }
    iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

   private:
    void skip() {
      while (at_ != end_ && !is_cfg_attr(*at_)) ++at_;
    }
    Base at_{};
    Base end_{};
  };

  explicit CfgAttrs(const std::vector<parse::Attribute>& attributes) : attrs_(&attributes) {}
  iterator begin() const { return iterator(attrs_->begin(), attrs_->end()); }
  iterator end() const { return iterator(attrs_->end(), attrs_->end()); }

 private:
  const std::vector<parse::Attribute>* attrs_;
};

// The `#[cfg]`-like attributes of a user item, in order, as a lazy view of references into
// `attributes`; generated code repeats them in front of every piece made for the item:
//
//   CfgAttrs cfgs = extract_cfg_attrs(method.attributes);
//   std::vector<parse::Attribute> cfg_attrs(cfgs.begin(), cfgs.end());
//   quote("#(#cfg_attrs)* ...", {{"cfg_attrs", cfg_attrs}});
inline CfgAttrs extract_cfg_attrs(const std::vector<parse::Attribute>& attributes) {
  return CfgAttrs(attributes);
}

// The editor tool check of generated virtual dispatch: empty in this system.
TokenStream make_virtual_tool_check();

}  // namespace quorvel::util
