#pragma once

// The declaration tree of one item: struct, enum, union, function, impl block, trait,
// module, use, const, static, type alias, extern crate, extern block and macro item.
// Types, expressions, patterns and generic parameter lists stay raw token runs.
//
//   TRY(Item item, parse_item(tokens));
//   if (Struct* s = item.as_struct()) s->attributes.erase(s->attributes.begin());
//   TokenStream out = item.to_tokens();
//
// Nodes are plain records with public members: edit them in place (remove or add
// attributes and members, replace a body or a name, copy a function). Every node keeps
// each token it was parsed from, separators and group spans included, so a node renders
// back to exactly its tokens unless it was edited. `span()` of a node is the span that
// errors about it show at: its first token (first attribute's `#`, else visibility, else
// its first keyword or name).

#include <optional>
#include <variant>
#include <vector>

#include "platform/parse/attribute.h"
#include "platform/parse/type.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::parse {

class Item;

// ---- Fields ------------------------------------------------------------------------------

struct NamedField {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident name = keyword_ident("_");
  Punct colon{':'};
  Type ty;
  std::optional<Punct> comma;

  Span span() const;  // first attribute's `#`, else visibility, else the name
  TokenStream to_tokens() const;
};

struct TupleField {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Type ty;
  std::optional<Punct> comma;

  Span span() const;  // first attribute's `#`, else visibility, else the type
  TokenStream to_tokens() const;
};

enum class FieldsKind { Unit, Named, Tuple };

// The fields of a struct, union or variant: none, `{ named }` or `( tuple )`.
struct Fields {
  FieldsKind kind = FieldsKind::Unit;
  DelimSpan delim;                // the brace or parenthesis group (not for Unit)
  std::vector<NamedField> named;  // Named only
  std::vector<TupleField> tuple;  // Tuple only

  bool is_unit() const { return kind == FieldsKind::Unit; }
  bool is_named() const { return kind == FieldsKind::Named; }
  bool is_tuple() const { return kind == FieldsKind::Tuple; }
  size_t size() const { return is_named() ? named.size() : tuple.size(); }
  // The delimited group; the call site for a unit struct or variant.
  Span span() const { return is_unit() ? Span::call_site() : delim.whole; }
  // The first field's first token; the call site without fields.
  Span first_field_span() const;
  // The group (nothing for Unit).
  TokenStream to_tokens() const;
};

// ---- Data types --------------------------------------------------------------------------

struct Struct {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident struct_kw = keyword_ident("struct");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  // Before the fields for named and unit structs, after them for tuple structs.
  std::optional<WhereClause> where_clause;
  Fields fields;
  std::optional<Punct> semicolon;  // unit and tuple structs

  Span span() const;
  TokenStream to_tokens() const;
};

struct Discriminant {
  Punct eq{'='};
  TokenTree value;  // exactly one token tree
};

struct Variant {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident name = keyword_ident("_");
  Fields fields;
  std::optional<Discriminant> discriminant;
  std::optional<Punct> comma;

  Span span() const;
  TokenStream to_tokens() const;
};

struct Enum {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident enum_kw = keyword_ident("enum");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  std::optional<WhereClause> where_clause;
  DelimSpan braces;
  std::vector<Variant> variants;

  Span span() const;
  TokenStream to_tokens() const;
};

struct Union {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident union_kw = keyword_ident("union");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  std::optional<WhereClause> where_clause;
  Fields fields;  // always Named

  Span span() const;
  TokenStream to_tokens() const;
};

// ---- Functions ---------------------------------------------------------------------------

struct FnQualifiers {
  std::optional<Ident> default_kw;
  std::optional<Ident> const_kw;
  std::optional<Ident> async_kw;
  std::optional<Ident> unsafe_kw;  // `unsafe`, or `safe` in an extern block
  std::optional<Ident> extern_kw;
  std::optional<Literal> abi;  // `extern "C"`

  bool any() const { return default_kw || const_kw || async_kw || unsafe_kw || extern_kw; }
  TokenStream to_tokens() const;
};

// `self`, `mut self`, `&self`, `&'a mut self`, `self: Box<Self>`, `mut self: T`.
struct Receiver {
  std::vector<Attribute> attributes;
  std::optional<Punct> ampersand;
  TokenStream lifetime;  // `'a`, empty without
  std::optional<Ident> mut_kw;
  Ident self_kw = keyword_ident("self");
  std::optional<Punct> colon;  // a typed receiver `self: T`
  std::optional<Type> ty;

  bool is_ref() const { return ampersand.has_value(); }
  bool is_mut() const { return mut_kw.has_value(); }
  Span span() const;
  TokenStream to_tokens() const;
};

// `name: Type`, with attributes and `mut`; a pattern stays raw.
struct FnTypedParam {
  std::vector<Attribute> attributes;
  std::optional<Ident> mut_kw;
  TokenStream pattern;  // the name, or a pattern such as `(a, b)`
  Punct colon{':'};
  Type ty;

  // The name when the pattern is one identifier (`_` included), else null.
  const Ident* name() const;
  void set_name(Ident name) { pattern = TokenStream{std::move(name)}; }
  Span span() const;
  TokenStream to_tokens() const;
};

// `...` or `args: ...`: the last parameter of a C-variadic function in an extern block.
struct FnVariadic {
  std::vector<Attribute> attributes;
  TokenStream name;  // the pattern and `:` before `...`, empty for a bare `...`
  TokenStream dots;  // the three `.`

  Span span() const;
  TokenStream to_tokens() const;
};

struct FnParam {
  std::variant<Receiver, FnTypedParam, FnVariadic> param;
  std::optional<Punct> comma;

  const Receiver* receiver() const { return std::get_if<Receiver>(&param); }
  Receiver* receiver() { return std::get_if<Receiver>(&param); }
  const FnTypedParam* typed() const { return std::get_if<FnTypedParam>(&param); }
  FnTypedParam* typed() { return std::get_if<FnTypedParam>(&param); }
  const FnVariadic* variadic() const { return std::get_if<FnVariadic>(&param); }
  Span span() const;
  TokenStream to_tokens() const;
};

// Everything of a function but its attributes, visibility and body.
struct FnSignature {
  FnQualifiers qualifiers;
  Ident fn_kw = keyword_ident("fn");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  DelimSpan parens;
  std::vector<FnParam> params;
  TokenStream arrow;  // `->`, empty without return type
  std::optional<Type> return_type;
  std::optional<WhereClause> where_clause;

  // The parameters' group.
  Group params_group() const;
  TokenStream to_tokens() const;
};

struct Function {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  FnSignature sig;
  std::optional<Group> body;       // `{ ... }`, or an invisible group holding one (from a macro)
  std::optional<Punct> semicolon;  // a declaration without body

  const Ident& name() const { return sig.name; }
  // The receiver when the first parameter is one.
  const Receiver* receiver() const;
  Span span() const;  // first attribute's `#`, else visibility, else qualifiers or `fn`
  TokenStream to_tokens() const;
};

// ---- Constants, statics, type aliases ----------------------------------------------------

struct Const {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  std::optional<Ident> default_kw;
  Ident const_kw = keyword_ident("const");
  Ident name = keyword_ident("_");  // `_` for an unnamed constant
  Punct colon{':'};
  Type ty;
  std::optional<Punct> eq;
  std::optional<TokenStream> value;  // the initializer; absent in `const X: T;`
  Punct semicolon{';'};

  Span span() const;  // first attribute's `#`, else visibility, else `const`
  TokenStream to_tokens() const;
};

struct Static {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  std::optional<Ident> safety_kw;  // `unsafe` or `safe` in an extern block
  Ident static_kw = keyword_ident("static");
  std::optional<Ident> mut_kw;
  Ident name = keyword_ident("_");
  Punct colon{':'};
  Type ty;
  std::optional<Punct> eq;
  std::optional<TokenStream> value;  // absent in an extern block
  Punct semicolon{';'};

  Span span() const;
  TokenStream to_tokens() const;
};

// `type Name<...>: Bounds where ... = Value where ...;` (associated or not).
struct TypeAlias {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  std::optional<Ident> default_kw;
  Ident type_kw = keyword_ident("type");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  std::optional<Punct> bounds_colon;
  TokenStream bounds;  // after `:`, as written
  std::optional<WhereClause> where_clause;
  std::optional<Punct> eq;
  std::optional<Type> value;
  std::optional<WhereClause> where_after;  // a where clause after the value
  Punct semicolon{';'};

  Span span() const;
  TokenStream to_tokens() const;
};

// `name! (...)`, `path::name! { ... }`, `macro_rules! name { ... }`.
struct MacroItem {
  std::vector<Attribute> attributes;
  TokenStream path;
  Punct bang{'!'};
  std::optional<Ident> name;  // `macro_rules! name`
  Group body = Group(Delimiter::Brace, {});
  std::optional<Punct> semicolon;

  Span span() const;
  TokenStream to_tokens() const;
};

// ---- Impl blocks and traits --------------------------------------------------------------

// A member of an impl block or trait.
class ImplMember {
 public:
  using Node = std::variant<Function, Const, TypeAlias, MacroItem>;
  ImplMember(Function f) : node_(std::move(f)) {}
  ImplMember(Const c) : node_(std::move(c)) {}
  ImplMember(TypeAlias t) : node_(std::move(t)) {}
  ImplMember(MacroItem m) : node_(std::move(m)) {}

  const Function* as_function() const { return std::get_if<Function>(&node_); }
  Function* as_function() { return std::get_if<Function>(&node_); }
  const Const* as_const() const { return std::get_if<Const>(&node_); }
  Const* as_const() { return std::get_if<Const>(&node_); }
  const TypeAlias* as_type() const { return std::get_if<TypeAlias>(&node_); }
  TypeAlias* as_type() { return std::get_if<TypeAlias>(&node_); }
  const MacroItem* as_macro() const { return std::get_if<MacroItem>(&node_); }
  MacroItem* as_macro() { return std::get_if<MacroItem>(&node_); }

  const std::vector<Attribute>& attributes() const;
  std::vector<Attribute>& attributes();
  const Node& node() const { return node_; }
  Node& node() { return node_; }

  Span span() const;
  TokenStream to_tokens() const;

 private:
  Node node_;
};

struct Impl {
  std::vector<Attribute> attributes;
  std::optional<Ident> default_kw;
  std::optional<Ident> unsafe_kw;
  Ident impl_kw = keyword_ident("impl");
  std::optional<GenericParams> generics;
  std::optional<Punct> negation;  // `impl !Trait for T`
  std::optional<Type> trait_ty;
  std::optional<Ident> for_kw;
  Type self_ty;
  std::optional<WhereClause> where_clause;
  DelimSpan braces;
  std::vector<Attribute> inner_attributes;
  std::vector<ImplMember> members;

  bool is_trait_impl() const { return trait_ty.has_value(); }
  Span span() const;  // first attribute's `#`, else `unsafe` or `impl`
  TokenStream to_tokens() const;
};

struct Trait {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  std::optional<Ident> unsafe_kw;
  std::optional<Ident> auto_kw;
  Ident trait_kw = keyword_ident("trait");
  Ident name = keyword_ident("_");
  std::optional<GenericParams> generics;
  std::optional<Punct> bounds_colon;
  TokenStream bounds;  // supertraits after `:`, as written
  std::optional<WhereClause> where_clause;
  DelimSpan braces;
  std::vector<Attribute> inner_attributes;
  std::vector<ImplMember> members;

  Span span() const;
  TokenStream to_tokens() const;
};

// ---- Modules and the other items ---------------------------------------------------------

struct ModuleBody {
  DelimSpan braces;
  std::vector<Attribute> inner_attributes;
  std::vector<Item> items;
};

struct Module {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  std::optional<Ident> unsafe_kw;
  Ident mod_kw = keyword_ident("mod");
  Ident name = keyword_ident("_");
  std::optional<ModuleBody> body;  // absent in `mod name;`
  std::optional<Punct> semicolon;

  Span span() const;
  TokenStream to_tokens() const;
};

struct Use {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident use_kw = keyword_ident("use");
  TokenStream tree;  // the use tree, as written
  Punct semicolon{';'};

  Span span() const;
  TokenStream to_tokens() const;
};

struct ExternCrate {
  std::vector<Attribute> attributes;
  std::optional<Visibility> vis;
  Ident extern_kw = keyword_ident("extern");
  Ident crate_kw = keyword_ident("crate");
  Ident name = keyword_ident("_");
  std::optional<Ident> as_kw;
  std::optional<Ident> rename;  // an identifier or `_`
  Punct semicolon{';'};

  Span span() const;
  TokenStream to_tokens() const;
};

struct ExternBlock {
  std::vector<Attribute> attributes;
  std::optional<Ident> unsafe_kw;
  Ident extern_kw = keyword_ident("extern");
  std::optional<Literal> abi;
  DelimSpan braces;
  std::vector<Attribute> inner_attributes;
  std::vector<Item> items;  // functions, statics, types, macro items

  Span span() const;
  TokenStream to_tokens() const;
};

// ---- Item --------------------------------------------------------------------------------

enum class ItemKind {
  Struct,
  Enum,
  Union,
  Function,
  Impl,
  Trait,
  Module,
  Const,
  Static,
  TypeAlias,
  Use,
  ExternCrate,
  ExternBlock,
  Macro,
};

class Item {
 public:
  // In ItemKind order.
  using Node = std::variant<Struct, Enum, Union, Function, Impl, Trait, Module, Const, Static,
                            TypeAlias, Use, ExternCrate, ExternBlock, MacroItem>;

  Item(Struct n) : node_(std::move(n)) {}
  Item(Enum n) : node_(std::move(n)) {}
  Item(Union n) : node_(std::move(n)) {}
  Item(Function n) : node_(std::move(n)) {}
  Item(Impl n) : node_(std::move(n)) {}
  Item(Trait n) : node_(std::move(n)) {}
  Item(Module n) : node_(std::move(n)) {}
  Item(Const n) : node_(std::move(n)) {}
  Item(Static n) : node_(std::move(n)) {}
  Item(TypeAlias n) : node_(std::move(n)) {}
  Item(Use n) : node_(std::move(n)) {}
  Item(ExternCrate n) : node_(std::move(n)) {}
  Item(ExternBlock n) : node_(std::move(n)) {}
  Item(MacroItem n) : node_(std::move(n)) {}

  ItemKind kind() const { return static_cast<ItemKind>(node_.index()); }
  const Node& node() const { return node_; }
  Node& node() { return node_; }

#define QUORVEL_ITEM_AS(fn, T)                           \
  const T* fn() const { return std::get_if<T>(&node_); } \
  T* fn() { return std::get_if<T>(&node_); }
  QUORVEL_ITEM_AS(as_struct, Struct)
  QUORVEL_ITEM_AS(as_enum, Enum)
  QUORVEL_ITEM_AS(as_union, Union)
  QUORVEL_ITEM_AS(as_function, Function)
  QUORVEL_ITEM_AS(as_impl, Impl)
  QUORVEL_ITEM_AS(as_trait, Trait)
  QUORVEL_ITEM_AS(as_module, Module)
  QUORVEL_ITEM_AS(as_const, Const)
  QUORVEL_ITEM_AS(as_static, Static)
  QUORVEL_ITEM_AS(as_type_alias, TypeAlias)
  QUORVEL_ITEM_AS(as_use, Use)
  QUORVEL_ITEM_AS(as_extern_crate, ExternCrate)
  QUORVEL_ITEM_AS(as_extern_block, ExternBlock)
  QUORVEL_ITEM_AS(as_macro, MacroItem)
#undef QUORVEL_ITEM_AS

  // The item's name; null for impl blocks, use items, extern blocks and macro
  // invocations other than `macro_rules! name`.
  const Ident* name() const;
  const std::vector<Attribute>& attributes() const;
  std::vector<Attribute>& attributes();
  // The generic parameter list of a struct, enum, union, function, impl, trait or type
  // alias, null otherwise or when absent.
  const GenericParams* generics() const;
  const WhereClause* where_clause() const;

  Span span() const;  // first attribute's `#`, else visibility, else first keyword
  TokenStream to_tokens() const;

 private:
  Node node_;
};

// The inner attributes and items of a whole file.
struct File {
  std::vector<Attribute> inner_attributes;
  std::vector<Item> items;

  TokenStream to_tokens() const;
};

// Exactly one item, nothing after it.
Result<Item> parse_item(const TokenStream& ts);

// A file: inner attributes, then items up to the end.
Result<File> parse_file(const TokenStream& ts);

// Modules nest at most this deep; deeper nesting is an error, not a stack overflow.
inline constexpr int kMaxModuleDepth = 128;

}  // namespace quorvel::parse
