/*
 * Splits the tokens of one delimited group at its commas and hands the pieces out from front to
 * back. The elements stay in place while a cursor moves over them, so reading is a matter of
 * advancing one index. The try readers advance only on a match, which lets a second reader attempt
 * the same element. Once the readers are done, finish turns a leftover element into an error.
 */
#include "src/util/list_parser.h"

#include <string>

#include "src/util/error.h"
#include "src/util/paths.h"

namespace quorvel::util {

namespace {

bool is_one_of(const Ident& id, const std::vector<std::string_view>& names) {
  for (std::string_view n : names) {
    if (id == n) return true;
  }
  return false;
}

std::string join(const std::vector<std::string_view>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    out += names[i];
  }
  return out;
}

}  // namespace

std::string delimiter_opening_char(Delimiter delimiter) {
  char open = delimiter_open(delimiter);
  // An invisible group has no opening character, so the zero from delimiter_open selects a visible
  // symbol for the message.
  return open ? std::string(1, open) : "\u00d8";
}

Result<std::optional<ListParser>> ListParser::new_from_kv(KvParser& parser, std::string_view key,
                                                          Delimiter delimiter) {
  std::optional<KvEntry> entry = parser.handle_any_entry(key);
  if (!entry) return std::optional<ListParser>();
  // With `key` alone the key's span becomes the end span, so a later next_expr reports "expected
  // expression" at the key.
  if (!entry->value) return std::optional<ListParser>(ListParser({}, entry->key.span()));
  const TokenStream& tokens = through_invisible_groups(entry->value->tokens());
  // A value must be one group: `key = [a] + 1` fails here, at the `+`.
  if (tokens.size() > 1) return bail_fn("unexpected expression", tokens[1]);
  TRY(ListParser list, new_from_tree(tokens[0], delimiter));
  return std::optional<ListParser>(std::move(list));
}

Result<ListParser> ListParser::new_from_tree(const TokenTree& tree, Delimiter delimiter) {
  const Group* group = tree.group();
  if (!group) return bail_fn("expected list of items", tree);
  if (group->delimiter() != delimiter) {
    return bail_fn("expected `" + delimiter_opening_char(delimiter) + "`, got `" +
                       delimiter_opening_char(group->delimiter()) + "`",
                   group->span_open());
  }
  const TokenStream& tokens = group->stream();
  std::vector<KvValue> elements;
  size_t start = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // A comma inside a nested group belongs to that group's single tree and never splits: `[(a,
    // b), c]` gives two elements.
    if (!is_punct(tokens[i], ',')) continue;
    // In `[a,,b]` the second comma is at index 2, where start already stands. Failing here also
    // keeps empty slices away from KvValue, which panics on them.
    if (i == start) return bail_fn("expected expression, found `,`", tokens[i]);
    elements.emplace_back(tokens.slice(start, i));
    start = i + 1;
  }
  // A trailing comma leaves start equal to the size, so `[a, b,]` has two elements and `[]` has
  // none.
  if (start < tokens.size()) elements.emplace_back(tokens.slice(start, tokens.size()));
  return ListParser(std::move(elements), group->span_close());
}

std::optional<KvValue> ListParser::pop_next() {
  if (empty()) return std::nullopt;
  return std::move(elements_[next_++]);
}

const KvValue* ListParser::peek() const { return empty() ? nullptr : &elements_[next_]; }

Result<TokenStream> ListParser::next_expr() {
  std::optional<KvValue> element = pop_next();
  if (!element) return bail_fn("expected expression", end_span_);
  return element->expr();
}

Result<std::optional<Ident>> ListParser::next_ident() {
  std::optional<KvValue> element = pop_next();
  if (!element) return std::optional<Ident>();
  TRY(Ident id, element->ident());
  return std::optional<Ident>(std::move(id));
}

Result<std::optional<Ident>> ListParser::try_next_ident() {
  const KvValue* element = peek();
  if (!element) return std::optional<Ident>();
  TRY(Ident id, element->as_ident());
  // TRY has already returned on a mismatch, so the cursor moves only past an element that was an
  // identifier.
  ++next_;
  return std::optional<Ident>(std::move(id));
}

Result<std::optional<Ident>> ListParser::next_allowed_ident(
    const std::vector<std::string_view>& allowed) {
  TRY(std::optional<Ident> id, try_next_ident());
  if (!id || is_one_of(*id, allowed)) return id;
  // The rejected identifier is already consumed here, unlike an element that is no identifier at
  // all.
  return bail_fn("expected one of: \"" + join(allowed) + "\"", *id);
}

std::optional<std::pair<Ident, KvValue>> ListParser::try_next_key_value() {
  const KvValue* element = peek();
  if (!element) return std::nullopt;
  Result<std::pair<Ident, KvValue>> kv = element->as_key_value();
  // The parse error is dropped on purpose: a mismatch only means that another reader may try this
  // element.
  if (!kv) return std::nullopt;
  ++next_;
  return std::move(kv).value();
}

Result<std::optional<KvEntry>> ListParser::next_key_optional_value() {
  if (auto kv = try_next_key_value()) {
    return std::optional<KvEntry>(KvEntry{std::move(kv->first), std::move(kv->second)});
  }
  Result<std::optional<Ident>> id = try_next_ident();
  // Neither form matched, so the message names both, at the place where the identifier reader
  // failed.
  if (!id) return bail_fn("expected `key [= value]`", id.error().span());
  if (!*id) return std::optional<KvEntry>();
  return std::optional<KvEntry>(KvEntry{std::move(**id), std::nullopt});
}

Result<std::optional<KvEntry>> ListParser::next_allowed_key_optional_value(
    const std::vector<std::string_view>& flag_keys,
    const std::vector<std::string_view>& value_keys) {
  TRY(std::optional<KvEntry> entry, next_key_optional_value());
  if (!entry) return entry;
  const Ident& key = entry->key;
  std::string allowed = join(flag_keys) + "," + join(value_keys);
  // A known key in the wrong form gets its own message; only a key in neither set falls through to
  // the list of allowed names.
  if (!entry->value) {
    if (is_one_of(key, flag_keys)) return entry;
    if (is_one_of(key, value_keys)) {
      std::string k = key.to_string();
      return bail_fn("`" + k + "` requires a value `" + k + " = VALUE`", key);
    }
  } else {
    if (is_one_of(key, value_keys)) return entry;
    if (is_one_of(key, flag_keys)) {
      return bail_fn("key `" + key.to_string() + "` mustn't have a value", key);
    }
  }
  return bail_fn("expected one of \"" + allowed + "\"", key);
}

Status ListParser::finish() {
  std::optional<KvValue> element = pop_next();
  if (!element) return ok_status();
  return bail_fn("unrecognized value `" + element->tokens().to_string() + "`", element->tokens());
}

}  // namespace quorvel::util
