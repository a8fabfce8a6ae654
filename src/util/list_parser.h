#pragma once

// List values of attribute keys, `key = [a, b]` or `key = (a, b = 1, c)`, split at the
// commas of their top level and handed out from the front:
//
//   TRY(auto list, parser.handle_list("range"));
//   if (list) {
//     TRY(TokenStream min, list->next_expr());
//     ...
//     TRY_VOID(list->finish());
//   }

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/util/kv_parser.h"

namespace quorvel::util {

// The character that opens a group of that delimiter; `Ø` for an invisible group.
std::string delimiter_opening_char(Delimiter delimiter);

class ListParser {
 public:
  // Takes `key` out of the parser: absent when not written, an empty list when written
  // without value (errors about missing elements then show at the key).
  static Result<std::optional<ListParser>> new_from_kv(KvParser& parser, std::string_view key,
                                                       Delimiter delimiter);
  // The elements of one group of the wanted delimiter.
  static Result<ListParser> new_from_tree(const TokenTree& tree, Delimiter delimiter);

  std::optional<KvValue> pop_next();
  const KvValue* peek() const;
  bool empty() const { return next_ == elements_.size(); }
  // The span of the closing delimiter, or of the key written without value.
  Span end_span() const { return end_span_; }

  // The front element's tokens; "expected expression" at the end when there is none.
  Result<TokenStream> next_expr();
  // The front element as one identifier.
  Result<std::optional<Ident>> next_ident();
  // As `next_ident`, but the element stays when it is no single identifier.
  Result<std::optional<Ident>> try_next_ident();
  // An identifier whose text is one of `allowed`.
  Result<std::optional<Ident>> next_allowed_ident(const std::vector<std::string_view>& allowed);
  // The front element when it is `key = value`; otherwise absent, and the element stays.
  std::optional<std::pair<Ident, KvValue>> try_next_key_value();
  // `key` or `key = value`.
  Result<std::optional<KvEntry>> next_key_optional_value();
  // As `next_key_optional_value`: `flag_keys` are written alone, `value_keys` with a value.
  Result<std::optional<KvEntry>> next_allowed_key_optional_value(
      const std::vector<std::string_view>& flag_keys,
      const std::vector<std::string_view>& value_keys);

  // Fails at the first element left.
  Status finish();

 private:
  ListParser(std::vector<KvValue> elements, Span end_span)
      : elements_(std::move(elements)), end_span_(end_span) {}

  std::vector<KvValue> elements_;
  size_t next_ = 0;  // the front element
  Span end_span_;
};

}  // namespace quorvel::util
