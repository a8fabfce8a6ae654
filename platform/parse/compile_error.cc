#include "platform/parse/compile_error.h"

namespace quorvel::parse {

TokenStream to_compile_error(const SpannedError& error) {
  TokenStream out;
  for (const SpannedError::Entry& e : error.entries()) {
    out.push(Ident::make("compile_error", e.start));
    out.push(Punct('!', Spacing::Alone, e.start));
    out.push(Group(Delimiter::Brace, TokenStream{Literal::string(e.message, e.end)}, e.end));
  }
  return out;
}

}  // namespace quorvel::parse
