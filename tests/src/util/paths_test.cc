#include "src/util/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

parse::Type type_of(std::string_view text) {
  Result<TokenStream> ts = lex_fragment(text);
  EXPECT_TRUE(ts);
  return parse::Type(*ts);
}

TEST(Paths, ComparisonsByTokenTextAndByIdentifier) {
  auto tokens = [](std::string_view text) { return *lex_fragment(text); };
  EXPECT_TRUE(path_is_single(tokens("class"), "class"));
  EXPECT_FALSE(path_is_single(tokens("quorvel::class"), "class"));
  EXPECT_FALSE(path_is_single(tokens("r#class"), "class"));
  EXPECT_FALSE(path_is_single(TokenStream(), "class"));

  EXPECT_TRUE(path_ends_with(tokens("&TestContext"), "TestContext"));
  EXPECT_TRUE(path_ends_with(tokens("&crate::framework::TestContext"), "TestContext"));
  EXPECT_FALSE(path_ends_with(tokens("&TestContext<'a>"), "TestContext"));
  EXPECT_TRUE(path_ends_with(tokens("&TestContext<'a>"), ">"));
  EXPECT_FALSE(path_ends_with(TokenStream(), "TestContext"));
  // A type from a macro fragment: `&$t` with `$t = crate::TestContext`, or `$t = &TestContext`.
  auto fragment = [&](std::string_view text) {
    return TokenTree(Group(Delimiter::None, tokens(text)));
  };
  TokenStream ref_to_fragment = tokens("&");
  ref_to_fragment.push(fragment("crate::TestContext"));
  EXPECT_TRUE(path_ends_with(ref_to_fragment, "TestContext"));
  EXPECT_TRUE(path_ends_with(TokenStream{fragment("&TestContext")}, "TestContext"));
  EXPECT_FALSE(path_ends_with(TokenStream{fragment("&TestContext<'a>")}, "TestContext"));
  EXPECT_FALSE(path_ends_with(TokenStream{Group(Delimiter::None, {})}, "TestContext"));

  EXPECT_TRUE(path_ends_with_complex(type_of("Base<Node2D>"), "Base"));
  EXPECT_TRUE(path_ends_with_complex(type_of("quorvel::obj::Base<Node2D>"), "Base"));
  EXPECT_FALSE(path_ends_with_complex(type_of("&Base<Node2D>"), "Base"));
  EXPECT_FALSE(path_ends_with_complex(type_of("Base::Other"), "Base"));

  EXPECT_TRUE(is_punct(tokens("=")[0], '='));
  EXPECT_TRUE(is_punct(tokens("==")[0], '=')) << "spacing is not looked at";
  EXPECT_FALSE(is_punct(tokens("a")[0], '='));
}

TEST(Paths, ExtractTypenameGivesTheWholeLastSegment) {
  std::optional<parse::PathSegment> seg = extract_typename(type_of("a::b::Gd<Node, X>"));
  ASSERT_TRUE(seg);
  EXPECT_EQ(seg->to_tokens().to_string(), ":: Gd < Node , X >");
  EXPECT_FALSE(extract_typename(type_of("[u8; 4]")));
  EXPECT_FALSE(extract_typename(type_of("<T as Tr>::X")));
}

}  // namespace
}  // namespace quorvel::util
