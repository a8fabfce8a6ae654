/*
 * Answers questions about parsed Rust items and builds small token pieces for generated code,
 * keeping no state between calls. Names are compared through extract_typename, which yields the
 * last path segment; the impl checks build on it, with validate_impl and
 * validate_trait_impl_virtual both ending in validate_self. Mismatches in an impl block come back
 * as errors that blame the whole block, while a missing trait or an unparsable generated signature
 * throws Panic.
 */
#include "src/util/mod.h"

#include <string>

#include "platform/quote/quote.h"

#include "src/util/error.h"
#include "src/util/ident.h"

namespace quorvel::util {

// ---- Signatures ---------------------------------------------------------------------------

parse::Function reduce_to_signature(const parse::Function& function) {
  parse::Function reduced = function;
  reduced.vis.reset();
  reduced.attributes.clear();
  reduced.semicolon.reset();
  reduced.body.reset();
  return reduced;
}

parse::Function parse_signature(TokenStream tokens) {
  // An empty `{}` completes the signature to a whole function item for parse_item;
  // reduce_to_signature strips it again below. Panic messages therefore show the added braces.
  tokens.push(Group(Delimiter::Brace, {}));
  Result<parse::Item> item = parse::parse_item(tokens);
  if (!item) {
    throw Panic("generated signature does not parse: " + item.error().debug() + " in `" +
                tokens.to_string() + "`");
  }
  const parse::Function* function = item->as_function();
  if (!function) throw Panic("generated signature is no function: `" + tokens.to_string() + "`");
  return reduce_to_signature(*function);
}

TokenStream make_signature_tuple_type(const TokenStream& return_type,
                                      const std::vector<parse::Type>& param_types) {
  // The comma after `#ret` is fixed text outside the repetition. In Rust `(i32,)` is a tuple of
  // one, while `(i32)` would be plain `i32`.
  return quote("(#ret, #(#params),*)", {{"ret", return_type}, {"params", param_types}});
}

// ---- Tokens and paths ---------------------------------------------------------------------

bool is_punct(const TokenTree& tree, char ch) { return tree.is_punct(ch); }

// Returns the segment with its generic arguments, since validate_self must see them to refuse
// them, while the name checks look at the identifier only.
std::optional<parse::PathSegment> extract_typename(const parse::Type& type) {
  std::optional<parse::TypePath> path = type.path();
  if (!path) return std::nullopt;
  return path->last();
}

bool path_is_single(const TokenStream& tokens, std::string_view name) {
  // A qualified path such as `a::b` is several token trees and so never matches.
  return tokens.size() == 1 && tokens[0].to_string() == name;
}

bool path_ends_with(const TokenStream& tokens, std::string_view name) {
  // `Vec<T>` ends in the token `>`, so it does not match `Vec` here; path_ends_with_complex covers
  // that form.
  return !tokens.empty() && tokens.back().to_string() == name;
}

bool path_ends_with_complex(const parse::Type& type, std::string_view name) {
  std::optional<parse::PathSegment> last = extract_typename(type);
  return last && last->ident == name;
}

// ---- Impl blocks --------------------------------------------------------------------------

namespace {

// `expected` only fills the message and is not compared. The reference points into `impl`.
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
  if (last->generic_args) {
    return bail_fn("#[" + a + "] for does currently not support generic arguments", impl);
  }
  return last->ident;
}

Result<Ident> validate_impl(const parse::Impl& impl, std::optional<std::string_view> expected,
                            std::string_view attr) {
  // Without `expected` the trait is not looked at, so inherent impls pass; with it, an inherent
  // impl panics inside is_impl_named.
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
  // A trait type that is no path becomes an empty name, which the next test must catch before it
  // reads `name[0]`.
  std::string name = last ? last->ident.to_string() : std::string();
  if (name.empty() || name[0] != 'I') {
    return bail_fn("#[" + std::string(attr) +
                       "] for trait impls requires a virtual method trait (trait name should "
                       "start with 'I')",
                   impl);
  }
  Ident base_class = util::ident(std::string_view(name).substr(1));
  TRY(Ident class_name, validate_self(impl, attr));
  // The result keeps a reference to the trait type, so `impl` must outlive it.
  return VirtualTraitImpl{std::move(class_name), std::cref(trait), std::move(base_class)};
}

// ---- Generated code -----------------------------------------------------------------------

namespace {

// Whether the compiler's rendering of `tokens` holds the text `cfg(`. The compiler writes
// an identifier directly followed by a parenthesis group without a space (`cfg(test)`),
// where our rendering puts one, so the text is found where it would be: an identifier
// ending in `cfg` before a `(...)` group, or a literal holding `cfg(`. Walks groups with
// an explicit stack, however deep they nest.
bool renders_cfg_call(const TokenStream& tokens) {
  std::vector<const TokenStream*> work{&tokens};
  while (!work.empty()) {
    // Refers to the stream itself and not to the stack slot, so the pop and the later pushes don't
    // invalidate it. Groups are visited after the rest of their parent, which is fine for a yes or
    // no answer.
    const TokenStream& ts = *work.back();
    work.pop_back();
    for (size_t i = 0; i < ts.size(); ++i) {
      const TokenTree& t = ts[i];
      if (const Literal* lit = t.literal()) {
        if (lit->text().find("cfg(") != std::string_view::npos) return true;
      } else if (const Ident* id = t.ident()) {
        std::string_view name = id->name();
        // The length test comes first because `size() - 3` would wrap around for shorter names.
        // `cfg(test)` and `mycfg(x)` match; `cfg[x]` does not.
        if (name.size() >= 3 && name.substr(name.size() - 3) == "cfg" && i + 1 < ts.size() &&
            ts[i + 1].is_group(Delimiter::Parenthesis)) {
          return true;
        }
      } else if (const Group* g = t.group()) {
        work.push_back(&g->stream());
      }
    }
  }
  return false;
}

}  // namespace

// `cfg` counts by name alone, without a look at its arguments. `cfg_attr(unix, cfg(test))` counts
// because of the inner call; `cfg_attr(unix, inline)` does not.
bool is_cfg_attr(const parse::Attribute& attr) {
  const Ident* name = attr.single_name();
  if (!name) return false;
  if (*name == "cfg") return true;
  return *name == "cfg_attr" && renders_cfg_call(attr.value);
}

TokenStream make_virtual_tool_check() { return TokenStream(); }

}  // namespace quorvel::util
