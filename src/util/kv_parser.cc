/*
 * Parses an attribute's arguments into keys with optional values, then lets a worker take them out
 * key by key. The parse finds the attribute by name, opens invisible groups where a key is
 * expected and reads the entries with a cursor. Each handler removes the entry it is asked for,
 * even when it then fails, and `finish` reports what is left. A worker must therefore ask for
 * every key it knows before calling `finish`, or a valid key is reported as unrecognized. Values
 * stay raw, non-empty token streams until a handler or accessor interprets them.
 */
#include "src/util/kv_parser.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "src/util/ident.h"
#include "src/util/list_parser.h"
#include "src/util/paths.h"

namespace quorvel::util {

// ---- KvValue ------------------------------------------------------------------------------

KvValue::KvValue(TokenStream tokens) : tokens_(std::move(tokens)) {
  // The accessors read `tokens_[0]` unchecked and rely on this.
  if (tokens_.empty()) throw Panic("assertion failed: !tokens.is_empty()");
}

// Unwraps groups without delimiters that enclose the whole stream, however many are nested. It
// stops before an empty one, so non-empty input gives a non-empty result whose first tree may be
// read. The result refers into `tokens` and must not outlive it.
const TokenStream& through_invisible_groups(const TokenStream& tokens) {
  const TokenStream* t = &tokens;
  while (t->size() == 1 && (*t)[0].is_group(Delimiter::None) &&
         !(*t)[0].group()->stream().empty()) {
    t = &(*t)[0].group()->stream();
  }
  return *t;
}

Result<TokenTree> KvValue::single() const {
  const TokenStream& tokens = through_invisible_groups(tokens_);
  // The failure points at the first surplus tree: for `a + b`, the `+`.
  if (tokens.size() > 1) return bail_fn("expected a single item", tokens[1]);
  return tokens[0];
}

Result<Ident> KvValue::ident() const {
  TRY(TokenTree tree, single());
  const Ident* id = tree.ident();
  if (!id) return bail_fn("expected identifier", tree);
  return *id;
}

Result<std::pair<Ident, KvValue>> KvValue::as_key_value() const {
  // Key, `=` and one value tree are the minimum. This also keeps the slice below non-empty, as the
  // KvValue constructor demands.
  if (tokens_.size() < 3) return bail_fn("expected `key = expression`", tokens_[0]);
  const Ident* key = tokens_[0].ident();
  if (!key) return bail_fn("expected identifier", tokens_[0]);
  const Punct* eq = tokens_[1].punct();
  // A joint `=` begins a longer operator, so `a == b` is not taken for key `a`.
  if (!eq || eq->ch() != '=' || eq->is_joint()) return bail_fn("expected `=`", tokens_[1]);
  return std::pair{*key, KvValue(tokens_.slice(2, tokens_.size()))};
}

// Accepts the same input as `ident`; only the message for surplus tokens differs.
Result<Ident> KvValue::as_ident() const {
  const TokenStream& tokens = through_invisible_groups(tokens_);
  if (tokens.size() > 1) return bail_fn("expected a single identifier", tokens[1]);
  const Ident* id = tokens[0].ident();
  if (!id) return bail_fn("expected identifier", tokens[0]);
  return *id;
}

Result<Literal> KvValue::as_literal() const {
  const TokenStream& tokens = through_invisible_groups(tokens_);
  if (tokens.size() > 1) return bail_fn("expected a single literal", tokens[1]);
  const Literal* lit = tokens[0].literal();
  if (!lit) return bail_fn("expected literal", tokens[0]);
  return *lit;
}

// ---- Grammar ------------------------------------------------------------------------------

namespace {

// The cursor of one parse over the argument tokens.
class ParserState {
 public:
  // Only a reference to the tokens and a view of the name are kept, so both must outlive the
  // parser.
  ParserState(std::string_view attr_name, const TokenStream& tokens)
      : attr_name_(attr_name), tokens_(tokens) {}

  // Keys in written order; a repeated key is an error.
  Result<std::vector<KvEntry>> parse_map() {
    // For `name = jump, tool` the first round stores `name` with the value `jump` and consumes the
    // comma; the second stores `tool` without a value. Empty input gives no entries, and a
    // trailing comma is accepted because the loop then finds no further token.
    std::vector<KvEntry> entries;
    bool prev_multi_token = false;  // the previous value had more than one token tree
    while (const TokenTree* cur = cur_token()) {
      const Ident* key_ptr = cur->ident();
      if (!key_ptr) {
        std::string msg = "expected identifier";
        // In `a = f::<T, 1>` the value ends at the comma as `f::<T`, and the `1` is then refused
        // as a key. The note explains that split, and is added only when the previous value was
        // long enough to have been cut.
        if (prev_multi_token) msg += note_separated_expression();
        return bail_fn(msg, *cur);
      }
      Ident key = *key_ptr;
      next();
      TRY(std::optional<KvValue> value, parse_opt_value(key, prev_multi_token));
      // Keys are few: each is looked for among the ones before it.
      for (const KvEntry& before : entries) {
        // The check runs after the value is read, so a malformed value is reported before the
        // repetition. The failure points at the later key.
        if (before.key == key) return bail_fn("duplicate key `" + key.to_string() + "`", key);
      }
      prev_multi_token = value && value->tokens().size() > 1;
      entries.push_back({std::move(key), std::move(value)});
    }
    return entries;
  }

 private:
  const TokenTree* cur_token() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
  const TokenTree* prev_token() const { return pos_ > 0 ? &tokens_[pos_ - 1] : nullptr; }
  void next() { ++pos_; }

  // On success the cursor stands at the next key or at the end: the comma after a bare key is
  // consumed here, the one after a value in `parse_value`.
  Result<std::optional<KvValue>> parse_opt_value(const Ident& key, bool prev_multi_token) {
    const TokenTree* cur = cur_token();
    if (!cur) return std::optional<KvValue>();
    if (is_punct(*cur, ',')) {
      next();
      return std::optional<KvValue>();
    }
    if (is_punct(*cur, '=')) {
      next();
      TRY(KvValue value, parse_value());
      return std::optional<KvValue>(std::move(value));
    }
    std::string msg = "expected next argument, or `= value` following `" + key.to_string() + "`";
    // In `a = f::<T, U>` the `U` is read as a key and the `>` after it lands here, so the note
    // names `U`.
    if (prev_multi_token) msg += note_split_argument(key);
    return bail_fn(msg, *cur);
  }

  // The tokens up to the next `,` at this level, which is consumed.
  Result<KvValue> parse_value() {
    // A delimited group is one tree, so the comma in `f(x, y)` does not end the value, whereas one
    // between angle brackets does.
    size_t start = pos_;
    while (const TokenTree* cur = cur_token()) {
      if (is_punct(*cur, ',')) break;
      next();
    }
    size_t end = pos_;
    if (cur_token()) next();  // the `,`
    // A token always precedes the cursor here: the comma just consumed or, at the end of the
    // input, the `=`.
    if (start == end) return bail_fn("expected value after `=`", *prev_token());
    return KvValue(tokens_.slice(start, end));
  }

  std::string note_separated_expression() const {
    return "\nnote: the preceding `,` is interpreted as a separator between arguments to `#[" +
           std::string(attr_name_) +
           "]`; if you meant the `,` as part of an expression, surround the expression with "
           "parentheses";
  }

  std::string note_split_argument(const Ident& key) const {
    return "\nnote: `" + key.to_string() + "` is interpreted as the next argument to `#[" +
           std::string(attr_name_) +
           "]`; if you meant it as part of an expression, surround the expression with "
           "parentheses";
  }

  std::string_view attr_name_;
  const TokenStream& tokens_;
  size_t pos_ = 0;
};

// Arguments that a macro forwards as `$meta` fragments arrive each inside a group without
// delimiters: where a key is expected, the group's tokens are read in its place. A value
// keeps its groups, which hold an expression together.
TokenStream keys_through_invisible_groups(const TokenStream& args) {
  // An empty group is not opened, as it has no key to offer; it stays in place and the parser
  // refuses it as a key.
  auto opens_at_key = [](const TokenTree& t, bool key_position) {
    return key_position && t.is_group(Delimiter::None) && !t.group()->stream().empty();
  };
  // Mostly there is no such group: the arguments are read as they are.
  bool key_position = true;
  bool any = false;
  for (const TokenTree& t : args) {
    if (opens_at_key(t, key_position)) {
      any = true;
      break;
    }
    key_position = is_punct(t, ',');
  }
  if (!any) return args;

  // In `k = G1, G2`, with both being invisible groups, G1 follows `=` and is copied whole, while
  // G2 follows a comma and is replaced by its contents. The key position carries over group
  // borders, so nested groups open as well.
  TokenStream out;
  std::vector<std::pair<const TokenStream*, size_t>> stack{{&args, 0}};
  key_position = true;
  while (!stack.empty()) {
    auto& [tokens, next] = stack.back();
    if (next == tokens->size()) {
      stack.pop_back();
      continue;
    }
    // `next` is advanced before the push below, which may move the stack's elements and leave
    // `tokens` and `next` dangling. `t` refers into the token stream and stays valid.
    const TokenTree& t = (*tokens)[next++];
    if (opens_at_key(t, key_position)) {
      stack.push_back({&t.group()->stream(), 0});
      continue;
    }
    key_position = is_punct(t, ',');
    out.push(t);
  }
  return out;
}

// `#[name]` has no keys; `#[name(...)]`, `#[name[...]]` and `#[name{...}]` read the same.
Result<std::vector<KvEntry>> parse_arguments(std::string_view attr_name,
                                             const parse::Attribute& attr) {
  const TokenStream& value = attr.value;
  if (value.empty()) return std::vector<KvEntry>();
  if (!value.front().is_group()) return bail_fn("expected `(` or `]`", value.front());
  TokenStream args = keys_through_invisible_groups(value.front().group()->stream());
  return ParserState(attr_name, args).parse_map();
}

}  // namespace

// ---- KvParser -----------------------------------------------------------------------------

KvParser::KvParser(std::vector<KvEntry> entries, Span attr_span) : attr_span_(attr_span) {
  // Each entry gets an optional slot that can be emptied without shifting the others, so the
  // remaining keys keep their written order.
  entries_.reserve(entries.size());
  for (KvEntry& e : entries) entries_.emplace_back(std::move(e));
}

// An empty optional means that no attribute has this name; `#[name]` without arguments gives a
// parser without entries. A second attribute of the same name fails even if its arguments are well
// formed.
Result<std::optional<KvParser>> KvParser::parse(const std::vector<parse::Attribute>& attributes,
                                                std::string_view name) {
  std::optional<KvParser> found;
  for (const parse::Attribute& attr : attributes) {
    if (!path_is_single(attr.path, name)) continue;
    if (found) {
      return bail_fn("only a single #[" + std::string(name) + "] attribute allowed", attr);
    }
    TRY(std::vector<KvEntry> entries, parse_arguments(name, attr));
    found = KvParser(std::move(entries), attr.bracket_span());
  }
  return found;
}

// Keys are unique (a duplicate fails the parse) and few: a look along them finds one.
std::optional<KvEntry> KvParser::take(std::string_view key) {
  for (std::optional<KvEntry>& slot : entries_) {
    if (slot && slot->key == key) {
      std::optional<KvEntry> entry = std::move(slot);
      // Moving the entry out leaves the optional engaged; without the reset, `finish` would still
      // see the key.
      slot.reset();
      return entry;
    }
  }
  // Not written; the key asked for must still be one that could be.
  (void)util::ident(key);
  return std::nullopt;
}

// The two levels differ: for `#[attr(a, b = 1)]`, asking for `a` gives an outer optional that
// holds an empty one, `b` gives the value, and `c` gives an empty outer optional.
std::optional<std::optional<KvValue>> KvParser::handle_any(std::string_view key) {
  std::optional<KvEntry> entry = take(key);
  if (!entry) return std::nullopt;
  return std::move(entry->value);
}

std::optional<KvEntry> KvParser::handle_any_entry(std::string_view key) { return take(key); }

Result<bool> KvParser::handle_alone(std::string_view key) {
  TRY(std::optional<Ident> id, handle_alone_with_span(key));
  return id.has_value();
}

Result<std::optional<Ident>> KvParser::handle_alone_with_span(std::string_view key) {
  std::optional<KvEntry> entry = take(key);
  if (!entry) return std::optional<Ident>();
  if (entry->value) {
    return bail_fn("key `" + std::string(key) + "` should not have a value",
                   entry->value->tokens());
  }
  return std::optional<Ident>(std::move(entry->key));
}

// An unwritten key gives an empty optional, but a key written without a value is a failure at that
// key. `what` only words the message.
Result<std::optional<KvValue>> KvParser::take_value(std::string_view key, std::string_view what) {
  std::optional<KvEntry> entry = take(key);
  if (!entry) return std::optional<KvValue>();
  if (!entry->value) {
    return bail_fn(
        "expected `" + entry->key.to_string() + "` to be followed by `= " + std::string(what) + "`",
        entry->key);
  }
  return std::move(entry->value);
}

Result<std::optional<Ident>> KvParser::handle_ident(std::string_view key) {
  TRY(std::optional<KvValue> value, take_value(key, "identifier"));
  if (!value) return std::optional<Ident>();
  TRY(Ident id, value->ident());
  return std::optional<Ident>(std::move(id));
}

Result<std::optional<TokenStream>> KvParser::handle_expr(std::string_view key) {
  TRY(std::optional<KvValue> value, take_value(key, "expression"));
  if (!value) return std::optional<TokenStream>();
  return std::optional<TokenStream>(value->expr());
}

namespace {

// One or more decimal digits, nothing else, within 64 bits.
std::optional<uint64_t> parse_decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // This turns away Rust forms such as `1_000`, `0xff` and `8usize`, leaving `from_chars` only
  // overflow to report: 18446744073709551615 is accepted, one more is not.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The failures made here pass the key's text as their element, so they show at the macro call site
// and not at the value.
Result<std::optional<uint64_t>> KvParser::handle_usize(std::string_view key) {
  TRY(std::optional<TokenStream> written, handle_expr(key));
  if (!written) return std::optional<uint64_t>();
  const TokenStream& expr = through_invisible_groups(*written);
  std::string k(key);
  // `-5` starts with punctuation and gets the first message; `5 + 1` passes this test and is
  // refused for its extra `+`.
  const Literal* lit = expr[0].literal();
  if (!lit) {
    return bail_fn("missing value for '" + k + "' (must be unsigned integer literal)", k);
  }
  if (expr.size() > 1) {
    return bail_fn(
        "value for '" + k + "' must be unsigned integer literal; found extra " + expr[1].debug(),
        k);
  }
  std::optional<uint64_t> value = parse_decimal(lit->text());
  if (!value) {
    return bail_fn(
        "value for '" + k + "' must be unsigned integer literal; found " + literal_debug(*lit), k);
  }
  return value;
}

Result<std::optional<ListParser>> KvParser::handle_array(std::string_view key) {
  return ListParser::new_from_kv(*this, key, Delimiter::Bracket);
}

Result<std::optional<ListParser>> KvParser::handle_list(std::string_view key) {
  return ListParser::new_from_kv(*this, key, Delimiter::Parenthesis);
}

// All leftover keys are combined into one error, so two unknown keys are reported together.
Status KvParser::finish() && {
  SpannedError error;
  for (const std::optional<KvEntry>& e : entries_) {
    if (e) error.combine(error_fn("unrecognized key `" + e->key.to_string() + "`", e->key));
  }
  if (error.entries().empty()) return ok_status();
  return error;
}

// The pointers refer into the parser's slots; taking a key afterwards invalidates the pointer to
// its entry.
std::vector<const KvEntry*> KvParser::entries() const {
  std::vector<const KvEntry*> out;
  for (const std::optional<KvEntry>& e : entries_) {
    if (e) out.push_back(&*e);
  }
  return out;
}

// ---- Mutually exclusive keys --------------------------------------------------------------

Result<std::optional<size_t>> handle_mutually_exclusive_keys(
    KvParser& parser, std::string_view attribute, const std::vector<std::string_view>& keys) {
  std::vector<size_t> written;
  std::string failed;  // the debug rendering of the failed results
  for (size_t i = 0; i < keys.size(); ++i) {
    // The loop goes on after a failure, so all the listed keys are taken and every misuse is
    // collected.
    Result<bool> r = parser.handle_alone(keys[i]);
    if (!r) {
      if (!failed.empty()) failed += ", ";
      failed += "Err(" + r.error().debug() + ")";
    } else if (*r) {
      written.push_back(i);
    }
  }
  // Misused keys take precedence over a conflict between keys.
  if (!failed.empty()) return bail_fn("[" + failed + "]", parser.span());
  if (written.empty()) return std::optional<size_t>();
  // The result is an index into `keys`: with keys `a`, `b`, `c`, writing only `b` gives 1. Writing
  // `c, a` fails and lists `a` before `c`, in the order of `keys`.
  if (written.size() == 1) return std::optional<size_t>(written[0]);
  std::string list;
  for (size_t i : written) {
    if (!list.empty()) list += ", ";
    list += "\"" + escape_debug(keys[i]) + "\"";
  }
  return bail_fn(std::string(attribute) + " attribute keys [" + list + "] are mutually exclusive",
                 parser.span());
}

}  // namespace quorvel::util
