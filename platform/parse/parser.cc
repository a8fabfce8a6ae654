// The declaration parser. It walks the item's tokens once, from the front; the only groups
// it enters are those of declarations (field lists, parameter lists, impl, trait, module
// and extern block bodies), so token nesting costs no recursion. Modules nest by recursion,
// bounded by kMaxModuleDepth. Types, expressions, patterns and generic lists are kept as
// the token runs they were written as.
#include <string>

#include "platform/parse/item.h"
#include "platform/parse/scan.h"

namespace quorvel::parse {

namespace {

// How a token is named in a message: `struct`, `,`, `(`.
std::string describe(const TokenTree& t) {
  // A group is named by its opening delimiter alone, so a message never quotes a whole body.
  // `delimiter_open` giving a zero character means there is nothing visible to quote.
  if (auto* g = t.group()) {
    char open = delimiter_open(g->delimiter());
    return open ? "`" + std::string(1, open) + "`" : "an invisible group";
  }
  return "`" + t.to_string() + "`";
}

// A position in one token stream. At the end, errors show at `end_span` (the closing
// delimiter of the group being read, or the last token of the input).
class Cursor {
 public:
  // `end_text` names the end in messages: a literal, kept by reference.
  Cursor(const TokenStream& ts, Span end_span, std::string_view end_text)
      : ts_(ts), end_span_(end_span), end_text_(end_text) {}

  // A cursor over the contents of a group.
  static Cursor inside(const Group& g) {
    // Stays in force for an invisible group, which has no closing character to name.
    std::string_view end = "the end of the group";
    switch (g.delimiter()) {
      case Delimiter::Parenthesis:
        end = "`)`";
        break;
      case Delimiter::Brace:
        end = "`}`";
        break;
      case Delimiter::Bracket:
        end = "`]`";
        break;
      case Delimiter::None:
        break;
    }
    // The cursor reads the group's own stream through a reference, so the group must stay alive
    // while the cursor is used. Callers that take a `Group body` keep it as a local for that
    // reason.
    return Cursor(g.stream(), g.span_close(), end);
  }

  const TokenStream& stream() const { return ts_; }
  size_t pos() const { return pos_; }
  bool at_end() const { return pos_ >= ts_.size(); }
  // Null past the end. The lookahead tests below all rest on this, so they can be asked about any
  // offset and simply answer false when the input is too short.
  const TokenTree* peek(size_t k = 0) const {
    return pos_ + k < ts_.size() ? &ts_[pos_ + k] : nullptr;
  }
  // No bounds check: call it only after a test has shown that a token is there. The returned
  // reference points into the stream, not into the cursor, so it stays good after the position
  // moves.
  const TokenTree& next() { return ts_[pos_++]; }
  void advance(size_t n = 1) { pos_ += n; }

  bool ident_at(std::string_view text, size_t k = 0) const {
    auto* t = peek(k);
    return t && t->is_ident(text);
  }
  bool any_ident_at(size_t k = 0) const {
    auto* t = peek(k);
    return t && t->is_ident();
  }
  bool punct_at(char c, size_t k = 0) const {
    auto* t = peek(k);
    return t && t->is_punct(c);
  }
  bool group_at(Delimiter d, size_t k = 0) const {
    auto* t = peek(k);
    return t && t->is_group(d);
  }
  // The scan helper takes an absolute index into the stream, so the lookahead offset is added to
  // the position first.
  bool path_sep_at(size_t k = 0) const { return scan::is_path_sep(ts_, pos_ + k); }
  // `->` arrives as two tokens, a `-` and a `>`. The `-` must be joint, that is, written directly
  // against the next punctuation, so `- >` with a space is not an arrow.
  bool arrow_at() const {
    auto* t = peek();
    return t && t->punct() && t->punct()->ch() == '-' && t->punct()->is_joint() && punct_at('>', 1);
  }

  Span here() const { return at_end() ? end_span_ : ts_[pos_].span(); }

  // "expected X, found Y" at the current token.
  SpannedError expected(std::string_view what) const {
    // At the end there is no token to describe, so the closing delimiter or the end of the input
    // is named instead, as in "expected `,`, found `)`".
    std::string found = at_end() ? std::string(end_text_) : describe(ts_[pos_]);
    return SpannedError("expected " + std::string(what) + ", found " + found, here());
  }

  // Both bounds are absolute positions and `to` is not included, so `slice(start, pos())` is what
  // has been read since `start`.
  TokenStream slice(size_t from, size_t to) const { return ts_.slice(from, to); }

 private:
  // Not owned: the stream must outlive the cursor and every reference taken through `peek()` or
  // `next()`.
  const TokenStream& ts_;
  size_t pos_ = 0;
  Span end_span_;
  std::string_view end_text_;
};

// Collects tokens from the cursor up to (not including) the first token at angle depth 0
// for which `stop` holds, or to the end. Groups are single tokens.
template <class Stop>
TokenStream take_until(Cursor& c, const Stop& stop) {
  size_t start = c.pos();
  scan::AngleDepth depth;
  while (!c.at_end()) {
    // The test comes before the step, so the stopping token is neither counted nor consumed and
    // the caller can still read it. Inside angle brackets `stop` is not asked: in `Map<K, V>, b`
    // the first comma is at depth 1 and is collected, the second is at depth 0 and ends the run.
    // If `stop` holds at once, the run is empty.
    if (depth.depth == 0 && stop(c)) break;
    depth.step(c.stream(), c.pos());
    c.advance();
  }
  return c.slice(start, c.pos());
}

// Collects tokens up to the first `;` (groups are single tokens; no angle tracking, since
// expressions compare with `<`).
TokenStream take_until_semicolon(Cursor& c) {
  // The `;` itself is left for the caller to take. If there is none, the run goes to the end and
  // the caller's demand for a `;` reports it there. A `;` inside `{ let x = 1; x }` is hidden in
  // its group and does not end the run.
  size_t start = c.pos();
  while (!c.at_end() && !c.punct_at(';')) c.advance();
  return c.slice(start, c.pos());
}

// A `:` that is not part of `::`.
bool single_colon_at(const Cursor& c) {
  // Both halves of a `::` have to be refused. In `a::b` the colon at 1 starts a path separator and
  // fails here; the colon at 2 is caught below, because the token before it is a joint `:`.
  if (!c.punct_at(':') || c.path_sep_at()) return false;
  // With no token before this one, the look back below would index before the start of the stream.
  if (c.pos() == 0) return true;
  const Punct* prev = c.stream()[c.pos() - 1].punct();
  return !(prev && prev->ch() == ':' && prev->is_joint());
}

// The end of a field's or parameter's type: a `,`, or a `:` that no type can hold.
bool at_comma(const Cursor& c) { return c.punct_at(',') || single_colon_at(c); }

// After a field or parameter: a `,`, or the end of the list.
Result<std::optional<Punct>> list_comma(Cursor& c) {
  // An empty result here is a success: the last entry of a list needs no trailing comma.
  if (c.at_end()) return std::optional<Punct>();
  if (!c.punct_at(',')) return c.expected("`,`");
  return std::optional<Punct>(*c.next().punct());
}

// On success the cursor moves past the identifier; on failure it stays, so the error points at the
// offending token. `what` is the phrase put after "expected". The helpers below work in the same
// way.
Result<Ident> expect_ident(Cursor& c, std::string_view what) {
  auto* t = c.peek();
  if (!t || !t->is_ident()) return c.expected(what);
  c.advance();
  return *t->ident();
}

Result<Ident> expect_keyword(Cursor& c, std::string_view kw) {
  if (!c.ident_at(kw)) return c.expected("`" + std::string(kw) + "`");
  return *c.next().ident();
}

Result<Punct> expect_punct(Cursor& c, char ch) {
  if (!c.punct_at(ch)) return c.expected("`" + std::string(1, ch) + "`");
  return *c.next().punct();
}

Result<Group> expect_group(Cursor& c, Delimiter d) {
  if (!c.group_at(d)) return c.expected("`" + std::string(1, delimiter_open(d)) + "`");
  return *c.next().group();
}

// Absence is not an error: the cursor stays where it is and the result is empty, so optional
// keywords can be tried one after another in their written order.
std::optional<Ident> opt_keyword(Cursor& c, std::string_view kw) {
  if (!c.ident_at(kw)) return std::nullopt;
  return *c.next().ident();
}

std::optional<Punct> opt_punct(Cursor& c, char ch) {
  if (!c.punct_at(ch)) return std::nullopt;
  return *c.next().punct();
}

// ---- Attributes and visibility -----------------------------------------------------------

// The contents of `[...]`: a path, then nothing, one delimited group or `= value`. From a
// macro, the contents may be a `$meta` fragment, a group without delimiters around all of
// them, and the path a `$path` fragment; both are read through.
Status attribute_contents(Attribute& attr, const Group& brackets) {
  // Each turn removes one invisible layer that wraps the whole contents and records its
  // delimiters, outermost first. A layer is removed only if it is the sole token, so `$path = "x"`
  // keeps its group for the path branch below.
  const Group* inner = &brackets;
  while (inner->stream().size() == 1 && inner->stream()[0].is_group(Delimiter::None)) {
    inner = inner->stream()[0].group();
    attr.fragments.push_back(DelimSpan::of(*inner));
  }
  const TokenStream& ts = inner->stream();
  Cursor c = Cursor::inside(*inner);
  size_t start = c.pos();
  // A group still here has other tokens after it, since the loop above opens one that stands
  // alone. It is a `$path` fragment and is kept as a single token of the path.
  if (c.group_at(Delimiter::None)) {
    c.advance();
  } else {
    if (c.path_sep_at()) c.advance(2);
    // After every `::` another identifier must follow, so `a::` ends in the error and not in a
    // path with a dangling separator.
    while (true) {
      if (!c.any_ident_at()) return c.expected("an attribute path");
      c.advance();
      if (!c.path_sep_at()) break;
      c.advance(2);
    }
  }
  attr.path = c.slice(start, c.pos());
  // Marks where the value starts, with its `=` or its delimited group included. For `doc = "x"`
  // the path is token 0 and the value is tokens 1 and 2, `= "x"`.
  size_t rest = c.pos();
  if (c.at_end()) return ok_status();
  if (c.punct_at('=')) {
    c.advance();
    if (c.at_end()) return c.expected("a value after `=`");
  } else if (c.peek()->is_group() && !c.group_at(Delimiter::None)) {
    c.advance();
    if (!c.at_end()) return c.expected("`]`");
  } else {
    return c.expected("`(`, `[`, `{`, `=` or `]` after the attribute path");
  }
  attr.value = c.slice(rest, ts.size());
  return ok_status();
}

bool at_attribute(const Cursor& c, bool inner) {
  if (!c.punct_at('#')) return false;
  // All three tokens are required. A `#!` without brackets therefore ends the run of inner
  // attributes, and the outer attribute reader that comes next rejects it with its own message.
  if (inner) return c.punct_at('!', 1) && c.group_at(Delimiter::Bracket, 2);
  return true;
}

// The cursor must be at a `#`, which is taken unchecked. Both `#[...]` and `#![...]` are read;
// whether the `!` is allowed at this place is for the caller to decide beforehand.
Result<Attribute> attribute(Cursor& c) {
  Attribute attr;
  attr.pound = *c.next().punct();
  if (c.punct_at('!')) attr.bang = *c.next().punct();
  if (!c.group_at(Delimiter::Bracket)) return c.expected("`[`");
  const Group& g = *c.next().group();
  attr.brackets = DelimSpan::of(g);
  TRY_VOID(attribute_contents(attr, g));
  return attr;
}

Result<std::vector<Attribute>> outer_attributes(Cursor& c) {
  std::vector<Attribute> out;
  while (c.punct_at('#')) {
    // Checked before reading, because `attribute()` would accept the `!`. It also means inner
    // attributes must be collected before the first item or member of a body, or they end up here.
    if (c.punct_at('!', 1)) {
      return SpannedError("an inner attribute is not permitted here", c.here());
    }
    TRY(Attribute a, attribute(c));
    out.push_back(std::move(a));
  }
  return out;
}

Result<std::vector<Attribute>> inner_attributes(Cursor& c) {
  std::vector<Attribute> out;
  while (at_attribute(c, true)) {
    TRY(Attribute a, attribute(c));
    out.push_back(std::move(a));
  }
  return out;
}

// `(crate)`, `(self)`, `(super)` or `(in path)` after `pub`; any other group is not a
// restriction (`pub (A, B)` in a tuple struct is a field type).
bool is_restriction(const Group& g) {
  if (g.delimiter() != Delimiter::Parenthesis) return false;
  const TokenStream& ts = g.stream();
  if (ts.empty()) return false;
  // A single token must be one of the three words, so `pub (Foo)` leaves `(Foo)` as a field type.
  // With more tokens only a leading `in` counts: `pub (crate::A)` starts with `crate` but is a
  // type too.
  if (ts.size() == 1)
    return ts[0].is_ident("crate") || ts[0].is_ident("self") || ts[0].is_ident("super");
  return ts[0].is_ident("in");
}

std::optional<Visibility> visibility(Cursor& c) {
  if (c.ident_at("pub")) {
    Visibility vis;
    // A restriction such as `(crate)` is pushed as one group token, so the result holds one or two
    // tokens.
    vis.tokens.push(c.next());
    if (auto* t = c.peek(); t && t->group() && is_restriction(*t->group()))
      vis.tokens.push(c.next());
    return vis;
  }
  // A `$vis` fragment of a macro: an invisible group holding a visibility, or nothing.
  if (auto* t = c.peek(); t && t->is_group(Delimiter::None)) {
    // An invisible group may just as well hold a field's type, so its contents decide. If they are
    // not a visibility, nothing is consumed. An empty group does count: left in place, it would
    // stand in front of the keyword that `classify()` looks for.
    const TokenStream& inner = t->group()->stream();
    bool is_vis = inner.empty() || (inner[0].is_ident("pub") &&
                                    (inner.size() == 1 || (inner.size() == 2 && inner[1].group() &&
                                                           is_restriction(*inner[1].group()))));
    // The group is stored as it stands, not opened, so an empty `$vis` gives a visibility that is
    // present but shows no `pub`.
    if (is_vis) return Visibility{TokenStream{c.next()}};
  }
  return std::nullopt;
}

// ---- Raw runs ----------------------------------------------------------------------------

Result<GenericParams> generic_params(Cursor& c) {
  // `end` is the absolute index just past the matching `>`. The cursor has not moved yet, so the
  // error below points at the opening `<`.
  size_t end = scan::skip_angles(c.stream(), c.pos());
  if (end == scan::npos) return SpannedError("this `<` is not closed by a `>`", c.here());
  GenericParams g;
  g.tokens = c.slice(c.pos(), end);
  c.advance(end - c.pos());
  return g;
}

Result<std::optional<GenericParams>> opt_generics(Cursor& c) {
  // No `<` means no generics, which is a success with an empty result. Only an unclosed list is an
  // error.
  if (!c.punct_at('<')) return std::optional<GenericParams>();
  TRY(GenericParams g, generic_params(c));
  return std::optional<GenericParams>(std::move(g));
}

// A `$body:block` fragment of a macro: an invisible group holding one brace group.
bool block_fragment_at(const Cursor& c) {
  if (!c.group_at(Delimiter::None)) return false;
  const TokenStream& inner = c.peek()->group()->stream();
  return inner.size() == 1 && inner[0].is_group(Delimiter::Brace);
}

// A where clause ends before a brace group, `;` or `=` outside angle brackets.
std::optional<WhereClause> opt_where(Cursor& c) {
  if (!c.ident_at("where")) return std::nullopt;
  WhereClause w;
  w.where_kw = *c.next().ident();
  // The stop tokens count only outside angle brackets, so `where T: Iterator<Item = u8>` keeps its
  // `=`. The `=` stop serves type aliases, where a value may follow the clause.
  w.predicates = take_until(c, [](const Cursor& k) {
    return k.group_at(Delimiter::Brace) || block_fragment_at(k) || k.punct_at(';') ||
           k.punct_at('=');
  });
  return w;
}

// Refuses an empty type, which `take_until()` would return without complaint: `x: ,` gives
// "expected a type, found `,`". The token that satisfies `stop` is left at the cursor.
template <class Stop>
Result<Type> type_until(Cursor& c, const Stop& stop, std::string_view what = "a type") {
  if (c.at_end() || stop(c)) return c.expected(what);
  return Type(take_until(c, stop));
}

// ---- Fields ------------------------------------------------------------------------------

Result<Fields> named_fields(const Group& g) {
  Fields f;
  f.kind = FieldsKind::Named;
  f.delim = DelimSpan::of(g);
  Cursor c = Cursor::inside(g);
  // A turn either consumes a whole field or returns an error, so the loop ends. An empty group
  // gives a `Named` field list with no entries.
  while (!c.at_end()) {
    NamedField field;
    TRY(field.attributes, outer_attributes(c));
    field.vis = visibility(c);
    TRY(field.name, expect_ident(c, "a field name"));
    TRY(field.colon, expect_punct(c, ':'));
    // Stopping at a lone `:` as well catches a forgotten comma. In `a: u8 b: u8` the type run is
    // `u8 b`, it ends at the second colon, and `list_comma()` reports "expected `,`, found `:`".
    TRY(field.ty, type_until(c, at_comma));
    TRY(field.comma, list_comma(c));
    f.named.push_back(std::move(field));
  }
  return f;
}

Result<Fields> tuple_fields(const Group& g) {
  Fields f;
  f.kind = FieldsKind::Tuple;
  f.delim = DelimSpan::of(g);
  Cursor c = Cursor::inside(g);
  while (!c.at_end()) {
    TupleField field;
    TRY(field.attributes, outer_attributes(c));
    // Visibility is read before the type, and here the two can look alike: in `pub (A, B)` only
    // `pub` is taken and the group is left to become the type.
    field.vis = visibility(c);
    TRY(field.ty, type_until(c, at_comma));
    TRY(field.comma, list_comma(c));
    f.tuple.push_back(std::move(field));
  }
  return f;
}

// ---- Items -------------------------------------------------------------------------------

// A node with the attributes and visibility read before its keyword.
template <class Node>
Node with_head(std::vector<Attribute> attrs, std::optional<Visibility> vis) {
  // Starts from a default node, so every optional part that the item's parser does not meet stays
  // unset.
  Node n;
  n.attributes = std::move(attrs);
  n.vis = std::move(vis);
  return n;
}

// Reads items and members from a cursor that the caller owns. The position lives in that cursor;
// the parser itself holds just the nesting depth, so a nested body gets a new parser with a higher
// depth and nothing has to be restored afterwards.
class Parser {
 public:
  explicit Parser(int depth) : depth_(depth) {}

  Result<Item> item(Cursor& c);
  Result<ImplMember> member(Cursor& c);
  Result<std::vector<Item>> items_until_end(Cursor& c);

 private:
  Result<Struct> struct_item(Cursor& c, std::vector<Attribute> attrs,
                             std::optional<Visibility> vis);
  Result<Enum> enum_item(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Union> union_item(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Function> function(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Impl> impl_item(Cursor& c, std::vector<Attribute> attrs);
  Result<Trait> trait_item(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Module> module(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Const> const_item(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<Static> static_item(Cursor& c, std::vector<Attribute> attrs,
                             std::optional<Visibility> vis);
  Result<TypeAlias> type_alias(Cursor& c, std::vector<Attribute> attrs,
                               std::optional<Visibility> vis);
  Result<Use> use_item(Cursor& c, std::vector<Attribute> attrs, std::optional<Visibility> vis);
  Result<ExternCrate> extern_crate(Cursor& c, std::vector<Attribute> attrs,
                                   std::optional<Visibility> vis);
  Result<ExternBlock> extern_block(Cursor& c, std::vector<Attribute> attrs);
  Result<MacroItem> macro_item(Cursor& c, std::vector<Attribute> attrs);
  Result<std::vector<ImplMember>> members(Cursor& c);
  // The `{ inner attributes, members }` of an impl block or trait.
  template <class Node>
  Status member_block(Cursor& c, Node& n) {
    // `body` is a named local because the cursor `in` reads from it until the members are done.
    TRY(Group body, expect_group(c, Delimiter::Brace));
    n.braces = DelimSpan::of(body);
    Cursor in = Cursor::inside(body);
    // Inner attributes come first: the members' own attribute reader refuses a `#!`.
    TRY(n.inner_attributes, inner_attributes(in));
    TRY(n.members, members(in));
    return ok_status();
  }

  // How many module and extern block bodies enclose the items being read; 0 for the outermost
  // items.
  int depth_;
};

// A path followed by `!` at the cursor: `name!`, `a::b!`, `::a!`.
bool macro_path_at(const Cursor& c) {
  // Pure lookahead; the cursor does not move. For `a::b!` the offsets are `a` at 0, the `::` at 1
  // and 2, `b` at 3, so `k` ends at 4 and the `!` is found there.
  size_t k = 0;
  if (c.path_sep_at(k)) k += 2;
  while (true) {
    if (!c.any_ident_at(k)) return false;
    ++k;
    if (!c.path_sep_at(k)) break;
    k += 2;
  }
  return c.punct_at('!', k);
}

// The item kind from the keywords at offset j (after an optional `default`).
std::optional<ItemKind> classify_after_default(const Cursor& c, size_t j);

// What the item at the cursor (after attributes and visibility) is, from its keywords.
// `default` qualifies only functions, constants, types and impl blocks.
std::optional<ItemKind> classify(const Cursor& c) {
  size_t j = 0;
  auto is = [&](std::string_view kw, size_t k) { return c.ident_at(kw, k); };
  // `default` is an ordinary name unless one of these keywords follows. `default!()` keeps `j` at
  // 0 and is classified as a macro invocation.
  if (is("default", 0) && (is("fn", 1) || is("const", 1) || is("async", 1) || is("unsafe", 1) ||
                           is("extern", 1) || is("type", 1) || is("impl", 1))) {
    j = 1;
  }
  std::optional<ItemKind> kind = classify_after_default(c, j);
  // The check above sees just one word past `default`, so `default unsafe trait` and `default
  // extern crate` get through it. They are refused here, once the real kind is known.
  if (j == 1 && kind != ItemKind::Function && kind != ItemKind::Const &&
      kind != ItemKind::TypeAlias && kind != ItemKind::Impl) {
    return std::nullopt;
  }
  return kind;
}

std::optional<ItemKind> classify_after_default(const Cursor& c, size_t j) {
  auto is = [&](std::string_view kw, size_t k) { return c.ident_at(kw, k); };
  if (is("struct", j)) return ItemKind::Struct;
  if (is("enum", j)) return ItemKind::Enum;
  // `union` is a keyword only in front of a name, so `union!(...)` passes on to the macro test.
  if (is("union", j) && c.any_ident_at(j + 1)) return ItemKind::Union;
  if (is("type", j)) return ItemKind::TypeAlias;
  if (is("use", j)) return ItemKind::Use;
  if (is("static", j)) return ItemKind::Static;
  if (is("impl", j)) return ItemKind::Impl;
  if (is("trait", j) || (is("auto", j) && is("trait", j + 1))) return ItemKind::Trait;
  if (is("mod", j)) return ItemKind::Module;
  // `async` alone is enough to choose a function. If no `fn` follows the qualifiers, `function()`
  // reports it.
  if (is("fn", j) || is("async", j)) return ItemKind::Function;
  if (is("const", j)) {
    // `const` starts a function only when `fn` or another qualifier follows. `const unsafe fn f()`
    // is a function, `const N: u8 = 1;` a constant.
    if (is("fn", j + 1) || is("async", j + 1) || is("unsafe", j + 1) || is("extern", j + 1))
      return ItemKind::Function;
    return ItemKind::Const;
  }
  // Like `union`, `safe` has a meaning only through the next word; elsewhere it is a plain
  // identifier.
  if (is("safe", j) && (is("fn", j + 1) || is("static", j + 1))) {
    return is("static", j + 1) ? ItemKind::Static : ItemKind::Function;
  }
  if (is("unsafe", j)) {
    size_t k = j + 1;
    if (is("impl", k)) return ItemKind::Impl;
    if (is("trait", k) || (is("auto", k) && is("trait", k + 1))) return ItemKind::Trait;
    if (is("mod", k)) return ItemKind::Module;
    if (is("static", k)) return ItemKind::Static;
    // The ABI string is optional and is skipped to see what follows. In `unsafe extern "C" {` the
    // literal is at offset 2, `m` becomes 3 and the brace there makes it a block; with `fn` at 3
    // the result is a function.
    if (is("extern", k)) {
      size_t m = k + 1;
      if (c.peek(m) && c.peek(m)->is_literal()) ++m;
      if (c.group_at(Delimiter::Brace, m)) return ItemKind::ExternBlock;
    }
    return ItemKind::Function;
  }
  if (is("extern", j)) {
    if (is("crate", j + 1)) return ItemKind::ExternCrate;
    size_t m = j + 1;
    if (c.peek(m) && c.peek(m)->is_literal()) ++m;
    if (c.group_at(Delimiter::Brace, m)) return ItemKind::ExternBlock;
    return ItemKind::Function;
  }
  // Tried last, so a word with a meaning above keeps it: `struct!` is read as a struct, and the
  // `!` is reported where its name should be.
  if (j == 0 && macro_path_at(c)) return ItemKind::Macro;
  return std::nullopt;
}

Result<Item> Parser::item(Cursor& c) {
  // Attributes and visibility are consumed before the kind is known and then moved into the node.
  // The cursor is left at the item's first keyword, and each parser below relies on `classify()`
  // having seen the keywords it takes unchecked.
  TRY(auto attrs, outer_attributes(c));
  auto vis = visibility(c);
  std::optional<ItemKind> kind = classify(c);
  if (!kind) return c.expected("an item");
  // The parsers for macros, impl blocks and extern blocks have no visibility parameter, so one
  // written there must be refused here or it would be lost without a message.
  if (vis && kind == ItemKind::Macro) {
    return SpannedError("a macro invocation cannot have a visibility", vis->span());
  }
  if (vis && (kind == ItemKind::Impl || kind == ItemKind::ExternBlock)) {
    return SpannedError("visibility is not permitted here", vis->span());
  }
  switch (*kind) {
    case ItemKind::Struct: {
      TRY(auto n, struct_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Enum: {
      TRY(auto n, enum_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Union: {
      TRY(auto n, union_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Function: {
      TRY(auto n, function(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Impl: {
      TRY(auto n, impl_item(c, std::move(attrs)));
      return Item(std::move(n));
    }
    case ItemKind::Trait: {
      TRY(auto n, trait_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Module: {
      TRY(auto n, module(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Const: {
      TRY(auto n, const_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Static: {
      TRY(auto n, static_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::TypeAlias: {
      TRY(auto n, type_alias(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::Use: {
      TRY(auto n, use_item(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::ExternCrate: {
      TRY(auto n, extern_crate(c, std::move(attrs), std::move(vis)));
      return Item(std::move(n));
    }
    case ItemKind::ExternBlock: {
      TRY(auto n, extern_block(c, std::move(attrs)));
      return Item(std::move(n));
    }
    case ItemKind::Macro: {
      TRY(auto n, macro_item(c, std::move(attrs)));
      return Item(std::move(n));
    }
  }
  return c.expected("an item");
}

Result<ImplMember> Parser::member(Cursor& c) {
  TRY(auto attrs, outer_attributes(c));
  auto vis = visibility(c);
  std::optional<ItemKind> kind = classify(c);
  // Impl blocks and traits share this reader and its classification with `item()`. A kind that
  // `classify()` knows but that cannot be a member, such as a struct, gets the same message after
  // the switch, shown at its keyword.
  if (!kind) return c.expected("an associated item (`fn`, `const`, `type` or a macro invocation)");
  switch (*kind) {
    case ItemKind::Function: {
      TRY(auto n, function(c, std::move(attrs), std::move(vis)));
      return ImplMember(std::move(n));
    }
    case ItemKind::Const: {
      TRY(auto n, const_item(c, std::move(attrs), std::move(vis)));
      return ImplMember(std::move(n));
    }
    case ItemKind::TypeAlias: {
      TRY(auto n, type_alias(c, std::move(attrs), std::move(vis)));
      return ImplMember(std::move(n));
    }
    case ItemKind::Macro: {
      // Refused here because `macro_item()` takes no visibility.
      if (vis) return SpannedError("a macro invocation cannot have a visibility", vis->span());
      TRY(auto n, macro_item(c, std::move(attrs)));
      return ImplMember(std::move(n));
    }
    default:
      break;
  }
  return c.expected("an associated item (`fn`, `const`, `type` or a macro invocation)");
}

Result<std::vector<Item>> Parser::items_until_end(Cursor& c) {
  std::vector<Item> out;
  // `item()` consumes at least a keyword or fails, so the loop ends. The first error ends the
  // whole list; the items read before it are not returned.
  while (!c.at_end()) {
    TRY(Item i, item(c));
    out.push_back(std::move(i));
  }
  return out;
}

Result<std::vector<ImplMember>> Parser::members(Cursor& c) {
  std::vector<ImplMember> out;
  while (!c.at_end()) {
    TRY(ImplMember m, member(c));
    out.push_back(std::move(m));
  }
  return out;
}

// ---- Data types --------------------------------------------------------------------------

Result<Struct> Parser::struct_item(Cursor& c, std::vector<Attribute> attrs,
                                   std::optional<Visibility> vis) {
  auto s = with_head<Struct>(std::move(attrs), std::move(vis));
  s.struct_kw = *c.next().ident();
  TRY(s.name, expect_ident(c, "the struct's name"));
  TRY(s.generics, opt_generics(c));
  // A braced or unit struct has its where clause here. A tuple struct has it after the fields, as
  // in `struct S<T>(T) where T: Copy;`, so a clause found now rules out the parenthesised form and
  // drops `(` from the error message.
  s.where_clause = opt_where(c);
  if (c.group_at(Delimiter::Brace)) {
    TRY(s.fields, named_fields(*c.next().group()));
  } else if (!s.where_clause && c.group_at(Delimiter::Parenthesis)) {
    TRY(s.fields, tuple_fields(*c.next().group()));
    s.where_clause = opt_where(c);
    // A tuple struct needs its `;`, while a braced one ends at the brace and leaves `semicolon`
    // unset.
    TRY(s.semicolon, expect_punct(c, ';'));
  } else if (c.punct_at(';')) {
    s.semicolon = *c.next().punct();
  } else {
    return c.expected(s.where_clause ? "`{` or `;`" : "`{`, `(` or `;`");
  }
  return s;
}

Result<Variant> variant(Cursor& c) {
  Variant v;
  TRY(v.attributes, outer_attributes(c));
  v.vis = visibility(c);
  TRY(v.name, expect_ident(c, "a variant name"));
  if (c.group_at(Delimiter::Brace)) {
    TRY(v.fields, named_fields(*c.next().group()));
  } else if (c.group_at(Delimiter::Parenthesis)) {
    TRY(v.fields, tuple_fields(*c.next().group()));
  }
  if (c.punct_at('=')) {
    Punct eq = *c.next().punct();
    if (c.at_end() || c.punct_at(',')) return c.expected("a value after `=`");
    // A value must be exactly one token. `A = 3` and `A = (1 << 4)` qualify, since a group counts
    // as one; `A = -1` is two tokens and is refused. The position is saved first so that the error
    // shows at the start of the value.
    Span first = c.here();
    const TokenTree& value = c.next();
    if (!c.at_end() && !c.punct_at(',')) {
      return SpannedError(
          "Complex values for enum variants are not supported unless they are between "
          "parentheses.",
          first);
    }
    v.discriminant = Discriminant{eq, value};
  }
  // After a value this has been checked already; it matters for a variant without one, such as `A
  // B`.
  if (!c.at_end() && !c.punct_at(',')) return c.expected("`,`");
  v.comma = opt_punct(c, ',');
  return v;
}

Result<Enum> Parser::enum_item(Cursor& c, std::vector<Attribute> attrs,
                               std::optional<Visibility> vis) {
  auto e = with_head<Enum>(std::move(attrs), std::move(vis));
  e.enum_kw = *c.next().ident();
  TRY(e.name, expect_ident(c, "the enum's name"));
  TRY(e.generics, opt_generics(c));
  e.where_clause = opt_where(c);
  TRY(Group body, expect_group(c, Delimiter::Brace));
  e.braces = DelimSpan::of(body);
  Cursor in = Cursor::inside(body);
  // Each variant takes its own trailing comma, so the next turn starts at a variant or at the
  // closing brace.
  while (!in.at_end()) {
    TRY(Variant v, variant(in));
    e.variants.push_back(std::move(v));
  }
  return e;
}

Result<Union> Parser::union_item(Cursor& c, std::vector<Attribute> attrs,
                                 std::optional<Visibility> vis) {
  auto u = with_head<Union>(std::move(attrs), std::move(vis));
  u.union_kw = *c.next().ident();
  TRY(u.name, expect_ident(c, "the union's name"));
  TRY(u.generics, opt_generics(c));
  u.where_clause = opt_where(c);
  // Only the braced form exists for a union, so there is no `;` to look for.
  TRY(Group body, expect_group(c, Delimiter::Brace));
  TRY(u.fields, named_fields(body));
  return u;
}

// ---- Functions ---------------------------------------------------------------------------

bool is_lifetime_at(const Cursor& c, size_t k) {
  // A lifetime is two tokens, a joint `'` and an identifier, which is why callers step over it by
  // 2.
  auto* t = c.peek(k);
  return t && t->punct() && t->punct()->ch() == '\'' && t->punct()->is_joint() &&
         c.any_ident_at(k + 1);
}

// `self`, `mut self`, `&self`, `&mut self`, `&'a self`, `&'a mut self` at the cursor:
// the number of tokens up to and including `self`, or 0. A receiver followed by anything
// but `,`, `:` or the end is an error at that token.
Result<size_t> receiver_length(const Cursor& c) {
  // Counts without moving the cursor. For `&'a mut self`: `&` makes `k` 1, the lifetime 3, `mut` 4
  // and `self` 5. If `self` does not turn up, as in `mut x` or `&x`, the answer is 0 and the
  // parameter can be read afresh as a pattern.
  size_t k = 0;
  if (c.punct_at('&')) {
    k = 1;
    if (is_lifetime_at(c, k)) k += 2;
  }
  if (c.ident_at("mut", k)) ++k;
  if (!c.ident_at("self", k)) return size_t{0};
  ++k;
  if (c.path_sep_at(k)) return size_t{0};  // `self::x` is a path
  if (c.peek(k) && !c.punct_at(',', k) && !c.punct_at(':', k)) {
    // `&self x`: the receiver is complete, what follows is out of place. A pattern that
    // only starts like one (`mut self_ref`) is no receiver: `self` is a keyword.
    return SpannedError("expected `,` or `:` after `self`, found " + describe(*c.peek(k)),
                        c.peek(k)->span());
  }
  return k;
}

// `...` ending a parameter: joint `.`, joint `.`, `.`, then `,` or the end.
bool ellipsis_at(const Cursor& c) {
  for (size_t k = 0; k < 3; ++k) {
    auto* t = c.peek(k);
    if (!t || !t->is_punct('.') || (k < 2 && !t->punct()->is_joint())) return false;
  }
  // A third dot followed by anything but a comma or the end is not a variadic parameter, and the
  // tokens go on to the ordinary readers.
  return !c.peek(3) || c.punct_at(',', 3);
}

// The cursor is at `...`; the parameter began at `start` (after its attributes).
Result<FnParam> variadic(Cursor& c, std::vector<Attribute> attrs, size_t start) {
  FnVariadic v;
  v.attributes = std::move(attrs);
  // Whatever stood between the attributes and the dots, colon included: empty for a bare `...`,
  // `args:` for `args: ...`.
  v.name = c.slice(start, c.pos());
  v.dots = c.slice(c.pos(), c.pos() + 3);
  c.advance(3);
  TRY(auto comma, list_comma(c));
  return FnParam{std::move(v), comma};
}

Result<FnParam> fn_param(Cursor& c) {
  TRY(auto attrs, outer_attributes(c));
  // Must be asked first, since `self` would also pass as a pattern. A positive count proves the
  // order of the tokens, so the steps below take `self` without testing for it.
  TRY(size_t receiver, receiver_length(c));
  if (receiver > 0) {
    Receiver r;
    r.attributes = std::move(attrs);
    if (c.punct_at('&')) {
      r.ampersand = *c.next().punct();
      if (is_lifetime_at(c, 0)) {
        r.lifetime = c.slice(c.pos(), c.pos() + 2);
        c.advance(2);
      }
    }
    r.mut_kw = opt_keyword(c, "mut");
    r.self_kw = *c.next().ident();
    if (c.punct_at(':')) {
      r.colon = *c.next().punct();
      TRY(Type t, type_until(c, at_comma));
      r.ty = std::move(t);
    }
    TRY(auto comma, list_comma(c));
    return FnParam{std::move(r), comma};
  }
  FnTypedParam t;
  // Taken before `mut` and the pattern are read, so that a variadic found after the colon can
  // still get back its full name.
  size_t start = c.pos();
  if (ellipsis_at(c)) return variadic(c, std::move(attrs), start);
  t.attributes = std::move(attrs);
  // `mut` is split off only in front of a plain name; otherwise it stays in the pattern run.
  if (c.ident_at("mut") && c.any_ident_at(1)) t.mut_kw = *c.next().ident();
  // Colons of a path such as `A::B(x)` do not end the pattern. The comma does, so a parameter
  // without a type, like the first in `(u8, u16)`, fails with "expected `:`, found `,`" and does
  // not run into the next one.
  t.pattern = take_until(c, [](const Cursor& k) { return single_colon_at(k) || k.punct_at(','); });
  if (t.pattern.empty()) return c.expected("a parameter");
  TRY(t.colon, expect_punct(c, ':'));
  // The second variadic form, `args: ...`. Only the attributes are carried over from `t`; the name
  // is sliced again from `start`.
  if (ellipsis_at(c)) return variadic(c, std::move(t.attributes), start);
  TRY(t.ty, type_until(c, at_comma));
  TRY(auto comma, list_comma(c));
  return FnParam{std::move(t), comma};
}

Result<std::vector<FnParam>> fn_params(const Group& g) {
  std::vector<FnParam> out;
  Cursor c = Cursor::inside(g);
  while (!c.at_end()) {
    TRY(FnParam p, fn_param(c));
    out.push_back(std::move(p));
  }
  return out;
}

Result<FnQualifiers> fn_qualifiers(Cursor& c) {
  // The keywords are tried once each in this fixed order. One out of place, as in `async const
  // fn`, stays at the cursor and makes the demand for `fn` in `function()` fail.
  FnQualifiers q;
  q.default_kw = opt_keyword(c, "default");
  q.const_kw = opt_keyword(c, "const");
  q.async_kw = opt_keyword(c, "async");
  q.unsafe_kw = opt_keyword(c, "unsafe");
  // `safe` is stored in the same field as `unsafe`, so a set `unsafe_kw` does not by itself mean
  // an unsafe function; look at the identifier's text.
  if (!q.unsafe_kw && c.ident_at("safe") && c.ident_at("fn", 1)) q.unsafe_kw = *c.next().ident();
  q.extern_kw = opt_keyword(c, "extern");
  // A bare `extern fn` has no ABI string, and `abi` then stays unset.
  if (q.extern_kw && c.peek() && c.peek()->is_literal()) q.abi = *c.next().literal();
  return q;
}

Result<Function> Parser::function(Cursor& c, std::vector<Attribute> attrs,
                                  std::optional<Visibility> vis) {
  auto f = with_head<Function>(std::move(attrs), std::move(vis));
  // A reference into `f`: filling `s` fills the signature of the node that is returned.
  FnSignature& s = f.sig;
  TRY(s.qualifiers, fn_qualifiers(c));
  TRY(s.fn_kw, expect_keyword(c, "fn"));
  TRY(s.name, expect_ident(c, "the function's name"));
  TRY(s.generics, opt_generics(c));
  TRY(Group params, expect_group(c, Delimiter::Parenthesis));
  s.parens = DelimSpan::of(params);
  TRY(s.params, fn_params(params));
  if (c.arrow_at()) {
    s.arrow = c.slice(c.pos(), c.pos() + 2);
    c.advance(2);
    // Once an arrow is seen, a type is required. The `;` in `[u8; 4]` lies inside a bracket group
    // and cannot end it; one at the top level ends a declaration without a body.
    TRY(Type ret, type_until(
                      c,
                      [](const Cursor& k) {
                        return k.ident_at("where") || k.group_at(Delimiter::Brace) ||
                               block_fragment_at(k) || k.punct_at(';');
                      },
                      "the return type"));
    s.return_type = std::move(ret);
  }
  s.where_clause = opt_where(c);
  if (c.group_at(Delimiter::Brace) || block_fragment_at(c)) {
    // The body is stored as found, so for a `$body:block` fragment it is the invisible group with
    // the brace group inside.
    f.body = *c.next().group();
  } else if (c.punct_at(';')) {
    f.semicolon = *c.next().punct();
  } else {
    // `->` and `where` are offered only if neither has been read; after either one, a body or a
    // `;` is what can follow.
    return c.expected(s.return_type || s.where_clause ? "`{` or `;`" : "`->`, `where`, `{` or `;`");
  }
  return f;
}

// ---- Impl blocks and traits --------------------------------------------------------------

// The `for` of `impl Trait for Type`, as opposed to the `for<'a>` of a higher-ranked type
// (`dyn for<'a> Fn(&'a u8)`), which follows `dyn`, `+`, `&`, `*`, `mut` or `const`.
bool impl_for_at(const Cursor& c, size_t start) {
  // A `for` that is the first token of the type begins a higher-ranked type. The position test
  // also keeps the look back below from leaving the type and reading a token of the `impl` header.
  if (!c.ident_at("for") || c.pos() == start) return false;
  const TokenTree& prev = c.stream()[c.pos() - 1];
  if (prev.is_ident("dyn") || prev.is_ident("mut") || prev.is_ident("const") ||
      prev.is_ident("impl")) {
    return false;
  }
  if (prev.is_punct('+') || prev.is_punct('&') || prev.is_punct('*')) return false;
  return true;
}

Result<Impl> Parser::impl_item(Cursor& c, std::vector<Attribute> attrs) {
  Impl i;
  i.attributes = std::move(attrs);
  i.default_kw = opt_keyword(c, "default");
  i.unsafe_kw = opt_keyword(c, "unsafe");
  TRY(i.impl_kw, expect_keyword(c, "impl"));
  TRY(i.generics, opt_generics(c));
  i.negation = opt_punct(c, '!');
  // Fixed after the generics and the `!`, so that `impl_for_at()` knows where the type begins.
  size_t start = c.pos();
  auto end_of_self = [](const Cursor& k) {
    return k.ident_at("where") || k.group_at(Delimiter::Brace);
  };
  // Whether the first type is the trait or the implementing type is open until the token after it.
  // `impl Clone for Foo {` stops at `for`, so `Clone` is the trait; `impl Foo {` stops at the
  // brace, so `Foo` is the type itself.
  TRY(Type first,
      type_until(c, [&](const Cursor& k) { return impl_for_at(k, start) || end_of_self(k); }));
  if (c.ident_at("for")) {
    i.trait_ty = std::move(first);
    i.for_kw = *c.next().ident();
    TRY(i.self_ty, type_until(c, end_of_self));
  } else if (i.negation) {
    // A negative impl such as `impl !Send for Foo {}` has to name a trait, so it cannot do without
    // the `for`.
    return c.expected("`for`");
  } else {
    i.self_ty = std::move(first);
  }
  i.where_clause = opt_where(c);
  TRY_VOID(member_block(c, i));
  return i;
}

Result<Trait> Parser::trait_item(Cursor& c, std::vector<Attribute> attrs,
                                 std::optional<Visibility> vis) {
  auto t = with_head<Trait>(std::move(attrs), std::move(vis));
  t.unsafe_kw = opt_keyword(c, "unsafe");
  t.auto_kw = opt_keyword(c, "auto");
  TRY(t.trait_kw, expect_keyword(c, "trait"));
  TRY(t.name, expect_ident(c, "the trait's name"));
  TRY(t.generics, opt_generics(c));
  if (c.punct_at(':')) {
    t.bounds_colon = *c.next().punct();
    // Bounds may be empty, as in `trait A: {}`. Stopping at `;` and `=` too keeps them from
    // swallowing the text behind; `member_block()` then reports the missing `{` at that token.
    t.bounds = take_until(c, [](const Cursor& k) {
      return k.ident_at("where") || k.group_at(Delimiter::Brace) || k.punct_at(';') ||
             k.punct_at('=');
    });
  }
  t.where_clause = opt_where(c);
  TRY_VOID(member_block(c, t));
  return t;
}

// ---- Modules and the other items ---------------------------------------------------------

Result<Module> Parser::module(Cursor& c, std::vector<Attribute> attrs,
                              std::optional<Visibility> vis) {
  auto m = with_head<Module>(std::move(attrs), std::move(vis));
  m.unsafe_kw = opt_keyword(c, "unsafe");
  m.mod_kw = *c.next().ident();
  TRY(m.name, expect_ident(c, "the module's name"));
  // A module without a body adds no nesting, so it returns before the depth test.
  if (c.punct_at(';')) {
    m.semicolon = *c.next().punct();
    return m;
  }
  TRY(Group body, expect_group(c, Delimiter::Brace));
  // Tested before the body is read, which is what bounds the recursion. A parser at depth 0 opens
  // the first body, so exactly `kMaxModuleDepth` nested bodies are accepted and the next one
  // fails, at its own `mod` keyword.
  if (depth_ >= kMaxModuleDepth) {
    return SpannedError(
        "modules nested more than " + std::to_string(kMaxModuleDepth) + " deep are not supported",
        m.mod_kw.span());
  }
  ModuleBody b;
  b.braces = DelimSpan::of(body);
  Cursor in = Cursor::inside(body);
  TRY(b.inner_attributes, inner_attributes(in));
  // The higher depth belongs to the nested parser alone; siblings that follow this module are read
  // at the old depth.
  Parser nested(depth_ + 1);
  TRY(b.items, nested.items_until_end(in));
  m.body = std::move(b);
  return m;
}

// The `: Type [= value];` of a constant or static.
template <class Node>
Status typed_value(Cursor& c, Node& n) {
  TRY(n.colon, expect_punct(c, ':'));
  // The `;` of an array type such as `[u8; 2]` is inside its group, so only one at the top level
  // ends the type.
  TRY(n.ty, type_until(c, [](const Cursor& x) { return x.punct_at('=') || x.punct_at(';'); }));
  // The value may be missing, as for a constant that a trait merely declares. After an `=`,
  // however, something has to stand before the `;`.
  if (c.punct_at('=')) {
    n.eq = *c.next().punct();
    if (c.at_end() || c.punct_at(';')) return c.expected("an expression");
    n.value = take_until_semicolon(c);
  }
  TRY(n.semicolon, expect_punct(c, ';'));
  return ok_status();
}

Result<Const> Parser::const_item(Cursor& c, std::vector<Attribute> attrs,
                                 std::optional<Visibility> vis) {
  auto k = with_head<Const>(std::move(attrs), std::move(vis));
  // `default` was accepted by `classify()` only with a matching keyword behind it, so the `const`
  // that follows can be taken unchecked.
  k.default_kw = opt_keyword(c, "default");
  k.const_kw = *c.next().ident();
  TRY(k.name, expect_ident(c, "the constant's name"));
  TRY_VOID(typed_value(c, k));
  return k;
}

Result<Static> Parser::static_item(Cursor& c, std::vector<Attribute> attrs,
                                   std::optional<Visibility> vis) {
  auto s = with_head<Static>(std::move(attrs), std::move(vis));
  // One field serves both words, so the identifier itself tells `unsafe` from `safe`.
  if (c.ident_at("unsafe") || c.ident_at("safe")) s.safety_kw = *c.next().ident();
  s.static_kw = *c.next().ident();
  s.mut_kw = opt_keyword(c, "mut");
  TRY(s.name, expect_ident(c, "the static's name"));
  TRY_VOID(typed_value(c, s));
  return s;
}

Result<TypeAlias> Parser::type_alias(Cursor& c, std::vector<Attribute> attrs,
                                     std::optional<Visibility> vis) {
  auto t = with_head<TypeAlias>(std::move(attrs), std::move(vis));
  t.default_kw = opt_keyword(c, "default");
  t.type_kw = *c.next().ident();
  TRY(t.name, expect_ident(c, "the type's name"));
  TRY(t.generics, opt_generics(c));
  // Bounds appear on associated types, as in `type Item: Clone;`. They end at the first `=`
  // outside angle brackets, so an `Iterator<Item = u8>` among them stays whole.
  if (c.punct_at(':')) {
    t.bounds_colon = *c.next().punct();
    t.bounds = take_until(c, [](const Cursor& k) {
      return k.ident_at("where") || k.punct_at('=') || k.punct_at(';');
    });
  }
  // A where clause can stand on either side of the `=`. The two are kept in separate fields, so it
  // stays known where each was written.
  t.where_clause = opt_where(c);
  if (c.punct_at('=')) {
    t.eq = *c.next().punct();
    TRY(Type v,
        type_until(c, [](const Cursor& k) { return k.ident_at("where") || k.punct_at(';'); }));
    t.value = std::move(v);
    t.where_after = opt_where(c);
  }
  TRY(t.semicolon, expect_punct(c, ';'));
  return t;
}

Result<Use> Parser::use_item(Cursor& c, std::vector<Attribute> attrs,
                             std::optional<Visibility> vis) {
  auto u = with_head<Use>(std::move(attrs), std::move(vis));
  u.use_kw = *c.next().ident();
  // Checked first because `take_until_semicolon()` would return an empty run for `use ;`. The tree
  // is not examined further; a list like `{a, b}` is a single group token in it.
  if (c.at_end() || c.punct_at(';')) return c.expected("a path to import");
  u.tree = take_until_semicolon(c);
  TRY(u.semicolon, expect_punct(c, ';'));
  return u;
}

Result<ExternCrate> Parser::extern_crate(Cursor& c, std::vector<Attribute> attrs,
                                         std::optional<Visibility> vis) {
  auto e = with_head<ExternCrate>(std::move(attrs), std::move(vis));
  e.extern_kw = *c.next().ident();
  // `classify()` chose this kind on seeing both words, so neither is tested again.
  e.crate_kw = *c.next().ident();
  TRY(e.name, expect_ident(c, "the crate's name"));
  if (c.ident_at("as")) {
    e.as_kw = *c.next().ident();
    TRY(Ident r, expect_ident(c, "a name after `as`"));
    e.rename = std::move(r);
  }
  TRY(e.semicolon, expect_punct(c, ';'));
  return e;
}

Result<ExternBlock> Parser::extern_block(Cursor& c, std::vector<Attribute> attrs) {
  ExternBlock e;
  e.attributes = std::move(attrs);
  e.unsafe_kw = opt_keyword(c, "unsafe");
  e.extern_kw = *c.next().ident();
  if (c.peek() && c.peek()->is_literal()) e.abi = *c.next().literal();
  TRY(Group body, expect_group(c, Delimiter::Brace));
  e.braces = DelimSpan::of(body);
  Cursor in = Cursor::inside(body);
  TRY(e.inner_attributes, inner_attributes(in));
  // Contents are read by the same `item()` as a module's. The block counts as one level, so a
  // module inside it reaches the depth limit sooner.
  Parser nested(depth_ + 1);
  TRY(e.items, nested.items_until_end(in));
  return e;
}

Result<MacroItem> Parser::macro_item(Cursor& c, std::vector<Attribute> attrs) {
  MacroItem m;
  m.attributes = std::move(attrs);
  // `macro_path_at()` has already found the `!`, and the loop below depends on that: it has no
  // test for the end. Call this method only on input classified as a macro.
  size_t start = c.pos();
  while (!c.punct_at('!')) c.advance();
  m.path = c.slice(start, c.pos());
  m.bang = *c.next().punct();
  // Just the bare `macro_rules` takes a name after the `!`. For any other macro an identifier
  // there fails the delimiter test below.
  if (m.path.size() == 1 && m.path[0].is_ident("macro_rules")) {
    TRY(Ident name, expect_ident(c, "the macro's name"));
    m.name = std::move(name);
  }
  auto* t = c.peek();
  if (!t || !t->group() || t->is_group(Delimiter::None)) return c.expected("`(`, `[` or `{`");
  m.body = *c.next().group();
  // After a braced body a `;` is optional and is kept if written; after `(...)` or `[...]` it is
  // required, as in `m!(x);`.
  if (m.body.delimiter() == Delimiter::Brace) {
    m.semicolon = opt_punct(c, ';');
  } else {
    TRY(Punct semi, expect_punct(c, ';'));
    m.semicolon = semi;
  }
  return m;
}

// The end of a whole input: errors at its end show at its last token.
Cursor top_cursor(const TokenStream& ts) {
  // Empty input has no token to point at, so the call site stands in for it.
  Span end = ts.empty() ? Span::call_site() : ts.back().span();
  if (!ts.empty()) {
    // For a closing group the error should show at its last delimiter, not over the whole group.
    if (auto* g = ts.back().group()) end = g->span_close();
  }
  return Cursor(ts, end, "the end of the input");
}

}  // namespace

Result<std::vector<Attribute>> parse_attributes(const TokenStream& ts) {
  Cursor c = top_cursor(ts);
  std::vector<Attribute> out;
  // Outer and inner attributes may be mixed here, unlike in the readers used for items. Empty
  // input gives an empty list.
  while (!c.at_end()) {
    if (!c.punct_at('#')) return c.expected("`#`");
    TRY(Attribute a, attribute(c));
    out.push_back(std::move(a));
  }
  return out;
}

Result<Item> parse_item(const TokenStream& ts) {
  Cursor c = top_cursor(ts);
  Parser p(0);
  TRY(Item item, p.item(c));
  // The input must be exactly one item. Leftover tokens are an error at the first of them, and
  // empty input has already failed in `item()` with "expected an item, found the end of the
  // input".
  if (!c.at_end()) return c.expected("nothing after the item");
  return item;
}

Result<File> parse_file(const TokenStream& ts) {
  Cursor c = top_cursor(ts);
  File f;
  // Read before any item, since a `#![...]` further down is rejected as part of the next item.
  // Empty input gives a file with no attributes and no items.
  TRY(f.inner_attributes, inner_attributes(c));
  Parser p(0);
  TRY(f.items, p.items_until_end(c));
  return f;
}

}  // namespace quorvel::parse
