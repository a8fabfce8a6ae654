/*
 * Works on signatures both ways: strips parsed functions down, parses generated ones, and quotes
 * the tuple type.
 */
#include "src/util/signatures.h"

#include "platform/quote/quote.h"
#include "platform/tokens/result.h"

namespace quorvel::util {

parse::Function reduce_to_signature(const parse::Function& function) {
  parse::Function reduced = function;
  reduced.vis.reset();
  reduced.attributes.clear();
  reduced.semicolon.reset();
  reduced.body.reset();
  return reduced;
}

parse::Function parse_signature(TokenStream tokens) {
  // The empty body makes the signature a complete function item for parse_item;
  // reduce_to_signature removes it again below.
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

// The comma after `#ret` stands outside the repetition because Rust reads `(R)` as plain `R`,
// while `(R,)` is a one-element tuple.
const Template kSignatureTupleType("(#ret, #(#params),*)");

TokenStream make_signature_tuple_type(const TokenStream& return_type,
                                      const std::vector<parse::Type>& param_types) {
  return quote(kSignatureTupleType, {{"ret", return_type}, {"params", param_types}});
}

}  // namespace quorvel::util
