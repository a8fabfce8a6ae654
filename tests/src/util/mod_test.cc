/*
 * Checks the helpers that validate impl blocks, cut functions down to signatures, compare paths
 * and pick out cfg attributes. Source text goes through the lexer or the item parser first, and
 * the helper then works on the resulting tokens or tree. An impl block that breaks a rule comes
 * back as a Result error placed at the start of the block. Calls on the wrong kind of input, and a
 * base name that cannot be an identifier, end in a panic, which panic_message captures for
 * comparison.
 */
#include "src/util/mod.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using testing::caret;
using testing::Source;

parse::Type type_of(std::string_view text) {
  Result<TokenStream> ts = lex_fragment(text);
  // Not ASSERT_TRUE, because gtest's fatal assertions need a function that returns void.
  EXPECT_TRUE(ts);
  return parse::Type(*ts);
}

// One `result` field serves both outcomes. The tests branch on the Result, so a success where an
// error was due compares the class name with the message and fails.
struct ImplCase {
  const char* impl;
  const char* result;  // the class identifier, or the error message
};

// Generic arguments are refused on the last segment but accepted earlier: `a<T>::Player` yields
// Player, `Player<i32>` is an error. A reference or a tuple is not a path and gets the other
// message. The attribute name passed in becomes the `#[...]` prefix of the message.
TEST(ValidateSelf, YieldsTheLastSegmentOrFailsAtTheImplBlock) {
  struct Case {
    const char* attr;
    ImplCase c;
  } cases[] = {
      {"verev_api", {"impl a::b::Player {}", "Player"}},
      {"verev_api", {"impl ::Player {}", "Player"}},
      {"verev_api", {"impl a<T>::Player {}", "Player"}},
      {"verev_api",
       {"impl Player<i32> {}", "#[verev_api] for does currently not support generic arguments"}},
      {"gdextension",
       {"unsafe impl ExtensionLibrary for &MyExtension {}",
        "#[gdextension] requires Self type to be a simple path"}},
      {"verev_api", {"impl (A, B) {}", "#[verev_api] requires Self type to be a simple path"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c.impl);
    Source s(c.c.impl);
    parse::Item item = s.item();
    Result<Ident> r = validate_self(*item.as_impl(), c.attr);
    if (r) {
      EXPECT_EQ(r->to_string(), c.c.result);
    } else {
      EXPECT_EQ(r.error().entries()[0].message, c.c.result);
      // The block opens the text, so offset 0 is its first token, `impl` or `unsafe`, and not the
      // offending type.
      EXPECT_EQ(s.pos(r.error().span()), caret("^"));
    }
  }
}

TEST(ValidateSelf, ClassIdentifierKeepsItsSpan) {
  // The attribute and `a::` push Player to offset 21, so a span taken from the block or from the
  // whole path would fail here.
  Source s("#[verev_api] impl a::Player {}");
  parse::Item item = s.item();
  Result<Ident> r = validate_self(*item.as_impl(), "verev_api");
  ASSERT_TRUE(r);
  EXPECT_EQ(s.pos(r->span()), testing::at("#[verev_api] impl a::Player {}", "Player"));
}

// `Other for MyExtension<T>` is wrong twice and the trait message has to win; with the right
// trait, the same self type reaches the generics check. The trait is matched by its last
// identifier, so a path before it or `<X>` after it does no harm.
TEST(ValidateImpl, ChecksTheTraitNameFirst) {
  ImplCase cases[] = {
      {"unsafe impl ExtensionLibrary for MyExtension {}", "MyExtension"},
      {"unsafe impl quorvel::init::ExtensionLibrary for MyExtension {}", "MyExtension"},
      {"unsafe impl ExtensionLibrary<X> for MyExtension {}", "MyExtension"},
      {"unsafe impl Other for MyExtension {}",
       "#[gdextension] for trait impls requires trait to be `ExtensionLibrary`"},
      {"unsafe impl Other for MyExtension<T> {}",
       "#[gdextension] for trait impls requires trait to be `ExtensionLibrary`"},
      {"unsafe impl ExtensionLibrary for MyExtension<T> {}",
       "#[gdextension] for does currently not support generic arguments"},
  };
  for (const ImplCase& c : cases) {
    SCOPED_TRACE(c.impl);
    Source s(c.impl);
    parse::Item item = s.item();
    Result<Ident> r = validate_impl(*item.as_impl(), "ExtensionLibrary", "gdextension");
    if (r) {
      EXPECT_EQ(r->to_string(), c.result);
    } else {
      EXPECT_EQ(r.error().entries()[0].message, c.result);
      EXPECT_EQ(s.pos(r.error().span()), caret("^"));  // `unsafe`
    }
  }
  // With nullopt in place of a trait name, an inherent impl is accepted and its self type gives
  // the class name.
  Source inherent("impl Player {}");
  parse::Item item = inherent.item();
  Result<Ident> r = validate_impl(*item.as_impl(), std::nullopt, "verev_api");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->to_string(), "Player");
}

TEST(IsImplNamed, ComparesTheTraitsLastIdentifier) {
  Source s("impl a::ExtensionLibrary<X> for Y {}");
  parse::Item item = s.item();
  EXPECT_TRUE(is_impl_named(*item.as_impl(), "ExtensionLibrary"));
  EXPECT_FALSE(is_impl_named(*item.as_impl(), "a"));

  // A block without a trait panics instead of giving false, so a caller has to rule out inherent
  // impls first. The trait name asked for appears in the message.
  Source inherent("impl Y {}");
  parse::Item inh = inherent.item();
  EXPECT_EQ(testing::panic_message([&] { is_impl_named(*inh.as_impl(), "ExtensionLibrary"); }),
            "expected a trait impl block `impl ExtensionLibrary for ...`, found an inherent impl "
            "block");
}

// One leading `I` is cut off and the rest is taken as the base class, whether or not such a class
// exists: `INode` gives Node and `Iterator` gives terator. `dyn INode` is not a plain path, so it
// fails the trait check in spite of its name.
TEST(ValidateTraitImplVirtual, NamesTheBaseClassAfterTheInterfaceTrait) {
  struct Case {
    const char* impl;
    const char* class_name;
    const char* base;
    const char* message;
  } cases[] = {
      {"impl INode for Player {}", "Player", "Node", nullptr},
      {"impl engine::INode<X> for a::Player {}", "Player", "Node", nullptr},
      {"impl Iterator for Player {}", "Player", "terator", nullptr},
      {"impl Display for Player {}", nullptr, nullptr,
       "#[verev_api] for trait impls requires a virtual method trait (trait name should start "
       "with 'I')"},
      // The trait check runs first.
      {"impl Display for Player<T> {}", nullptr, nullptr,
       "#[verev_api] for trait impls requires a virtual method trait (trait name should start "
       "with 'I')"},
      {"impl INode for Player<T> {}", nullptr, nullptr,
       "#[verev_api] for does currently not support generic arguments"},
      {"impl dyn INode for Player {}", nullptr, nullptr,
       "#[verev_api] for trait impls requires a virtual method trait (trait name should start "
       "with 'I')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.impl);
    Source s(c.impl);
    parse::Item item = s.item();
    const parse::Impl& impl = *item.as_impl();
    Result<VirtualTraitImpl> r = validate_trait_impl_virtual(impl, "verev_api");
    if (!c.message) {
      ASSERT_TRUE(r) << r.error().debug();
      EXPECT_EQ(r->class_name.to_string(), c.class_name);
      EXPECT_EQ(r->base_class.to_string(), c.base);
      // The base name is a new identifier made from the shortened text, so it has no place of its
      // own in the source.
      EXPECT_EQ(r->base_class.span(), Span::call_site());
      // Equal addresses show that the trait type is not copied, so the result must not outlive the
      // parsed item.
      EXPECT_EQ(&r->trait_type.get(), &*impl.trait_ty) << "a reference into the impl block";
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().entries()[0].message, c.message);
      EXPECT_EQ(s.pos(r.error().span()), caret("^"));
    }
  }
}

TEST(ValidateTraitImplVirtual, BaseNameThatIsNoIdentifierEndsTheMacroCall) {
  // Cutting the `I` leaves nothing in the first case and `2` in the second, and neither can be an
  // identifier. The test asks for a panic without fixing its text.
  for (const char* impl : {"impl I for Player {}", "impl I2 for Player {}"}) {
    SCOPED_TRACE(impl);
    Source s(impl);
    parse::Item item = s.item();
    EXPECT_NE(testing::panic_message(
                  [&] { (void)validate_trait_impl_virtual(*item.as_impl(), "verev_api"); }),
              "(no panic)");
  }
}

TEST(Signature, ReduceToSignatureKeepsOnlyTheSignature) {
  // Attributes, `pub` and the body are dropped, while `const`, `unsafe`, the generics, the return
  // type and the where clause stay. The work is done on a copy, so `f` still has both attributes
  // and its body afterwards.
  Source s("#[func] #[cfg(x)] pub const unsafe fn f<T>(&self, a: T) -> i32 where T: Copy { 1 }");
  parse::Item item = s.item();
  const parse::Function& f = *item.as_function();
  parse::Function reduced = reduce_to_signature(f);
  EXPECT_EQ(reduced.to_tokens().to_string(),
            "const unsafe fn f < T > (& self , a : T) -> i32 where T : Copy");
  EXPECT_EQ(f.attributes.size(), 2u) << "the input is not changed";
  EXPECT_TRUE(f.body);

  // A declaration loses its closing semicolon too. The temporary item lives until the end of the
  // full expression, long enough for the function read from it.
  Source decl("fn g();");
  EXPECT_EQ(reduce_to_signature(*decl.item().as_function()).to_tokens().to_string(), "fn g ()");
}

TEST(Signature, ParseSignatureOfGeneratedText) {
  // The text needs neither a body nor a semicolon, and the result is already reduced: `pub` is
  // gone.
  Result<TokenStream> ts = lex_fragment("pub fn get_speed(&self) -> f32");
  ASSERT_TRUE(ts);
  parse::Function f = parse_signature(*ts);
  EXPECT_EQ(f.to_tokens().to_string(), "fn get_speed (& self) -> f32");
  EXPECT_EQ(f.name().to_string(), "get_speed");

  // The function returns a plain parse::Function with no room for an error, so tokens that are no
  // function cause a panic.
  Result<TokenStream> bad = lex_fragment("struct S");
  ASSERT_TRUE(bad);
  EXPECT_NE(testing::panic_message([&] { parse_signature(*bad); }), "(no panic)");
}

TEST(Signature, TupleTypeHasTheReturnTypeFirstAndAlwaysItsComma) {
  Result<TokenStream> unit = lex_fragment("()");
  ASSERT_TRUE(unit);
  // In Rust `(())` is only a parenthesised unit, so a tuple of one needs the comma in `((),)`.
  // With parameters, the return type leads and they follow in order.
  Result<TokenStream> want_unit = lex_fragment("((),)");
  EXPECT_TRUE(make_signature_tuple_type(*unit, {}).same_tokens(*want_unit, false))
      << make_signature_tuple_type(*unit, {}).to_string();

  Result<TokenStream> ret = lex_fragment("bool");
  TokenStream two = make_signature_tuple_type(*ret, {type_of("i32"), type_of("Vec<f64>")});
  Result<TokenStream> want_two = lex_fragment("(bool, i32, Vec<f64>)");
  EXPECT_TRUE(two.same_tokens(*want_two, false)) << two.to_string();
}

TEST(Paths, ComparisonsByTokenTextAndByIdentifier) {
  auto tokens = [](std::string_view text) { return *lex_fragment(text); };
  // The input must be exactly one token with this text, so a longer path, the raw spelling
  // `r#class` and an empty stream all fail.
  EXPECT_TRUE(path_is_single(tokens("class"), "class"));
  EXPECT_FALSE(path_is_single(tokens("quorvel::class"), "class"));
  EXPECT_FALSE(path_is_single(tokens("r#class"), "class"));
  EXPECT_FALSE(path_is_single(TokenStream(), "class"));

  // The last token alone decides. A leading `&` or earlier segments make no difference, but `<'a>`
  // makes `>` the last token, and the name no longer matches.
  EXPECT_TRUE(path_ends_with(tokens("&TestContext"), "TestContext"));
  EXPECT_TRUE(path_ends_with(tokens("&crate::framework::TestContext"), "TestContext"));
  EXPECT_FALSE(path_ends_with(tokens("&TestContext<'a>"), "TestContext"));
  EXPECT_TRUE(path_ends_with(tokens("&TestContext<'a>"), ">"));
  EXPECT_FALSE(path_ends_with(TokenStream(), "TestContext"));

  // This one takes a parsed type and compares the identifier of the last segment, so generic
  // arguments are ignored. A reference is not a path itself and does not match, although
  // path_ends_with accepts a leading `&`.
  EXPECT_TRUE(path_ends_with_complex(type_of("Base<Node2D>"), "Base"));
  EXPECT_TRUE(path_ends_with_complex(type_of("quorvel::obj::Base<Node2D>"), "Base"));
  EXPECT_FALSE(path_ends_with_complex(type_of("&Base<Node2D>"), "Base"));
  EXPECT_FALSE(path_ends_with_complex(type_of("Base::Other"), "Base"));

  EXPECT_TRUE(is_punct(tokens("=")[0], '='));
  EXPECT_TRUE(is_punct(tokens("==")[0], '=')) << "spacing is not looked at";
  EXPECT_FALSE(is_punct(tokens("a")[0], '='));
}

TEST(Paths, ExtractTypenameGivesTheWholeLastSegment) {
  // The segment keeps its leading `::` and its generic arguments. An array and `<T as Tr>::X` give
  // nothing, even though the second ends in a name.
  std::optional<parse::PathSegment> seg = extract_typename(type_of("a::b::Gd<Node, X>"));
  ASSERT_TRUE(seg);
  EXPECT_EQ(seg->to_tokens().to_string(), ":: Gd < Node , X >");
  EXPECT_FALSE(extract_typename(type_of("[u8; 4]")));
  EXPECT_FALSE(extract_typename(type_of("<T as Tr>::X")));
}

TEST(CfgAttrs, SelectsCfgAndCfgAttrWithACfgInside) {
  // Seven attributes go in and four come out, in source order. `a::cfg(x)` drops out because its
  // path is more than the single word `cfg`, and the `allow` one because no `cfg(` stands inside
  // it.
  const char* text =
      "#[cfg(test)] #[doc = \"x\"] #[cfg_attr(feature = \"a\", cfg(b))] "
      "#[cfg_attr(feature = \"a\", allow(dead_code))] #[a::cfg(x)] #[cfg_attr(x, cfg (y))] "
      "#[cfg_attr(x, mycfg(y))] fn f() {}";
  Source s(text);
  parse::Item item = s.item();
  auto cfgs = extract_cfg_attrs(item.attributes());
  std::vector<parse::Attribute> collected(cfgs.begin(), cfgs.end());
  std::vector<std::string> selected;
  for (const parse::Attribute& a : collected) selected.push_back(a.to_tokens().to_string());
  // The compiler renders `cfg (y)` as `cfg(y)` and `mycfg(y)` holds `cfg(` too.
  EXPECT_EQ(selected, (std::vector<std::string>{
                          "# [cfg (test)]",
                          "# [cfg_attr (feature = \"a\" , cfg (b))]",
                          "# [cfg_attr (x , cfg (y))]",
                          "# [cfg_attr (x , mycfg (y))]",
                      }));
}

TEST(CfgAttrs, NestedDeeplyIsNoProblem) {
  std::string text = "#[cfg_attr(x, ";
  // The search has to pass 100000 nested groups to reach `cfg(y)`. One recursive call for each
  // level could exhaust the stack, and so could lexing, parsing or freeing the tree that way.
  for (int i = 0; i < 100000; ++i) text += "[";
  text += "cfg(y)";
  for (int i = 0; i < 100000; ++i) text += "]";
  text += ")] fn f() {}";
  Source s(text);
  parse::Item item = s.item();
  // A count of 1 shows that the innermost `cfg(y)` was found and that the search did not stop at
  // some depth.
  EXPECT_EQ(std::ranges::distance(extract_cfg_attrs(item.attributes())), 1);
}

// Pins the result as empty, so a check that starts to produce something fails here.
TEST(VirtualToolCheck, IsEmpty) { EXPECT_TRUE(make_virtual_tool_check().empty()); }

}  // namespace
}  // namespace quorvel::util
