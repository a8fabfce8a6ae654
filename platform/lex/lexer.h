#pragma once

// The Rust lexer (edition 2021): source text to token trees, as the compiler hands them to
// a procedural macro. Lifetimes become a joint `'` and an identifier; doc comments become
// `#[doc = "..."]` / `#![doc = "..."]`; CRLF becomes LF; identifiers are NFC-normalized.
// A byte order mark and a shebang line are skipped. Bad input stops at the first error,
// with the compiler's message and the position the compiler shows it at. Groups are
// built with an explicit stack, so nesting depth costs no native stack; time is linear.

#include <string>
#include <string_view>
#include <variant>

#include "platform/lex/source_map.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel {

struct LexError {
  std::string message;
  SourcePos pos;
};

// Lexes a whole file. Every token's span is added to `spans` with its position.
std::variant<TokenStream, LexError> lex(std::string_view source, SourceMap& spans);

// Lexes a fragment of text (a template, a signature built by a generator, a token's text):
// every token gets `span`. A lex error becomes a SpannedError at `span`. The text is taken
// as it stands: a token's text went through the file's CRLF normalization once already,
// so a literal with a line continuation over CR CR LF keeps its CR LF.
Result<TokenStream> lex_fragment(std::string_view text, Span span = Span::call_site());

}  // namespace quorvel
