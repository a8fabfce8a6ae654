#include <variant>

#include "fuzz/targets/targets.h"
#include "platform/lex/lexer.h"
#include "platform/parse/item.h"

namespace quorvel::fuzz {

namespace {

// The views the workers read: attribute parts, names, generics, field types as paths.
void read_views(const parse::Item& item) {
  for (const parse::Attribute& a : item.attributes()) {
    (void)a.single_name();
    (void)a.value_group();
    (void)a.eq_value();
  }
  (void)item.name();
  (void)item.span();
  if (const parse::GenericParams* g = item.generics()) (void)g->params();
  (void)item.where_clause();
  if (const parse::Struct* s = item.as_struct()) {
    for (const parse::NamedField& f : s->fields.named) (void)f.ty.path();
    for (const parse::TupleField& f : s->fields.tuple) (void)f.ty.path();
    (void)s->fields.first_field_span();
  }
}

void check_renders_back(const TokenStream& rendered, const TokenStream& parsed,
                        std::string_view what) {
  if (!rendered.same_tokens(parsed, true)) {
    fail(what, parsed.to_string() + "\nrenders as\n" + rendered.to_string());
  }
}

}  // namespace

// Lexed tokens through the declaration parser: as one item (what a macro gets) and as a
// file. An unedited tree renders back to exactly its tokens, spans included; every item
// of a file parses again on its own.
std::string run_parser(std::string_view input) {
  SourceMap spans;
  auto lexed = lex(input, spans);
  if (std::holds_alternative<LexError>(lexed)) return "lex error";
  const TokenStream& tokens = std::get<TokenStream>(lexed);

  std::string outcome;
  Result<parse::Item> item = parse::parse_item(tokens);
  if (item) {
    check_renders_back(item->to_tokens(), tokens, "a parsed item does not render back");
    read_views(*item);
    outcome = "item";
  } else {
    outcome = "item error: " + checked_message(item.error(), spans.size());
  }

  Result<parse::File> file = parse::parse_file(tokens);
  if (!file) return outcome + "; file error: " + checked_message(file.error(), spans.size());
  check_renders_back(file->to_tokens(), tokens, "a parsed file does not render back");
  for (const parse::Item& each : file->items) {
    TokenStream alone = each.to_tokens();
    Result<parse::Item> again = parse::parse_item(alone);
    if (!again) fail("an item of a file does not parse alone", alone.to_string());
    check_renders_back(again->to_tokens(), alone, "an item of a file does not render back");
    read_views(*again);
  }
  return outcome + "; file of " + std::to_string(file->items.size()) + " items";
}

}  // namespace quorvel::fuzz
