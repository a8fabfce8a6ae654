// --check-parse: parses every item of a file (into modules, impl blocks and traits) with
// the declaration parser, renders the file back from the parsed items and compares the
// result with the lexed tokens, spans included. Reports the first difference.
#include <cstdio>
#include <string>
#include <variant>

#include "host/cli/modes.h"
#include "platform/lex/lexer.h"
#include "platform/parse/item.h"
#include "platform/tokens/compare.h"

namespace quorvel::cli {

namespace {

int report(const char* file, SourcePos pos, const std::string& message) {
  std::fprintf(stderr, "%s:%u:%u: error: %s\n", file, pos.line, pos.col, message.c_str());
  return 1;
}

}  // namespace

int run_check_parse(const char* file) {
  auto source = read_file(file);
  if (!source) return 2;
  SourceMap spans;
  auto lexed = lex(*source, spans);
  // A file that does not lex ends with status 2, as in the other modes.
  if (auto* err = std::get_if<LexError>(&lexed)) {
    report(file, err->pos, err->message);
    return 2;
  }
  const TokenStream& tokens = std::get<TokenStream>(lexed);

  auto parsed = parse::parse_file(tokens);
  if (!parsed) {
    const SpannedError& e = parsed.error();
    return report(file, spans.pos(e.span()), e.entries().front().message);
  }
  TokenStream rendered = parsed->to_tokens();
  if (auto d = first_difference(tokens, rendered, /*with_spans=*/true)) {
    Span at = d->expected_span.is_call_site() ? d->actual_span : d->expected_span;
    return report(file, spans.pos(at),
                  "the parsed items render back differently: expected " + d->expected +
                      ", rendered " + d->actual);
  }
  return 0;
}

}  // namespace quorvel::cli
