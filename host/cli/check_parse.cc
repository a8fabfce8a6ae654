// --check-parse: parses every item of a file (into modules, impl blocks and traits) with
// the declaration parser, renders the file back from the parsed items and compares the
// result with the lexed tokens, spans included. Reports the first difference.
#include <cstdio>
#include <string>
#include <variant>

#include "host/cli/diagnostics.h"
#include "host/cli/modes.h"
#include "platform/lex/lexer.h"
#include "platform/parse/item.h"
#include "platform/tokens/compare.h"

namespace quorvel::cli {

int run_check_parse(const char* file) {
  SourceMap spans;
  auto lexed = read_and_lex(file, spans);
  if (!lexed) return 2;  // as in the other modes
  const TokenStream& tokens = *lexed;

  auto parsed = parse::parse_file(tokens);
  if (!parsed) {
    const SpannedError& e = parsed.error();
    report(file, spans.pos(e.span()), e.entries().front().message);
    return 1;
  }
  TokenStream rendered = parsed->to_tokens();
  if (auto d = first_difference(tokens, rendered, /*with_spans=*/true)) {
    Span at = d->expected_span.is_call_site() ? d->actual_span : d->expected_span;
    report(file, spans.pos(at),
           "the parsed items render back differently: expected " + d->expected + ", rendered " +
               d->actual);
    return 1;
  }
  return 0;
}

}  // namespace quorvel::cli
