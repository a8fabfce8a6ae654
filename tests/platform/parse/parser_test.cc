/*
 * Runs parse_item over text and hand-built token streams and checks the typed items that come out.
 * Source lexes the text and keeps the tokens together with the map that resolves their spans; a
 * test then reads the item through its accessors or edits it in place, and renders it with
 * to_tokens(). An unedited item has to render back to the very tokens it was parsed from, so many
 * tests end in same_tokens() against the input. Streams built by hand cover invisible groups from
 * macros and very deep nesting. Malformed input has to give one message at a fixed position.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/lex/lexer.h"
#include "platform/parse/item.h"

namespace quorvel::parse {
namespace {

struct Pos {
  uint32_t line, col;
  friend bool operator==(Pos a, Pos b) { return a.line == b.line && a.col == b.col; }
  friend std::ostream& operator<<(std::ostream& o, Pos p) { return o << p.line << ":" << p.col; }
};

// Lexed text with the positions of its spans.
struct Source {
  SourceMap spans;
  TokenStream tokens;

  // Fills the map and the tokens together, since a span can be resolved only with the map it was
  // made in. On a lexing error the failure is recorded and tokens stays empty, so a parse that
  // follows fails as well.
  explicit Source(std::string_view text) {
    auto r = lex(text, spans);
    if (auto* e = std::get_if<LexError>(&r)) {
      ADD_FAILURE() << "lex error: " << e->message;
    } else {
      tokens = std::get<TokenStream>(r);
    }
  }
  Pos pos(Span s) const {
    SourcePos p = spans.pos(s);
    return {p.line, p.col};
  }
  // Parses the tokens anew on each call and returns an independent item, so tests bind it to a
  // local before they keep a pointer or reference into it. A parse error is recorded with its
  // position, and an empty struct is returned so that the test can go on.
  Item item() const {
    auto r = parse_item(tokens);
    if (!r.ok()) {
      ADD_FAILURE() << "parse error at " << pos(r.error().span()) << ": "
                    << r.error().entries().front().message;
      return Item(Struct{});
    }
    return std::move(r).value();
  }
};

// ---- Item kinds --------------------------------------------------------------------------

TEST(Parser, ItemKindsAndNames) {
  struct Case {
    const char* text;
    ItemKind kind;
    const char* name;  // nullptr: no name
  };
  // The first word does not settle the kind: `const` and `unsafe` may lead to `fn`, `extern` may
  // lead to a function, a crate or a block, and `union` or `default` followed by `!` is a macro
  // call. An extern crate goes by its own name, `a`, and not by the alias. `macro_rules! m` is the
  // one macro row with a name, and `const _` has the name `_` rather than none.
  const Case cases[] = {
      {"struct S;", ItemKind::Struct, "S"},
      {"enum E {}", ItemKind::Enum, "E"},
      {"union U { a: u8 }", ItemKind::Union, "U"},
      {"pub async fn f() {}", ItemKind::Function, "f"},
      {"const unsafe fn f();", ItemKind::Function, "f"},
      {"extern \"C\" fn f() {}", ItemKind::Function, "f"},
      {"impl A for B {}", ItemKind::Impl, nullptr},
      {"unsafe impl A for B {}", ItemKind::Impl, nullptr},
      {"unsafe trait T {}", ItemKind::Trait, "T"},
      {"auto trait T {}", ItemKind::Trait, "T"},
      {"mod m;", ItemKind::Module, "m"},
      {"mod m { fn f() {} }", ItemKind::Module, "m"},
      {"const X: u8 = 1;", ItemKind::Const, "X"},
      {"const _: () = ();", ItemKind::Const, "_"},
      {"static mut S: u8 = 1;", ItemKind::Static, "S"},
      {"type T = u8;", ItemKind::TypeAlias, "T"},
      {"use a::b;", ItemKind::Use, nullptr},
      {"extern crate a as b;", ItemKind::ExternCrate, "a"},
      {"extern \"C\" { fn f(); }", ItemKind::ExternBlock, nullptr},
      {"unsafe extern { fn f(); }", ItemKind::ExternBlock, nullptr},
      {"m!(x);", ItemKind::Macro, nullptr},
      {"a::b! { x }", ItemKind::Macro, nullptr},
      {"macro_rules! m { () => {} }", ItemKind::Macro, "m"},
      {"union!(x);", ItemKind::Macro, nullptr},
      {"default!();", ItemKind::Macro, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Source src(c.text);
    Item item = src.item();
    EXPECT_EQ(item.kind(), c.kind);
    if (c.name) {
      ASSERT_NE(item.name(), nullptr);
      EXPECT_EQ(item.name()->to_string(), c.name);
    } else {
      EXPECT_EQ(item.name(), nullptr);
    }
  }
}

TEST(Parser, StructForms) {
  Source unit("struct A;");
  EXPECT_TRUE(unit.item().as_struct()->fields.is_unit());

  Source tuple("struct A<T>(pub T, (u8, u8)) where T: Copy;");
  Item t = tuple.item();
  const Struct& ts = *t.as_struct();
  ASSERT_TRUE(ts.fields.is_tuple());
  ASSERT_EQ(ts.fields.tuple.size(), 2u);
  EXPECT_TRUE(ts.fields.tuple[0].vis.has_value());
  EXPECT_EQ(ts.fields.tuple[1].ty.to_string(), "(u8 , u8)");
  ASSERT_TRUE(ts.where_clause);
  EXPECT_EQ(ts.where_clause->predicates.to_string(), "T : Copy");

  // `pub (A, B)` is a visibility and a type only when the group is a restriction.
  Source vis("struct A(pub (crate) u8, pub (u8, u8));");
  Item v = vis.item();
  const auto& fields = v.as_struct()->fields.tuple;
  EXPECT_EQ(fields[0].vis->to_tokens().to_string(), "pub (crate)");
  EXPECT_EQ(fields[0].ty.to_string(), "u8");
  EXPECT_EQ(fields[1].vis->to_tokens().to_string(), "pub");
  EXPECT_EQ(fields[1].ty.to_string(), "(u8 , u8)");

  Source named("struct A<'a, T = u8, const N: usize = 3> where T: 'a { a: &'a [T; N], b: u8 }");
  Item n = named.item();
  const Struct& ns = *n.as_struct();
  ASSERT_TRUE(ns.generics);
  // params() leaves out the enclosing `<` and `>`, while defaults and const parameters are kept as
  // written.
  EXPECT_EQ(ns.generics->params().to_string(), "'a , T = u8 , const N : usize = 3");
  ASSERT_EQ(ns.fields.named.size(), 2u);
  EXPECT_EQ(ns.fields.named[0].name.to_string(), "a");
  EXPECT_EQ(ns.fields.named[0].ty.to_string(), "& 'a [T ; N]");
  // The comma is stored with the field it follows, so its absence after the last field is kept for
  // rendering.
  EXPECT_FALSE(ns.fields.named[1].comma.has_value());
}

TEST(Parser, EnumVariantsAndDiscriminants) {
  Source src("enum E { A, B = 10, C(u8) = (X as isize), D { x: u8 }, F() }");
  Item item = src.item();
  const auto& vs = item.as_enum()->variants;
  ASSERT_EQ(vs.size(), 5u);
  EXPECT_TRUE(vs[0].fields.is_unit());
  EXPECT_FALSE(vs[0].discriminant.has_value());
  ASSERT_TRUE(vs[1].discriminant.has_value());
  EXPECT_EQ(vs[1].discriminant->value.to_string(), "10");
  EXPECT_TRUE(vs[2].fields.is_tuple());
  // A computed discriminant is accepted when parenthesized, and the parentheses stay part of the
  // value. MalformedItems has the bare forms that are rejected.
  EXPECT_EQ(vs[2].discriminant->value.to_string(), "(X as isize)");
  EXPECT_TRUE(vs[3].fields.is_named());
  // `F()` is a tuple variant with no fields, not a unit variant like `A`, so a field count of zero
  // does not tell the two apart.
  EXPECT_TRUE(vs[4].fields.is_tuple());
  EXPECT_EQ(vs[4].fields.size(), 0u);
  EXPECT_EQ(src.pos(vs[4].fields.span()), (Pos{1, 57}));
}

TEST(Parser, FunctionSignature) {
  // The `>` of `->` in the bound of `T` must not be taken for the end of the generics, and the
  // commas in `(a, b): (u8, u8)` must not split that parameter, which leaves three of them.
  Source src(
      "pub(crate) const async unsafe extern \"C\" fn f<'a, T: Fn() -> u8>(#[a] mut x: u8, _: T, "
      "(a, b): (u8, u8)) -> impl Fn(u8) -> u8 where T: Copy { x }");
  Item item = src.item();
  const Function& f = *item.as_function();
  const FnQualifiers& q = f.sig.qualifiers;
  EXPECT_TRUE(q.const_kw && q.async_kw && q.unsafe_kw && q.extern_kw);
  EXPECT_FALSE(q.default_kw.has_value());
  ASSERT_TRUE(q.abi);
  EXPECT_EQ(q.abi->text(), "\"C\"");
  EXPECT_EQ(f.sig.generics->params().to_string(), "'a , T : Fn () -> u8");
  ASSERT_EQ(f.sig.params.size(), 3u);
  const FnTypedParam& x = *f.sig.params[0].typed();
  EXPECT_EQ(x.attributes.size(), 1u);
  EXPECT_TRUE(x.mut_kw.has_value());
  EXPECT_EQ(x.name()->to_string(), "x");
  EXPECT_EQ(f.sig.params[1].typed()->name()->to_string(), "_");
  // A single identifier or `_` gives a name; a destructuring pattern has none, and its text is
  // read from the pattern instead.
  EXPECT_EQ(f.sig.params[2].typed()->name(), nullptr);
  EXPECT_EQ(f.sig.params[2].typed()->pattern.to_string(), "(a , b)");
  ASSERT_TRUE(f.sig.return_type);
  // The return type runs on to `where`, past the second `->`, which belongs to the `Fn` bound.
  EXPECT_EQ(f.sig.return_type->to_string(), "impl Fn (u8) -> u8");
  EXPECT_EQ(f.sig.where_clause->predicates.to_string(), "T : Copy");
  ASSERT_TRUE(f.body);
  EXPECT_FALSE(f.semicolon.has_value());

  Source decl("fn g(x: u8);");
  Item d = decl.item();
  EXPECT_FALSE(d.as_function()->body.has_value());
  EXPECT_TRUE(d.as_function()->semicolon.has_value());
}

TEST(Parser, VariadicParameters) {
  Source src("extern \"C\" { fn f(x: u8, ...); fn g(x: u8, args: ...,); }");
  Item item = src.item();
  const auto& fs = item.as_extern_block()->items;
  ASSERT_EQ(fs.size(), 2u);
  const FnVariadic* bare = fs[0].as_function()->sig.params[1].variadic();
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->name.empty());
  const FnVariadic* named = fs[1].as_function()->sig.params[1].variadic();
  ASSERT_NE(named, nullptr);
  // The name part keeps its colon as a token, and the span starts at `args`, column 44, not at the
  // dots.
  EXPECT_EQ(named->name.to_string(), "args :");
  EXPECT_EQ(src.pos(named->span()), (Pos{1, 44}));
  EXPECT_TRUE(item.to_tokens().same_tokens(src.tokens, true));
}

TEST(Parser, Receivers) {
  struct Case {
    const char* text;
    // is_ref stands for a leading `&`, so `self: Box<Self>` counts as typed but not as a
    // reference.
    bool is_ref, is_mut, has_lifetime, typed;
  };
  const Case cases[] = {
      {"fn f(self) {}", false, false, false, false},
      {"fn f(mut self) {}", false, true, false, false},
      {"fn f(&self) {}", true, false, false, false},
      {"fn f(&mut self) {}", true, true, false, false},
      {"fn f(&'a self) {}", true, false, true, false},
      {"fn f(&'a mut self, x: u8) {}", true, true, true, false},
      {"fn f(self: Box<Self>) {}", false, false, false, true},
      {"fn f(mut self: Rc<Self>) {}", false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Source src(c.text);
    Item item = src.item();
    const Receiver* r = item.as_function()->receiver();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->is_ref(), c.is_ref);
    EXPECT_EQ(r->is_mut(), c.is_mut);
    EXPECT_EQ(!r->lifetime.empty(), c.has_lifetime);
    EXPECT_EQ(r->ty.has_value(), c.typed);
  }
  // `self::T` as a parameter type and `&x` as a pattern are no receivers.
  Source path("fn f(x: self::T, &y: &u8) {}");
  Item item = path.item();
  EXPECT_EQ(item.as_function()->receiver(), nullptr);
  EXPECT_EQ(item.as_function()->sig.params[1].typed()->pattern.to_string(), "& y");
}

TEST(Parser, ImplBlocks) {
  Source src(
      "#[verev_api] unsafe impl<T: Clone> quorvel::Trait<T> for a::b::Player<T> where T: Copy {\n"
      "  #![allow(x)]\n"
      "  pub const A: i32 = 1;\n"
      "  const B: i32;\n"
      "  type C = u8;\n"
      "  type D;\n"
      "  fn f(&self) {}\n"
      "  m!(x);\n"
      "  n! { y }\n"
      "}");
  Item item = src.item();
  const Impl& i = *item.as_impl();
  EXPECT_TRUE(i.unsafe_kw.has_value());
  ASSERT_TRUE(i.trait_ty);
  EXPECT_EQ(i.trait_ty->to_string(), "quorvel :: Trait < T >");
  EXPECT_EQ(i.self_ty.to_string(), "a :: b :: Player < T >");
  EXPECT_EQ(i.inner_attributes.size(), 1u);
  // The inner attribute is held apart from the members, which leaves seven. A const or type
  // without a value is accepted here, so code that needs the value must test for it.
  ASSERT_EQ(i.members.size(), 7u);
  EXPECT_TRUE(i.members[0].as_const()->value.has_value());
  EXPECT_FALSE(i.members[1].as_const()->value.has_value());
  EXPECT_EQ(i.members[2].as_type()->value->to_string(), "u8");
  EXPECT_FALSE(i.members[3].as_type()->value.has_value());
  EXPECT_NE(i.members[4].as_function(), nullptr);
  EXPECT_NE(i.members[5].as_macro(), nullptr);
  EXPECT_NE(i.members[6].as_macro(), nullptr);

  struct Case {
    const char* text;
    const char* trait_ty;  // nullptr: inherent
    const char* self_ty;
  };
  // The header is split at the `for` between trait and type, not at one that starts `for<'a>`: the
  // third row has both, the fourth has only the second sort and is inherent. The `>` of `->` in
  // `Box<dyn Fn() -> T>` must not close the angle brackets early. In `impl !Send` the `!` is left
  // out of trait_ty.
  const Case headers[] = {
      {"impl Player {}", nullptr, "Player"},
      {"impl !Send for X {}", "Send", "X"},
      {"impl T for for<'a> fn(&'a u8) {}", "T", "for < 'a > fn (& 'a u8)"},
      {"impl dyn for<'a> Fn(&'a u8) {}", nullptr, "dyn for < 'a > Fn (& 'a u8)"},
      {"impl<T> From<T> for Box<dyn Fn() -> T> {}", "From < T >", "Box < dyn Fn () -> T >"},
      {"impl T for &mut [u8] {}", "T", "& mut [u8]"},
  };
  for (const auto& c : headers) {
    SCOPED_TRACE(c.text);
    Source h(c.text);
    Item hi = h.item();
    const Impl& im = *hi.as_impl();
    EXPECT_EQ(im.is_trait_impl(), c.trait_ty != nullptr);
    if (c.trait_ty) {
      EXPECT_EQ(im.trait_ty->to_string(), c.trait_ty);
    }
    EXPECT_EQ(im.self_ty.to_string(), c.self_ty);
  }
}

TEST(Parser, AttributeForms) {
  Source src(
      "#[a] #[b::c(x, |y| y | 1)] #[d = \"v\"] #[e[1]] #[f { g }] #[::h] #[unsafe(no_mangle)] "
      "struct S;");
  Item item = src.item();
  const auto& attrs = item.attributes();
  ASSERT_EQ(attrs.size(), 7u);
  EXPECT_TRUE(attrs[0].is("a"));
  EXPECT_TRUE(attrs[0].value.empty());
  EXPECT_EQ(attrs[1].single_name(), nullptr);
  EXPECT_EQ(attrs[1].path.to_string(), "b :: c");
  ASSERT_NE(attrs[1].value_group(), nullptr);
  EXPECT_EQ(attrs[1].value_group()->stream().to_string(), "x , | y | y | 1");
  ASSERT_TRUE(attrs[2].eq_value());
  EXPECT_EQ(attrs[2].eq_value()->to_string(), "\"v\"");
  // value includes the `=`, while eq_value() gives what follows it.
  EXPECT_EQ(attrs[2].value.to_string(), "= \"v\"");
  EXPECT_EQ(attrs[3].value_group()->delimiter(), Delimiter::Bracket);
  EXPECT_EQ(attrs[4].value_group()->delimiter(), Delimiter::Brace);
  EXPECT_EQ(attrs[5].path.to_string(), ":: h");
  EXPECT_TRUE(attrs[6].is("unsafe"));
  // The attribute starts at its `#`, column 6, and the bracket has a span of its own one column
  // later.
  EXPECT_EQ(src.pos(attrs[1].span()), (Pos{1, 6}));
  EXPECT_EQ(src.pos(attrs[1].bracket_span()), (Pos{1, 7}));

  // Doc comments are `#[doc = "..."]` attributes.
  Source doc("/// text\nfn f() {}");
  Item d = doc.item();
  ASSERT_EQ(d.attributes().size(), 1u);
  EXPECT_TRUE(d.attributes()[0].is("doc"));
}

// ---- Spans for error placement -----------------------------------------------------------

TEST(Parser, ElementSpans) {
  struct Case {
    const char* text;
    Pos at;
  };
  // Item: first attribute's `#`, else visibility, else the first keyword.
  const Case items[] = {
      {"#[a] pub struct S;", {1, 1}},
      {"pub(crate) struct S;", {1, 1}},
      {"  struct S;", {1, 3}},
      {"  async fn f() {}", {1, 3}},
      {"  pub unsafe fn f() {}", {1, 3}},
      {"  unsafe impl X for Y {}", {1, 3}},
      {"  impl X {}", {1, 3}},
      {"  /// doc\n  impl X {}", {1, 3}},
      {"  const X: u8 = 1;", {1, 3}},
      {"  m!();", {1, 3}},
      {"  extern \"C\" {}", {1, 3}},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.text);
    Source src(c.text);
    EXPECT_EQ(src.pos(src.item().span()), c.at);
  }

  Source fields(
      "struct S<T> where T: X {\n"
      "  #[export] pub a: u8,\n"
      "  pub b: u8,\n"
      "  c: Vec<u8>,\n"
      "}");
  Item item = fields.item();
  const Struct& s = *item.as_struct();
  EXPECT_EQ(fields.pos(s.generics->span()), (Pos{1, 9}));
  EXPECT_EQ(fields.pos(s.where_clause->span()), (Pos{1, 13}));
  // The span of the fields is their opening `{`, apart from that of the first field, which starts
  // at its attribute.
  EXPECT_EQ(fields.pos(s.fields.span()), (Pos{1, 24}));
  EXPECT_EQ(fields.pos(s.fields.first_field_span()), (Pos{2, 3}));
  EXPECT_EQ(fields.pos(s.fields.named[0].span()), (Pos{2, 3}));
  EXPECT_EQ(fields.pos(s.fields.named[1].span()), (Pos{3, 3}));
  EXPECT_EQ(fields.pos(s.fields.named[2].span()), (Pos{4, 3}));
  EXPECT_EQ(fields.pos(s.fields.named[2].ty.span()), (Pos{4, 6}));

  Source unit("struct S;");
  // A unit struct has no field token to point at, so both spans fall back to the call site.
  EXPECT_TRUE(unit.item().as_struct()->fields.span().is_call_site());
  EXPECT_TRUE(unit.item().as_struct()->fields.first_field_span().is_call_site());

  Source members(
      "impl X {\n"
      "  pub const A: u8 = 1;\n"
      "  #[constant] const B: u8 = 1;\n"
      "  pub async fn f() -> i32;\n"
      "}");
  Item impl = members.item();
  const auto& ms = impl.as_impl()->members;
  EXPECT_EQ(members.pos(ms[0].span()), (Pos{2, 3}));
  EXPECT_EQ(members.pos(ms[1].span()), (Pos{3, 3}));
  EXPECT_EQ(members.pos(ms[2].span()), (Pos{4, 3}));
  EXPECT_EQ(members.pos(ms[2].as_function()->name().span()), (Pos{4, 16}));
  // The return type starts after the arrow: `->` is in column 20 and `i32` in column 23.
  EXPECT_EQ(members.pos(ms[2].as_function()->sig.return_type->span()), (Pos{4, 23}));
}

// ---- Types as paths ----------------------------------------------------------------------

TEST(TypePathView, PathsAndNonPaths) {
  struct Case {
    const char* type;
    int segments;  // 0: no path view
    const char* last;
    bool last_has_args;
  };
  // A leading `::` adds no segment, so `::std::vec::Vec<u8>` has three, and the `::` of
  // `Vec::<u8>` does not start a second one. Arguments on an earlier segment do not count for the
  // last, as in `a<u8>::B`. Incomplete paths such as `a::` and `A<B` give no view rather than a
  // partial one.
  const Case cases[] = {
      {"Player", 1, "Player", false},
      {"a::b::Player", 3, "Player", false},
      {"::std::vec::Vec<u8>", 3, "Vec", true},
      {"Base<Node2D>", 1, "Base", true},
      {"quorvel::obj::Base<Node>", 3, "Base", true},
      {"Vec::<u8>", 1, "Vec", true},
      {"a<u8>::B", 2, "B", false},
      {"Option<Box<dyn Fn() -> u8>>", 1, "Option", true},
      {"&T", 0, nullptr, false},
      {"&'a mut T", 0, nullptr, false},
      {"(A, B)", 0, nullptr, false},
      {"()", 0, nullptr, false},
      {"[u8; 3]", 0, nullptr, false},
      {"*const T", 0, nullptr, false},
      {"dyn Trait", 0, nullptr, false},
      {"impl Trait", 0, nullptr, false},
      {"<T as Trait>::Assoc", 0, nullptr, false},
      {"Fn(u8) -> u8", 0, nullptr, false},
      {"fn(u8)", 0, nullptr, false},
      {"_", 0, nullptr, false},
      {"a::", 0, nullptr, false},
      {"A<B", 0, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Source src(c.type);
    Type ty(src.tokens);
    auto path = ty.path();
    if (c.segments == 0) {
      EXPECT_FALSE(path.has_value());
      continue;
    }
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(static_cast<int>(path->segments.size()), c.segments);
    EXPECT_EQ(path->last().ident.to_string(), c.last);
    EXPECT_EQ(path->last().generic_args.has_value(), c.last_has_args);
    // The view has to render back to the input, so a leading `::` and the one before `<` must be
    // kept although they add no segment.
    EXPECT_TRUE(path->to_tokens().same_tokens(src.tokens, true));
  }
}

TEST(TypePathView, LooksIntoAnInvisibleGroup) {
  Source src("game::Player");
  // Two invisible groups, one inside the other, so looking through a single level would not be
  // enough.
  Type ty(TokenStream{Group(Delimiter::None, TokenStream{Group(Delimiter::None, src.tokens)})});
  auto path = ty.path();
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->last().ident.to_string(), "Player");
  // The separator is stored with the segment that comes after it.
  EXPECT_EQ(path->segments[1].separator.to_string(), "::");
}

// ---- Editing -----------------------------------------------------------------------------

TEST(Editing, AttributesRemovedAndAdded) {
  Source src("#[derive(X)] #[class(init)] struct S { a: u8 }");
  Item item = src.item();
  // as_struct() points into the item itself, so the edits below show when item is rendered.
  Struct& s = *item.as_struct();
  s.attributes.erase(s.attributes.begin() + 1);
  auto extra = parse_attributes(*lex_fragment("#[doc(hidden)]"));
  ASSERT_TRUE(extra.ok());
  s.attributes.insert(s.attributes.begin(), extra->front());
  EXPECT_EQ(item.to_tokens().to_string(), "# [doc (hidden)] # [derive (X)] struct S {a : u8}");
  EXPECT_TRUE(extra->front().to_tokens().same_tokens(*lex_fragment("#[doc(hidden)]"), true));
}

TEST(Editing, MembersRemovedAppendedAndFunctionCloned) {
  Source src(
      "impl C { #[signal] fn s(); #[func] fn f(&self, _x: u8) -> u8 { 1 } const K: u8 = 1; }");
  Item item = src.item();
  Impl& impl = *item.as_impl();
  // With `s` erased, `f` moves up to index 0.
  impl.members.erase(impl.members.begin());
  Function& f = *impl.members[0].as_function();
  // Cleared before the copy is made, so neither function has `#[func]`.
  f.attributes.clear();
  Function copy = f;  // the early-bound copy
  // The new name takes the span of the old one, so a message placed at the copy's name points at
  // the function in the source.
  copy.sig.name = Ident::make("__earlybound_f", f.name().span());
  copy.sig.params[1].typed()->set_name(Ident::make("x"));
  // The body is replaced after copying: the copy keeps `{1}`, and the function under the old name
  // now calls the copy.
  f.body = Group(Delimiter::Brace, *lex_fragment("Self::__earlybound_f(self, x)"));
  // The copy goes to the end, after the const. Adding a member may move the others in memory, so f
  // is not used past this line.
  impl.members.push_back(copy);
  EXPECT_EQ(item.to_tokens().to_string(),
            "impl C {fn f (& self , _x : u8) -> u8 {Self :: __earlybound_f (self , x)} "
            "const K : u8 = 1 ; fn __earlybound_f (& self , x : u8) -> u8 {1}}");
  // The untouched parts keep their spans.
  EXPECT_EQ(src.pos(copy.sig.fn_kw.span()), (Pos{1, 36}));
}

TEST(Editing, SignatureReducedAndNameReplaced) {
  Source src("#[func] pub async fn f<T>(x: T) -> T where T: Copy { x }");
  Item item = src.item();
  Function f = *item.as_function();
  f.vis.reset();
  f.attributes.clear();
  f.body.reset();
  f.semicolon.reset();
  // With body and semicolon both absent the bare signature is rendered; the semicolon set below
  // turns it into a declaration.
  EXPECT_EQ(Item(f).to_tokens().to_string(), "async fn f < T > (x : T) -> T where T : Copy");
  f.sig.name = Ident::make("g");
  f.semicolon = Punct(';');
  EXPECT_EQ(Item(f).to_tokens().to_string(), "async fn g < T > (x : T) -> T where T : Copy ;");
  // The original is unchanged.
  EXPECT_TRUE(item.to_tokens().same_tokens(src.tokens, true));
}

TEST(Editing, UneditedItemKeepsEveryTokenAndSpan) {
  // Gathers forms in which a token could get lost: closure bars in an attribute, a path in `pub(in
  // ...)`, a default that contains `->`, and trailing commas after the field of `B` and after the
  // last variant.
  Source src(
      "#[a(|x| x | y)] pub(in crate::m) enum E<T: Fn() -> u8 = fn() -> u8> where T: Copy {\n"
      "  A = 1, B(#[b] pub T,), C { c: [T; 2] },\n"
      "}");
  Item item = src.item();
  EXPECT_TRUE(item.to_tokens().same_tokens(src.tokens, true));
}

TEST(Editing, ModulesAndExternBlocksRenderTheirItems) {
  Source src("mod m { #![x] use a::b; fn f() {} } ");
  Item item = src.item();
  Module& m = *item.as_module();
  ASSERT_TRUE(m.body);
  // The inner attribute `#![x]` is not counted as an item, and it stays in place when the `use` is
  // erased.
  ASSERT_EQ(m.body->items.size(), 2u);
  m.body->items.erase(m.body->items.begin());
  EXPECT_EQ(item.to_tokens().to_string(), "mod m {#! [x] fn f () {}}");
}

// Items that a declarative macro expanded carry its fragments as invisible groups.
TEST(Parser, MacroFragmentsInInvisibleGroups) {
  auto none = [](const char* text) {
    return TokenTree(Group(Delimiter::None, *lex_fragment(text)));
  };
  // #[$meta] $vis fn f(x: $ty) -> $ret $body
  TokenStream ts;
  // push adds one tree, so a fragment goes in as a single invisible group, while extend adds the
  // trees of plain text one by one.
  ts.push(Punct('#'));
  ts.push(Group(Delimiter::Bracket, TokenStream{none("inline")}));
  ts.push(none("pub(crate)"));
  ts.extend(*lex_fragment("fn f"));
  TokenStream params = *lex_fragment("x:");
  params.push(none("Vec<u8>"));
  ts.push(Group(Delimiter::Parenthesis, params));
  ts.extend(*lex_fragment("->"));
  ts.push(none("u8"));
  ts.push(none("{ 1 }"));
  auto r = parse_item(ts);
  ASSERT_TRUE(r.ok()) << r.error().entries()[0].message;
  const Function& f = *r->as_function();
  EXPECT_TRUE(f.vis.has_value());
  ASSERT_TRUE(f.body.has_value());
  // The body is the invisible group as it came, with the braces inside it, so code that looks for
  // a Brace delimiter has to look one level down.
  EXPECT_EQ(f.body->delimiter(), Delimiter::None);
  EXPECT_TRUE(f.sig.params[0].typed()->ty.path().has_value());
  EXPECT_TRUE(r->to_tokens().same_tokens(ts, true));
}

// `#[$meta]`, also forwarded through a second macro, and `#[$path(...)]`: the attribute is
// read through the fragments by name and value, and renders back as it came.
TEST(Parser, AttributesFromMacroFragmentsAreReadThrough) {
  auto none = [](TokenStream inner) { return TokenTree(Group(Delimiter::None, std::move(inner))); };
  auto attr = [](TokenTree contents) {
    return TokenStream{Punct('#'), Group(Delimiter::Bracket, TokenStream{std::move(contents)})};
  };
  TokenStream ts = attr(none(*lex_fragment("verev(via = u8)")));
  // This one sits in two invisible groups, and both have to be read through to find `doc`.
  ts.extend(attr(none(TokenStream{none(*lex_fragment("doc = \"x\""))})));
  ts.push(Punct('#'));
  // Here the path is a fragment but the arguments are not: begin() picks the parenthesized group
  // out of its own stream, so it follows the invisible group directly.
  TokenStream path_call{none(*lex_fragment("verev")), *lex_fragment("(transparent)")->begin()};
  ts.push(Group(Delimiter::Bracket, path_call));
  auto r = parse_attributes(ts);
  ASSERT_TRUE(r.ok()) << r.error().entries()[0].message;
  ASSERT_EQ(r->size(), 3u);
  const Attribute& meta = (*r)[0];
  EXPECT_TRUE(meta.is("verev"));
  ASSERT_NE(meta.value_group(), nullptr);
  EXPECT_EQ(meta.value_group()->stream().to_string(), "via = u8");
  EXPECT_TRUE((*r)[1].is("doc"));
  ASSERT_TRUE((*r)[1].eq_value().has_value());
  EXPECT_EQ((*r)[1].eq_value()->to_string(), "\"x\"");
  EXPECT_TRUE((*r)[2].is("verev"));
  ASSERT_NE((*r)[2].value_group(), nullptr);
  TokenStream back;
  append_attributes(back, *r);
  // Reading through the fragments must not unwrap them: the invisible groups are still there in
  // the output.
  EXPECT_TRUE(back.same_tokens(ts, true));
}

// ---- Malformed input ---------------------------------------------------------------------

TEST(Parser, MalformedItems) {
  struct Case {
    const char* text;
    const char* message;
    Pos at;
  };
  // An unexpected token is reported where it stands. When the top level runs out, the position is
  // that of the last token, or of its closing delimiter if it is a group: `struct S` gives column
  // 8, `m!(x)` column 5. Inside a group it is the group's own closing delimiter, named as the
  // token found. Empty input has nothing to point at and gives {0, 0}. A type is taken as a run of
  // tokens, so in `a: u8 b: u8` the missing comma shows up at the second `:`, column 19.
  const Case cases[] = {
      {"enum E { A = -1 }",
       "Complex values for enum variants are not supported unless they are between parentheses.",
       {1, 14}},
      {"enum E { A = 1 << 2, B }",
       "Complex values for enum variants are not supported unless they are between parentheses.",
       {1, 14}},
      {"enum E { A = X as isize }",
       "Complex values for enum variants are not supported unless they are between parentheses.",
       {1, 14}},
      {"enum E { A = }", "expected a value after `=`, found `}`", {1, 14}},
      {"enum E { A B }", "expected `,`, found `B`", {1, 12}},
      {"", "expected an item, found the end of the input", {0, 0}},
      {"struct", "expected the struct's name, found the end of the input", {1, 1}},
      {"struct S", "expected `{`, `(` or `;`, found the end of the input", {1, 8}},
      {"struct S { a: u8 b: u8 }", "expected `,`, found `:`", {1, 19}},
      {"struct S { a u8 }", "expected `:`, found `u8`", {1, 14}},
      {"struct S { pub }", "expected a field name, found `}`", {1, 16}},
      {"struct S(u8) where T: X {}", "expected `;`, found `{`", {1, 25}},
      {"struct S<T;", "this `<` is not closed by a `>`", {1, 9}},
      {"struct A; struct B;", "expected nothing after the item, found `struct`", {1, 11}},
      {"fn f() -> {}", "expected the return type, found `{`", {1, 11}},
      {"fn f()", "expected `->`, `where`, `{` or `;`, found the end of the input", {1, 6}},
      {"fn f(x) {}", "expected `:`, found `)`", {1, 7}},
      {"fn f(&self x) {}", "expected `,` or `:` after `self`, found `x`", {1, 12}},
      {"fn f(&'a mut self = 1) {}", "expected `,` or `:` after `self`, found `=`", {1, 19}},
      {"fn f(x: u8 y: u8) {}", "expected `,`, found `:`", {1, 13}},
      {"fn f(,) {}", "expected a parameter, found `,`", {1, 6}},
      {"fn (x: u8) {}", "expected the function's name, found `(`", {1, 4}},
      {"unsafe struct S;", "expected `fn`, found `struct`", {1, 8}},
      {"impl X", "expected `{`, found the end of the input", {1, 6}},
      {"impl !X {}", "expected `for`, found `{`", {1, 9}},
      {"impl X { struct S; }",
       "expected an associated item (`fn`, `const`, `type` or a macro "
       "invocation), found `struct`",
       {1, 10}},
      {"impl X { fn f() {} #![a] }", "an inner attribute is not permitted here", {1, 20}},
      {"pub m!();", "a macro invocation cannot have a visibility", {1, 1}},
      {"pub impl X {}", "visibility is not permitted here", {1, 1}},
      {"m!(x)", "expected `;`, found the end of the input", {1, 5}},
      {"m! x;", "expected `(`, `[` or `{`, found `x`", {1, 4}},
      {"macro_rules! { }", "expected the macro's name, found `{`", {1, 14}},
      {"#[=] fn f() {}", "expected an attribute path, found `=`", {1, 3}},
      {"#[] fn f() {}", "expected an attribute path, found `]`", {1, 3}},
      {"#[a =] fn f() {}", "expected a value after `=`, found `]`", {1, 6}},
      {"#[a b] fn f() {}",
       "expected `(`, `[`, `{`, `=` or `]` after the attribute path, found `b`",
       {1, 5}},
      {"#[a(x) y] fn f() {}", "expected `]`, found `y`", {1, 8}},
      {"# fn f() {}", "expected `[`, found `fn`", {1, 3}},
      {"#![a] fn f() {}", "an inner attribute is not permitted here", {1, 1}},
      {"const X = 1;", "expected `:`, found `=`", {1, 9}},
      {"const X: u8 = ;", "expected an expression, found `;`", {1, 15}},
      {"const X: u8 = 1", "expected `;`, found the end of the input", {1, 15}},
      {"static S: u8", "expected `;`, found the end of the input", {1, 11}},
      {"use;", "expected a path to import, found `;`", {1, 4}},
      {"type T = ;", "expected a type, found `;`", {1, 10}},
      {"extern crate;", "expected the crate's name, found `;`", {1, 13}},
      {"mod m { fn }", "expected the function's name, found `}`", {1, 12}},
      {"trait T { fn f() }", "expected `->`, `where`, `{` or `;`, found `}`", {1, 18}},
      {"let x = 1;", "expected an item, found `let`", {1, 1}},
      {"default extern crate;", "expected an item, found `default`", {1, 1}},
      {"default unsafe static S: u8;", "expected an item, found `default`", {1, 1}},
      {"42", "expected an item, found `42`", {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Source src(c.text);
    auto r = parse_item(src.tokens);
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.error().entries().size(), 1u);
    EXPECT_EQ(r.error().entries()[0].message, c.message);
    EXPECT_EQ(src.pos(r.error().span()), c.at);
  }
}

// ---- Robustness --------------------------------------------------------------------------

TokenStream nested(Delimiter d, int depth, TokenStream inner = {}) {
  TokenStream ts = std::move(inner);
  // Wraps from the inside out in a loop, so building the depth takes no recursion, and moves the
  // stream so that the levels are not copied. A depth of 0 returns inner as it is.
  for (int i = 0; i < depth; ++i) ts = TokenStream{Group(d, std::move(ts))};
  return ts;
}

TEST(Robustness, DeeplyNestedGroupsInRawRuns) {
  // Deep enough that one stack frame per level could run out of stack. The parameter type, the
  // return type and the body are kept as raw runs, so the parser need not descend into them;
  // rendering, comparing and destroying them have to cope with the depth too.
  constexpr int kDepth = 100000;
  // fn f(x: ((((...)))) ) -> [[[...]]] { {{{...}}} }
  TokenStream ts = *lex_fragment("fn f");
  TokenStream params = *lex_fragment("x:");
  params.extend(nested(Delimiter::Parenthesis, kDepth));
  ts.push(Group(Delimiter::Parenthesis, params));
  ts.extend(*lex_fragment("->"));
  ts.extend(nested(Delimiter::Bracket, kDepth));
  ts.extend(nested(Delimiter::Brace, kDepth));
  auto r = parse_item(ts);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->to_tokens().same_tokens(ts, true));

  TokenStream attr = *lex_fragment("#");
  TokenStream inside = *lex_fragment("a");
  inside.extend(nested(Delimiter::Parenthesis, kDepth));
  attr.push(Group(Delimiter::Bracket, inside));
  attr.extend(*lex_fragment("struct S;"));
  auto a = parse_item(attr);
  ASSERT_TRUE(a.ok());
  EXPECT_TRUE(a->to_tokens().same_tokens(attr, true));
}

TEST(Robustness, DeeplyNestedModulesAreAnError) {
  // The deepest nesting that is accepted, the first that is not, and one so deep that the limit
  // has to stop the parser before the stack runs out. Module bodies are parsed into items, unlike
  // the raw groups of the test above, so the work of parsing follows their nesting.
  for (int depth : {kMaxModuleDepth, kMaxModuleDepth + 1, 100000}) {
    SCOPED_TRACE(depth);
    const TokenStream head = *lex_fragment("mod m");
    TokenStream ts;
    // Builds from the innermost module outward: the first round wraps an empty stream, so depth
    // rounds give exactly depth modules. head is copied in each round because the push changes the
    // copy.
    for (int i = 0; i < depth; ++i) {
      TokenStream m = head;
      m.push(Group(Delimiter::Brace, std::move(ts)));
      ts = std::move(m);
    }
    auto r = parse_item(ts);
    if (depth <= kMaxModuleDepth) {
      ASSERT_TRUE(r.ok());
      EXPECT_TRUE(r->to_tokens().same_tokens(ts, true));
    } else {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error().entries()[0].message,
                "modules nested more than 128 deep are not supported");
    }
  }
}

// Token soup from a vocabulary of item-like pieces: every input ends in an item that
// renders back exactly, or in an error.
TEST(Robustness, TokenSoupNeverCrashes) {
  const char* pieces[] = {
      "struct", "enum",  "fn",        "impl",        "trait",       "mod",      "const",   "static",
      "type",   "use",   "extern",    "crate",       "unsafe",      "pub",      "(crate)", "where",
      "for",    "dyn",   "self",      "mut",         "&",           "'a",       "<",       ">",
      "->",     "::",    ":",         ";",           ",",           "=",        "!",       "#",
      "#!",     "[a]",   "(x)",       "{}",          "{ fn f(); }", "(u8, u8)", "[u8; 3]", "S",
      "T",      "\"C\"", "1",         "macro_rules", "default",     "async",    "union",   "auto",
      "as",     "_",     "{ a: u8 }", "(&self)",
  };
  const size_t n = sizeof(pieces) / sizeof(pieces[0]);
  // A fixed seed gives the same inputs on each run, so a failure can be repeated. It must not be
  // 0, since shifting and XORing a zero state leaves it at zero.
  uint64_t state = 0x9e3779b97f4a7c15ull;
  auto rand = [&]() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int parsed = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    int len = 1 + static_cast<int>(rand() % 12);
    for (int i = 0; i < len; ++i) {
      text += pieces[rand() % n];
      // The space keeps neighbours apart, so that `struct` and `S` do not merge into one word.
      text += ' ';
    }
    auto lexed = lex_fragment(text);
    // Text that the lexer rejects has no tokens to parse and is skipped.
    if (!lexed.ok()) continue;
    auto r = parse_item(*lexed);
    // An error is a valid outcome; an item has to render back to the tokens it came from, which
    // shows that nothing was dropped or added.
    if (r.ok()) {
      ++parsed;
      EXPECT_TRUE(r->to_tokens().same_tokens(*lexed, true)) << text;
    }
  }
  // Without this check, a parser that rejected all input would pass.
  EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace quorvel::parse
