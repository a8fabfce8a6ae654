// The declaration parser (being built): a stub that rejects everything.
#include "platform/parse/item.h"

namespace quorvel::parse {

Result<std::vector<Attribute>> parse_attributes(const TokenStream& ts) {
  return SpannedError("the declaration parser is not built yet", first_span(ts));
}

Result<Item> parse_item(const TokenStream& ts) {
  return SpannedError("the declaration parser is not built yet", first_span(ts));
}

Result<File> parse_file(const TokenStream& ts) {
  return SpannedError("the declaration parser is not built yet", first_span(ts));
}

}  // namespace quorvel::parse
