#pragma once

// A field-less ("C-style") enum read for conversion: the enumerator names and, for each,
// its ordinal expression, the integer value written as tokens. The expressions are never
// evaluated here: they are pasted into generated code, where the compiler computes them.
//
//   enum E { A, B = 10, C }   ->   A: 0    B: 10    C: 10 + 1

#include <optional>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::derive {

// One variant as read; lives only while the enum is read.
struct CStyleEnumerator {
  Ident name;
  std::optional<TokenTree> discriminant;  // the one token tree after `=`

  static Result<CStyleEnumerator> parse_enum_variant(const parse::Variant& variant);
  // The discriminant's span, or the name's when there is none.
  Span discriminant_span() const;
};

class CStyleEnum {
 public:
  static Result<CStyleEnum> parse_enum(const parse::Enum& enum_);
  static Result<CStyleEnum> create_discriminant_mapping(std::vector<CStyleEnumerator> enumerators);

  // Element i of one belongs to element i of the other.
  const std::vector<Ident>& enumerator_names() const { return names_; }
  const std::vector<TokenStream>& enumerator_ord_exprs() const { return ord_exprs_; }

  // `format!("A:{},B:{}", <ord A>, <ord B>)`: the hint string of an integer-backed enum,
  // built when the user's code runs, from the ordinal expressions as written.
  TokenStream to_int_hint() const;
  // `"A,B"`: the hint string of a string-backed enum.
  TokenStream to_string_hint() const;

 private:
  std::vector<Ident> names_;
  std::vector<TokenStream> ord_exprs_;
};

}  // namespace quorvel::derive
