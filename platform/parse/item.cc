// Rendering and accessors of the declaration tree. Each node renders its parts in source
// order with the tokens (and group spans) it was parsed from.
#include "platform/parse/item.h"

namespace quorvel::parse {

namespace {

// The building block for optional tokens: an absent part renders as nothing, so `to_tokens` needs
// no separate case for each form of a declaration.
template <class T>
void push_opt(TokenStream& out, const std::optional<T>& t) {
  if (t) out.push(*t);
}

void push_where(TokenStream& out, const std::optional<WhereClause>& w) {
  if (w) out.extend(w->to_tokens());
}

void push_generics(TokenStream& out, const std::optional<GenericParams>& g) {
  if (g) out.extend(g->tokens);
}

// The `: Type [= value];` of a constant or static.
template <class Node>
void push_typed_value(TokenStream& out, const Node& n) {
  // `Node` needs `colon`, `ty`, `eq`, `value` and `semicolon` under these names. `eq` and `value`
  // are tested apart, so an edit that adds or removes a value must change both, or the output has
  // a lone `=` or a value without one.
  out.push(n.colon);
  out.extend(n.ty.tokens);
  push_opt(out, n.eq);
  if (n.value) out.extend(*n.value);
  out.push(n.semicolon);
}

// First attribute's `#`, else visibility, else `fallback`.
Span head_span(const std::vector<Attribute>& attrs, const std::optional<Visibility>& vis,
               Span fallback) {
  // Attributes are tested before visibility because they come first in the source. The caller
  // passes the span of its first keyword or name as `fallback`.
  if (!attrs.empty()) return attrs.front().span();
  if (vis) return vis->span();
  return fallback;
}

// Order matters: the first keyword present in the list wins, so callers list them as they stand in
// the source. The list holds pointers to the node's own optionals and must not contain null.
Span first_opt(std::initializer_list<const std::optional<Ident>*> kws, Span fallback) {
  for (auto* k : kws) {
    if (k->has_value()) return (*k)->span();
  }
  return fallback;
}

}  // namespace

// ---- Fields ------------------------------------------------------------------------------

Span NamedField::span() const { return head_span(attributes, vis, name.span()); }

// Each field carries its own comma, so a missing one after the last field stays missing. A field
// appended behind one without a comma needs that comma set first, or the two run together.
TokenStream NamedField::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(name);
  out.push(colon);
  out.extend(ty.tokens);
  push_opt(out, comma);
  return out;
}

Span TupleField::span() const { return head_span(attributes, vis, ty.span()); }

TokenStream TupleField::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.extend(ty.tokens);
  push_opt(out, comma);
  return out;
}

// A unit or a field list without entries has no token to point at and gives the call site.
Span Fields::first_field_span() const {
  if (is_named() && !named.empty()) return named.front().span();
  if (is_tuple() && !tuple.empty()) return tuple.front().span();
  return Span::call_site();
}

// Unit renders as nothing, while an empty named or tuple list still renders its `{}` or `()`. The
// group is rebuilt from the fields with the stored delimiter spans, so edits to the fields show up
// and the delimiters keep their positions.
TokenStream Fields::to_tokens() const {
  TokenStream inner;
  switch (kind) {
    case FieldsKind::Unit:
      return TokenStream();
    case FieldsKind::Named:
      for (const auto& f : named) inner.extend(f.to_tokens());
      return TokenStream{delim.make(Delimiter::Brace, std::move(inner))};
    case FieldsKind::Tuple:
      for (const auto& f : tuple) inner.extend(f.to_tokens());
      return TokenStream{delim.make(Delimiter::Parenthesis, std::move(inner))};
  }
  return TokenStream();
}

// ---- Data types --------------------------------------------------------------------------

Span Struct::span() const { return head_span(attributes, vis, struct_kw.span()); }

TokenStream Struct::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(struct_kw);
  out.push(name);
  push_generics(out, generics);
  // The place of `where` depends on the form: `struct A<T>(T) where T: B;` has it after the
  // fields, `struct A<T> where T: B { .. }` before them. A unit struct takes the second branch,
  // where the fields add nothing.
  if (fields.is_tuple()) {
    out.extend(fields.to_tokens());
    push_where(out, where_clause);
  } else {
    push_where(out, where_clause);
    out.extend(fields.to_tokens());
  }
  push_opt(out, semicolon);
  return out;
}

Span Variant::span() const { return head_span(attributes, vis, name.span()); }

TokenStream Variant::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(name);
  out.extend(fields.to_tokens());
  if (discriminant) {
    out.push(discriminant->eq);
    out.push(discriminant->value);
  }
  push_opt(out, comma);
  return out;
}

Span Enum::span() const { return head_span(attributes, vis, enum_kw.span()); }

TokenStream Enum::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(enum_kw);
  out.push(name);
  push_generics(out, generics);
  push_where(out, where_clause);
  TokenStream inner;
  for (const auto& v : variants) inner.extend(v.to_tokens());
  out.push(braces.make(Delimiter::Brace, std::move(inner)));
  return out;
}

Span Union::span() const { return head_span(attributes, vis, union_kw.span()); }

TokenStream Union::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(union_kw);
  out.push(name);
  push_generics(out, generics);
  push_where(out, where_clause);
  out.extend(fields.to_tokens());
  return out;
}

// ---- Functions ---------------------------------------------------------------------------

TokenStream FnQualifiers::to_tokens() const {
  // The order is that of the source, and `Function::span` lists the keywords the same way; a new
  // qualifier has to go into both.
  TokenStream out;
  push_opt(out, default_kw);
  push_opt(out, const_kw);
  push_opt(out, async_kw);
  push_opt(out, unsafe_kw);
  push_opt(out, extern_kw);
  push_opt(out, abi);
  return out;
}

// The lifetime needs no case of its own: it can only follow `&`, which is tested before.
Span Receiver::span() const {
  if (!attributes.empty()) return attributes.front().span();
  if (ampersand) return ampersand->span();
  if (mut_kw) return mut_kw->span();
  return self_kw.span();
}

TokenStream Receiver::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  push_opt(out, ampersand);
  // An empty stream when the reference has no lifetime, so `&self` and `&'a mut self` share this
  // path.
  out.extend(lifetime);
  push_opt(out, mut_kw);
  out.push(self_kw);
  push_opt(out, colon);
  if (ty) out.extend(ty->tokens);
  return out;
}

// Only a plain name qualifies: `&x` is two tokens and gives null. `mut` is stored outside the
// pattern, so `mut x` still gives `x`.
const Ident* FnTypedParam::name() const {
  if (pattern.size() != 1) return nullptr;
  return pattern.front().ident();
}

Span FnTypedParam::span() const {
  if (!attributes.empty()) return attributes.front().span();
  if (mut_kw) return mut_kw->span();
  return first_span(pattern);
}

TokenStream FnTypedParam::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  push_opt(out, mut_kw);
  out.extend(pattern);
  out.push(colon);
  out.extend(ty.tokens);
  return out;
}

Span FnVariadic::span() const {
  if (!attributes.empty()) return attributes.front().span();
  return first_span(name.empty() ? dots : name);
}

TokenStream FnVariadic::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  // No colon is pushed here, so the one in `args: ...` has to be among the stored tokens.
  out.extend(name);
  out.extend(dots);
  return out;
}

Span FnParam::span() const {
  // Needs `span()` on each alternative of the variant, as the next method needs `to_tokens()`; a
  // type that lacks them does not compile.
  return std::visit([](const auto& p) { return p.span(); }, param);
}

TokenStream FnParam::to_tokens() const {
  TokenStream out = std::visit([](const auto& p) { return p.to_tokens(); }, param);
  push_opt(out, comma);
  return out;
}

// Builds a new group on each call from the current parameters, with the stored parenthesis spans.
Group FnSignature::params_group() const {
  TokenStream inner;
  for (const auto& p : params) inner.extend(p.to_tokens());
  return parens.make(Delimiter::Parenthesis, std::move(inner));
}

TokenStream FnSignature::to_tokens() const {
  TokenStream out = qualifiers.to_tokens();
  out.push(fn_kw);
  out.push(name);
  push_generics(out, generics);
  out.push(params_group());
  // The arrow and the type are held apart, so adding or removing a return type means changing
  // both.
  out.extend(arrow);
  if (return_type) out.extend(return_type->tokens);
  push_where(out, where_clause);
  return out;
}

const Receiver* Function::receiver() const {
  if (sig.params.empty()) return nullptr;
  return sig.params.front().receiver();
}

Span Function::span() const {
  const FnQualifiers& q = sig.qualifiers;
  // The ABI string is left out of the list because it can only follow `extern`.
  Span kw = first_opt({&q.default_kw, &q.const_kw, &q.async_kw, &q.unsafe_kw, &q.extern_kw},
                      sig.fn_kw.span());
  return head_span(attributes, vis, kw);
}

TokenStream Function::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.extend(sig.to_tokens());
  // A body for `fn f() {}`, a semicolon for `fn f();`. Both are rendered if set, so giving a body
  // to a bare declaration means clearing `semicolon`.
  push_opt(out, body);
  push_opt(out, semicolon);
  return out;
}

// ---- Constants, statics, type aliases ----------------------------------------------------

Span Const::span() const {
  return head_span(attributes, vis, default_kw ? default_kw->span() : const_kw.span());
}

TokenStream Const::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  push_opt(out, default_kw);
  out.push(const_kw);
  out.push(name);
  push_typed_value(out, *this);
  return out;
}

Span Static::span() const {
  return head_span(attributes, vis, safety_kw ? safety_kw->span() : static_kw.span());
}

TokenStream Static::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  push_opt(out, safety_kw);
  out.push(static_kw);
  // The safety keyword stands before `static` and `mut` after it, as in `unsafe static mut A:
  // u8;`.
  push_opt(out, mut_kw);
  out.push(name);
  push_typed_value(out, *this);
  return out;
}

Span TypeAlias::span() const {
  return head_span(attributes, vis, default_kw ? default_kw->span() : type_kw.span());
}

TokenStream TypeAlias::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  push_opt(out, default_kw);
  out.push(type_kw);
  out.push(name);
  push_generics(out, generics);
  push_opt(out, bounds_colon);
  out.extend(bounds);
  // A `where` has two possible places: this one before `=`, and `where_after` behind the value.
  // They are separate fields, so each clause is rendered in its own place.
  push_where(out, where_clause);
  push_opt(out, eq);
  if (value) out.extend(value->tokens);
  push_where(out, where_after);
  out.push(semicolon);
  return out;
}

Span MacroItem::span() const {
  if (!attributes.empty()) return attributes.front().span();
  return path.empty() ? bang.span() : path.front().span();
}

TokenStream MacroItem::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  out.extend(path);
  out.push(bang);
  // Set for forms such as `macro_rules! name { .. }`; a plain call `name!(..);` goes from `!`
  // straight to its body.
  push_opt(out, name);
  out.push(body);
  push_opt(out, semicolon);
  return out;
}

// ---- Impl blocks and traits --------------------------------------------------------------

const std::vector<Attribute>& ImplMember::attributes() const {
  // The return type is spelled out because a lambda with a deduced type would return a copy, and
  // the reference handed out would dangle.
  return std::visit([](const auto& n) -> const std::vector<Attribute>& { return n.attributes; },
                    node_);
}

std::vector<Attribute>& ImplMember::attributes() {
  return std::visit([](auto& n) -> std::vector<Attribute>& { return n.attributes; }, node_);
}

Span ImplMember::span() const {
  return std::visit([](const auto& n) { return n.span(); }, node_);
}

TokenStream ImplMember::to_tokens() const {
  return std::visit([](const auto& n) { return n.to_tokens(); }, node_);
}

namespace {

// Inner attributes go first, since `#![..]` is valid only at the top of a block.
Group member_block(const DelimSpan& braces, const std::vector<Attribute>& inner,
                   const std::vector<ImplMember>& members) {
  TokenStream body;
  append_attributes(body, inner);
  for (const auto& m : members) body.extend(m.to_tokens());
  return braces.make(Delimiter::Brace, std::move(body));
}

}  // namespace

Span Impl::span() const {
  if (!attributes.empty()) return attributes.front().span();
  return first_opt({&default_kw, &unsafe_kw}, impl_kw.span());
}

TokenStream Impl::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  push_opt(out, default_kw);
  push_opt(out, unsafe_kw);
  out.push(impl_kw);
  push_generics(out, generics);
  push_opt(out, negation);
  // An inherent `impl A` leaves the negation, the trait and `for` unset, so only `self_ty` is
  // rendered; `impl !B for A` uses all of them.
  if (trait_ty) out.extend(trait_ty->tokens);
  push_opt(out, for_kw);
  out.extend(self_ty.tokens);
  push_where(out, where_clause);
  out.push(member_block(braces, inner_attributes, members));
  return out;
}

Span Trait::span() const {
  return head_span(attributes, vis, first_opt({&unsafe_kw, &auto_kw}, trait_kw.span()));
}

TokenStream Trait::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  push_opt(out, unsafe_kw);
  push_opt(out, auto_kw);
  out.push(trait_kw);
  out.push(name);
  push_generics(out, generics);
  push_opt(out, bounds_colon);
  out.extend(bounds);
  push_where(out, where_clause);
  out.push(member_block(braces, inner_attributes, members));
  return out;
}

// ---- Modules and the other items ---------------------------------------------------------

namespace {

// Recursive: a module in `items` comes back here through `Item::to_tokens`, so each nesting level
// costs native stack.
Group item_block(const DelimSpan& braces, const std::vector<Attribute>& inner,
                 const std::vector<Item>& items) {
  TokenStream body;
  append_attributes(body, inner);
  for (const auto& i : items) body.extend(i.to_tokens());
  return braces.make(Delimiter::Brace, std::move(body));
}

}  // namespace

Span Module::span() const {
  return head_span(attributes, vis, unsafe_kw ? unsafe_kw->span() : mod_kw.span());
}

TokenStream Module::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  push_opt(out, unsafe_kw);
  out.push(mod_kw);
  out.push(name);
  if (body) out.push(item_block(body->braces, body->inner_attributes, body->items));
  push_opt(out, semicolon);
  return out;
}

Span Use::span() const { return head_span(attributes, vis, use_kw.span()); }

TokenStream Use::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(use_kw);
  out.extend(tree);
  out.push(semicolon);
  return out;
}

Span ExternCrate::span() const { return head_span(attributes, vis, extern_kw.span()); }

TokenStream ExternCrate::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  append_visibility(out, vis);
  out.push(extern_kw);
  out.push(crate_kw);
  out.push(name);
  // `as_kw` and `rename` are separate optionals: renaming a crate means setting both.
  push_opt(out, as_kw);
  push_opt(out, rename);
  out.push(semicolon);
  return out;
}

Span ExternBlock::span() const {
  if (!attributes.empty()) return attributes.front().span();
  return unsafe_kw ? unsafe_kw->span() : extern_kw.span();
}

TokenStream ExternBlock::to_tokens() const {
  TokenStream out;
  append_attributes(out, attributes);
  push_opt(out, unsafe_kw);
  out.push(extern_kw);
  push_opt(out, abi);
  out.push(item_block(braces, inner_attributes, items));
  return out;
}

// ---- Item --------------------------------------------------------------------------------

namespace {

// Merges several lambdas into one visitor. For a node with its own lambda that one is chosen over
// the `const auto&` catch-all, because a non-template beats a template on an equal match.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

// The pointer goes into the item and is valid only as long as the node stays in place. The
// catch-all reads `n.name`, so a new node type without that field fails to compile until it gets
// its own lambda.
const Ident* Item::name() const {
  return std::visit(
      Overload{[](const Impl&) -> const Ident* { return nullptr; },
               [](const Use&) -> const Ident* { return nullptr; },
               [](const ExternBlock&) -> const Ident* { return nullptr; },
               [](const MacroItem& m) -> const Ident* { return m.name ? &*m.name : nullptr; },
               [](const Function& f) -> const Ident* { return &f.sig.name; },
               [](const auto& n) -> const Ident* { return &n.name; }},
      node_);
}

const std::vector<Attribute>& Item::attributes() const {
  return std::visit([](const auto& n) -> const std::vector<Attribute>& { return n.attributes; },
                    node_);
}

std::vector<Attribute>& Item::attributes() {
  return std::visit([](auto& n) -> std::vector<Attribute>& { return n.attributes; }, node_);
}

const GenericParams* Item::generics() const {
  // Takes the optional by reference: by value, the pointer would refer to a copy that is gone on
  // return.
  auto of = [](const std::optional<GenericParams>& g) { return g ? &*g : nullptr; };
  // The catch-all returns null, so a new node type with generics compiles without a lambda here
  // but reports none. The lambdas must agree on one pointer type, as `std::visit` requires.
  return std::visit(Overload{[&](const Struct& n) { return of(n.generics); },
                             [&](const Enum& n) { return of(n.generics); },
                             [&](const Union& n) { return of(n.generics); },
                             [&](const Function& n) { return of(n.sig.generics); },
                             [&](const Impl& n) { return of(n.generics); },
                             [&](const Trait& n) { return of(n.generics); },
                             [&](const TypeAlias& n) { return of(n.generics); },
                             [](const auto&) -> const GenericParams* { return nullptr; }},
                    node_);
}

// For a type alias this is the clause before `=`; `where_after` is not reported.
const WhereClause* Item::where_clause() const {
  auto of = [](const std::optional<WhereClause>& w) { return w ? &*w : nullptr; };
  return std::visit(Overload{[&](const Struct& n) { return of(n.where_clause); },
                             [&](const Enum& n) { return of(n.where_clause); },
                             [&](const Union& n) { return of(n.where_clause); },
                             [&](const Function& n) { return of(n.sig.where_clause); },
                             [&](const Impl& n) { return of(n.where_clause); },
                             [&](const Trait& n) { return of(n.where_clause); },
                             [&](const TypeAlias& n) { return of(n.where_clause); },
                             [](const auto&) -> const WhereClause* { return nullptr; }},
                    node_);
}

Span Item::span() const {
  return std::visit([](const auto& n) { return n.span(); }, node_);
}

TokenStream Item::to_tokens() const {
  return std::visit([](const auto& n) { return n.to_tokens(); }, node_);
}

TokenStream File::to_tokens() const {
  TokenStream out;
  // Inner attributes lead, as in a block, but a file has no delimiters, so the tokens go out
  // without a group.
  append_attributes(out, inner_attributes);
  for (const auto& i : items) out.extend(i.to_tokens());
  return out;
}

}  // namespace quorvel::parse
