#pragma once

// Attributes and visibility markers of parsed declarations.
//
//   #[path]   #[path(...)]   #[path = value]   #![inner]
//   pub   pub(crate)   pub(super)   pub(self)   pub(in a::b)
//
// Every node keeps the tokens it was parsed from (spans included), so an unedited node
// renders back to exactly those tokens.

#include <optional>
#include <vector>

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::parse {

// The three spans of a delimited group, kept when a node re-renders the group's contents.
struct DelimSpan {
  Span open, close, whole;

  static DelimSpan of(const Group& g) { return {g.span_open(), g.span_close(), g.span()}; }
  static DelimSpan call_site() { return {}; }
  Group make(Delimiter d, TokenStream contents) const {
    return Group(d, std::move(contents), open, close, whole);
  }
};

// The identifier a node holds before the parser fills it in (`fn`, `struct`, `_` ...), with
// the call-site span. Copies share one text, so making a node allocates nothing for it.
const Ident& keyword_ident(std::string_view text);

// The span of the first token, the call site for an empty stream.
Span first_span(const TokenStream& ts);

struct Attribute {
  Punct pound{'#'};
  std::optional<Punct> bang;  // `#!`: an inner attribute
  DelimSpan brackets;         // the `[...]` group
  // `#[$meta]` from a macro: the groups without delimiters that hold path and value,
  // outermost first, kept so that the attribute renders back as it came.
  std::vector<DelimSpan> fragments;
  TokenStream path;   // `cfg`, `a::b`, `::x`; from a macro, also a group without delimiters
  TokenStream value;  // the argument part as written: empty, one group, or `=` tokens...

  bool is_inner() const { return bang.has_value(); }
  // The identifier when the path is exactly one identifier (`#[cfg(...)]`), also inside
  // groups without delimiters, else null.
  const Ident* single_name() const;
  // The path is exactly one identifier with this text (identifier comparison).
  bool is(std::string_view name) const;
  // The value when it is exactly one delimited group (`#[name(...)]`), else null.
  const Group* value_group() const;
  // The tokens after `=` when the value has the form `= ...`, else null.
  std::optional<TokenStream> eq_value() const;

  // Error placement: the `#`.
  Span span() const { return pound.span(); }
  // The bracket group, from `[` to `]`.
  Span bracket_span() const { return brackets.whole; }

  TokenStream to_tokens() const;
};

// Zero or more attributes, `#[...]` or `#![...]`, and nothing else.
Result<std::vector<Attribute>> parse_attributes(const TokenStream& ts);

// `pub`, `pub(crate)`, `pub(super)`, `pub(self)`, `pub(in path)`; from a macro, also an
// invisible group holding one of those.
struct Visibility {
  TokenStream tokens;

  Span span() const { return first_span(tokens); }
  const TokenStream& to_tokens() const { return tokens; }
};

void append_attributes(TokenStream& out, const std::vector<Attribute>& attrs);
void append_visibility(TokenStream& out, const std::optional<Visibility>& vis);

}  // namespace quorvel::parse
