#include <variant>

#include "fuzz/targets/targets.h"
#include "platform/lex/lexer.h"

namespace quorvel::fuzz {

// Raw bytes through the lexer. Tokens must carry spans from the map, and their rendering
// must lex back to the same tokens (the expander and the quasi-quoter rely on both).
std::string run_lexer(std::string_view input) {
  SourceMap spans;
  auto lexed = lex(input, spans);
  if (auto* error = std::get_if<LexError>(&lexed)) {
    if (error->pos.line == 0 || error->pos.col == 0)
      fail("lex error without a position", error->message);
    return "lex error: " + error->message;
  }
  const TokenStream& tokens = std::get<TokenStream>(lexed);
  check_spans(tokens, spans.size(), "lexed tokens");
  std::string text = tokens.to_string();
  Result<TokenStream> again = lex_fragment(text);
  if (!again) fail("rendered tokens do not lex", text + "\n" + again.error().debug());
  if (!again->same_tokens(tokens, false)) {
    fail("rendered tokens lex to other tokens", text + "\n" + again->to_string());
  }
  return tokens.empty() ? "no tokens" : "tokens";
}

}  // namespace quorvel::fuzz
