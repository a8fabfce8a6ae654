#pragma once

// Attribute arguments: `#[name]` or `#[name(key, key = value, ...)]`. A value runs to the
// next `,` outside groups. The arguments are parsed once into a map; each consumer takes
// out the keys it understands with a `handle_*` operation, and `finish` rejects the rest:
//
//   TRY(auto parser, KvParser::parse(item.attributes(), "class"));
//   if (parser) {
//     TRY(auto base, parser->handle_ident("base"));
//     TRY(bool tool, parser->handle_alone("tool"));
//     TRY_VOID(std::move(*parser).finish());
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/parse/attribute.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/util/error.h"

namespace quorvel::util {

class ListParser;

// What a `macro_rules!` fragment (`$n:literal`, `$t:ty`) hands over stands in a group
// without delimiters; where one token or a type is expected, the value is read through
// such groups: the contents of a lone invisible group that holds something.
const TokenStream& through_invisible_groups(const TokenStream& tokens);

// The tokens of one attribute value or list element: never empty. Its single-token views
// read through invisible groups.
class KvValue {
 public:
  // Panics on an empty sequence; no input reaches that.
  explicit KvValue(TokenStream tokens);

  // Copies share the tokens, so the views below cost no deep copy.
  const TokenStream& tokens() const { return tokens_; }
  TokenStream into_tokens() const { return tokens_; }
  TokenStream expr() const { return tokens_; }
  // The only token tree; "expected a single item" at the second.
  Result<TokenTree> single() const;
  // The only token as an identifier; also "expected identifier" at a token that is none.
  Result<Ident> ident() const;

  // `key = value`: the key and the tokens after the `=` (an alone `=`).
  Result<std::pair<Ident, KvValue>> as_key_value() const;
  Result<Ident> as_ident() const;
  Result<Literal> as_literal() const;

 private:
  TokenStream tokens_;
};

struct KvEntry {
  Ident key;  // as written
  std::optional<KvValue> value;
};

class KvParser {
 public:
  // The arguments of the attribute named `name` (a path of exactly that one identifier);
  // absent when the item has none. A second such attribute is an error.
  static Result<std::optional<KvParser>> parse(const std::vector<parse::Attribute>& attributes,
                                               std::string_view name);

  // As `parse`; an absent attribute is an error at `blame`.
  template <class E>
  static Result<KvParser> parse_required(const std::vector<parse::Attribute>& attributes,
                                         std::string_view name, const E& blame) {
    TRY(std::optional<KvParser> parser, parse(attributes, name));
    if (!parser) {
      return bail_fn("expected attribute #[" + std::string(name) + "], but not present", blame);
    }
    return std::move(*parser);
  }

  // The attribute's bracket group, from `[` to `]`.
  Span span() const { return attr_span_; }

  // Each `handle_*` removes its key, whatever the outcome.

  // Absent; present without value (an empty inner optional); present with its value.
  std::optional<std::optional<KvValue>> handle_any(std::string_view key);
  std::optional<KvEntry> handle_any_entry(std::string_view key);
  // A flag: true when written without value.
  Result<bool> handle_alone(std::string_view key);
  // A flag: its identifier as written (for its span).
  Result<std::optional<Ident>> handle_alone_with_span(std::string_view key);
  Result<std::optional<Ident>> handle_ident(std::string_view key);
  Result<std::optional<TokenStream>> handle_expr(std::string_view key);
  // An unsigned decimal literal without suffix; its errors show at the macro call site.
  Result<std::optional<uint64_t>> handle_usize(std::string_view key);
  // `key = [a, b]`
  Result<std::optional<ListParser>> handle_array(std::string_view key);
  // `key = (a, b)`
  Result<std::optional<ListParser>> handle_list(std::string_view key);

  // Fails with one "unrecognized key" message per key left, in written order.
  Status finish() &&;

  // The keys not taken yet, in written order.
  std::vector<const KvEntry*> entries() const;

 private:
  KvParser(std::vector<KvEntry> entries, Span attr_span);
  std::optional<KvEntry> take(std::string_view key);
  // The value of `key`; written without one: "expected `{key}` to be followed by `= {what}`".
  Result<std::optional<KvValue>> take_value(std::string_view key, std::string_view what);

  // In written order, compared by their text as written (`r#type` is not `type`); taken
  // keys become empty slots.
  std::vector<std::optional<KvEntry>> entries_;
  Span attr_span_;
};

// At most one of the flag keys `keys` is written: its index, or absent for none. All keys
// of the set are taken. `attribute` names the attribute in the message ("#[rpc]").
Result<std::optional<size_t>> handle_mutually_exclusive_keys(
    KvParser& parser, std::string_view attribute, const std::vector<std::string_view>& keys);

}  // namespace quorvel::util
