/*
 * Reads a source file and lexes it, writing a message to standard error before returning nullopt
 * when the open or the lexing fails. Token positions go into the caller's SourceMap, which later
 * resolves spans for error reports.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/cli/diagnostics.h"
#include "host/cli/modes.h"
#include "platform/lex/lexer.h"

namespace quorvel::cli {

std::optional<std::string> read_file(const char* file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: error: cannot read file: %s\n", file, std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<TokenStream> read_and_lex(const char* file, SourceMap& spans) {
  auto source = read_file(file);
  if (!source) return std::nullopt;
  auto lexed = lex(*source, spans);
  if (auto* err = std::get_if<LexError>(&lexed)) {
    // A lex error carries its own position, so no span lookup is needed here.
    report(file, err->pos, err->message);
    return std::nullopt;
  }
  return std::get<TokenStream>(std::move(lexed));
}

}  // namespace quorvel::cli
