#include "platform/lex/lexer.h"

namespace quorvel {

std::variant<TokenStream, LexError> lex(std::string_view, SourceMap&) {
  return LexError{"lexer not built yet", {1, 1}};
}

Result<TokenStream> lex_fragment(std::string_view, Span span) {
  return SpannedError("lexer not built yet", span);
}

}  // namespace quorvel
