#pragma once

// `#[verev(transparent)]` or `#[verev(via = <type>)]`: how a type converts.

#include <variant>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::util {
class KvParser;
}

namespace quorvel::derive {

// The type named after `via =`, kept as the user's identifier.
class ViaType {
 public:
  enum class Kind { GString, Int };

  static Result<ViaType> parse_ident(Ident ident);

  Kind kind() const { return kind_; }
  bool is_gstring() const { return kind_ == Kind::GString; }
  const Ident& ident() const { return ident_; }
  TokenStream to_tokens() const { return TokenStream{ident_}; }

 private:
  ViaType(Kind kind, Ident ident) : kind_(kind), ident_(std::move(ident)) {}
  Kind kind_;
  Ident ident_;
};

class VerevAttribute {
 public:
  struct Transparent {
    Span span;
  };
  struct Via {
    ViaType via_type;
    Span span;
  };

  // The item is the place of the missing-attribute error.
  static Result<VerevAttribute> parse_attribute(const parse::Item& item);
  static Result<VerevAttribute> parse(util::KvParser& parser);

  const Transparent* transparent() const { return std::get_if<Transparent>(&v_); }
  const Via* via() const { return std::get_if<Via>(&v_); }
  // The attribute's bracket group: the place of errors about the attribute as a whole.
  Span span() const;

 private:
  explicit VerevAttribute(std::variant<Transparent, Via> v) : v_(std::move(v)) {}
  std::variant<Transparent, Via> v_;
};

}  // namespace quorvel::derive
