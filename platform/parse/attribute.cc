#include "platform/parse/attribute.h"

namespace quorvel::parse {

const Ident& keyword_ident(std::string_view text) {
  // Built once, on the first call, and kept for the whole run, so the returned reference stays
  // valid; a text outside this list throws.
  static const Ident kKeywords[] = {
      Ident::make("_"),     Ident::make("fn"),     Ident::make("struct"), Ident::make("enum"),
      Ident::make("union"), Ident::make("self"),   Ident::make("const"),  Ident::make("static"),
      Ident::make("type"),  Ident::make("impl"),   Ident::make("trait"),  Ident::make("mod"),
      Ident::make("use"),   Ident::make("extern"), Ident::make("crate"),  Ident::make("where"),
  };
  for (const Ident& k : kKeywords) {
    if (k.name() == text) return k;
  }
  throw Panic("no keyword identifier `" + std::string(text) + "`");
}

Span first_span(const TokenStream& ts) {
  return ts.empty() ? Span::call_site() : ts.front().span();
}

const Ident* Attribute::single_name() const {
  const TokenStream* p = &path;
  while (p->size() == 1 && p->front().is_group(Delimiter::None)) p = &p->front().group()->stream();
  if (p->size() != 1) return nullptr;
  return p->front().ident();
}

bool Attribute::is(std::string_view name) const {
  const Ident* id = single_name();
  return id && *id == name;
}

const Group* Attribute::value_group() const {
  if (value.size() != 1) return nullptr;
  return value.front().group();
}

std::optional<TokenStream> Attribute::eq_value() const {
  if (value.empty() || !value.front().is_punct('=')) return std::nullopt;
  // A bare `=` gives an empty stream, which differs from no value.
  return value.slice(1, value.size());
}

TokenStream Attribute::to_tokens() const {
  TokenStream out;
  out.push(pound);
  if (bang) out.push(*bang);
  TokenStream inner = path;
  inner.extend(value);
  for (auto f = fragments.rbegin(); f != fragments.rend(); ++f) {
    inner = TokenStream{f->make(Delimiter::None, std::move(inner))};
  }
  out.push(brackets.make(Delimiter::Bracket, std::move(inner)));
  return out;
}

void append_attributes(TokenStream& out, const std::vector<Attribute>& attrs) {
  for (const auto& a : attrs) out.extend(a.to_tokens());
}

void append_visibility(TokenStream& out, const std::optional<Visibility>& vis) {
  if (vis) out.extend(vis->to_tokens());
}

}  // namespace quorvel::parse
