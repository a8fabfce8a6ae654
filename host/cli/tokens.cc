// --tokens: the token trees of a file, one line each, with the line and column of each:
//   LINE:COL ident TEXT | punct CHAR joint|alone | literal TEXT | open D | close D
#include <cstdio>
#include <string>
#include <variant>

#include "host/cli/diagnostics.h"
#include "host/cli/modes.h"
#include "platform/lex/lexer.h"
#include "platform/tokens/walk.h"

namespace quorvel::cli {

namespace {

void print_pos(std::string& out, SourcePos p) {
  out += std::to_string(p.line);
  out += ':';
  out += std::to_string(p.col);
  out += ' ';
}

std::string dump(const TokenStream& root, const SourceMap& spans) {
  std::string out;
  auto enter = [&](const TokenTree& t) {
    print_pos(out, spans.pos(t.is_group() ? t.group()->span_open() : t.span()));
    if (const Group* g = t.group()) {
      out += "open ";
      out += delimiter_open(g->delimiter());
      out += '\n';
    } else if (const Punct* p = t.punct()) {
      out += "punct ";
      out += p->ch();
      out += p->is_joint() ? " joint\n" : " alone\n";
    } else if (const Ident* i = t.ident()) {
      out += "ident ";
      out += i->to_string();
      out += '\n';
    } else {
      out += "literal ";
      out += t.literal()->text();
      out += '\n';
    }
  };
  auto leave = [&](const Group* g) {
    if (!g) return;
    print_pos(out, spans.pos(g->span_close()));
    out += "close ";
    out += delimiter_close(g->delimiter());
    out += '\n';
  };
  walk_trees(root, enter, leave);
  return out;
}

}  // namespace

int run_tokens(const char* file) {
  SourceMap spans;
  auto tokens = read_and_lex(file, spans);
  if (!tokens) return 2;
  std::string out = dump(*tokens, spans);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace quorvel::cli
