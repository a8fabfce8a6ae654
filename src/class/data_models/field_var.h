#pragma once

// `#[var]` and `#[var(get, set = name, hint = H, hint_string = E, usage_flags = [A, B])]` on a
// field of a class: the property's accessors, hint and usage.
//
//   TRY(auto parser, KvParser::parse(field.attributes, "var"));
//   if (parser) {
//     TRY(FieldVar var, FieldVar::new_from_kv(*parser));
//     TRY_VOID(std::move(*parser).finish());   // keys left here are unrecognized
//   }
//
// Each accessor is omitted, generated (`get_<field>` / `set_<field>` with its registration and
// funcs-collection constant) or the user's own method of the given name, which must exist.

#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/util/kv_parser.h"

namespace quorvel::class_ {

struct Field;

// The property hint written in `#[var(...)]`.
class FieldHint {
 public:
  // No `hint` key: the hint comes from the field's type.
  struct Inferred {};
  // `hint = H`
  struct Hint {
    Ident hint;
  };
  // `hint = H, hint_string = E`
  struct HintWithString {
    Ident hint;
    TokenStream hint_string;
  };

  FieldHint() = default;
  FieldHint(Inferred v) : v_(v) {}
  FieldHint(Hint v) : v_(std::move(v)) {}
  FieldHint(HintWithString v) : v_(std::move(v)) {}

  // `Hint` without a hint string, `HintWithString` with one.
  static FieldHint new_(Ident hint, std::optional<TokenStream> hint_string);

  bool is_inferred() const { return std::holds_alternative<Inferred>(v_); }
  const Hint* as_hint() const { return std::get_if<Hint>(&v_); }
  const HintWithString* as_hint_with_string() const { return std::get_if<HintWithString>(&v_); }

 private:
  std::variant<Inferred, Hint, HintWithString> v_;
};

enum class GetSet { Get, Set };

// "get_" or "set_".
std::string_view prefix(GetSet kind);

// The pieces of one accessor that property registration places.
struct GetterSetterImpl {
  Ident function_name;                    // `get_<field>` / `set_<field>`, or the user's name
  TokenStream function_impl;              // the generated `pub fn`; empty for the user's method
  TokenStream export_token;               // the method's registration block, or the existence check
  TokenStream funcs_collection_constant;  // the generated method's constant; empty otherwise

  static GetterSetterImpl from_generated_impl(const Ident& class_name, GetSet kind,
                                              const Field& field);
  static GetterSetterImpl from_custom_impl(const Ident& function_name);
};

// One accessor request: none, generated, or the user's method of that name.
class GetterSetter {
 public:
  struct Omitted {};
  struct Generated {};
  struct Custom {
    Ident name;
  };

  GetterSetter() : v_(Generated{}) {}
  GetterSetter(Omitted v) : v_(v) {}
  GetterSetter(Generated v) : v_(v) {}
  GetterSetter(Custom v) : v_(std::move(v)) {}

  // Takes `key`: absent is omitted, bare is generated, `key = name` is custom.
  static Result<GetterSetter> parse(util::KvParser& parser, std::string_view key);

  bool is_omitted() const { return std::holds_alternative<Omitted>(v_); }
  bool is_generated() const { return std::holds_alternative<Generated>(v_); }
  const Custom* as_custom() const { return std::get_if<Custom>(&v_); }

  // Nothing for an omitted accessor.
  std::optional<GetterSetterImpl> to_impl(const Ident& class_name, GetSet kind,
                                          const Field& field) const;

 private:
  std::variant<Omitted, Generated, Custom> v_;
};

// The property usage.
class UsageFlags {
 public:
  // No `usage_flags` given.
  struct Inferred {};
  // An `#[export]` field without explicit usage; never written by the user.
  struct InferredExport {};
  // `usage_flags = [A, B]`, in written order; possibly empty.
  struct Custom {
    std::vector<Ident> flags;
  };

  UsageFlags() = default;
  UsageFlags(Inferred v) : v_(v) {}
  UsageFlags(InferredExport v) : v_(v) {}
  UsageFlags(Custom v) : v_(std::move(v)) {}

  // True for `Inferred` only.
  bool is_inferred() const { return std::holds_alternative<Inferred>(v_); }
  bool is_inferred_export() const { return std::holds_alternative<InferredExport>(v_); }
  const Custom* as_custom() const { return std::get_if<Custom>(&v_); }

 private:
  std::variant<Inferred, InferredExport, Custom> v_;
};

// The parsed `#[var]` attribute of one field.
struct FieldVar {
  GetterSetter getter;
  GetterSetter setter;
  FieldHint hint;
  UsageFlags usage_flags;
  Span span = Span::call_site();  // the attribute's brackets

  // Generated getter and setter, inferred hint and usage, the call site.
  static FieldVar default_() { return FieldVar{}; }

  // Reads the keys `get`, `set`, `hint`, `hint_string` (only after `hint`) and `usage_flags`;
  // leaves every other key in the parser for its `finish`.
  static Result<FieldVar> new_from_kv(util::KvParser& parser);
};

}  // namespace quorvel::class_
