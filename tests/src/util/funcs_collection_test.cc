/*
 * Checks the naming and generation of the constants that map a Rust function to its registered
 * name, then the rewriting of a class path into the path of the struct that holds them. Source
 * text goes through the fixtures into tokens or a `FuncDefinition`, the function under test turns
 * these into new tokens, and `tokens_match` compares the result with expected Rust code. The
 * struct name made by `format_funcs_collection_struct` is also the identifier that the path tests
 * put in place of the class, so a change to its format shows up in both groups. The final test
 * pins the panic for a path without segments.
 */
#include "src/util/funcs_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/util/signatures.h"
#include "tests/src/class/data_models/func_fixture.h"
#include "tests/src/expect_tokens.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using class_::FuncDefinition;
using testing::player;
using testing::Source;
using testing::tokens_match;

// `source` as a `#[func]` method of `Player`, registered as `registered_name` when given.
FuncDefinition definition(std::string_view source, const char* registered_name = nullptr) {
  return testing::definition(Source(source), {.source = "", .registered_name = registered_name});
}

TEST(FuncsCollection, Names) {
  EXPECT_EQ(format_funcs_collection_struct(player()).to_string(), "__quorvel_Player_Funcs");
  // The `r#` of a raw identifier is dropped: kept inside `__quorvel_..._Funcs` it would not form a
  // valid Rust identifier.
  EXPECT_EQ(format_funcs_collection_struct(Ident::make("r#Enemy")).to_string(),
            "__quorvel_Enemy_Funcs");
  // The constant is named after the function alone, in every class, at the call site.
  Source s("jump");
  // The class passed is `Other`, yet it leaves no trace in the name. The function identifier comes
  // from parsed text and so has a position of its own, which the result must not inherit.
  Ident constant = format_funcs_collection_constant(Ident::make("Other"), *s.tokens()[0].ident());
  EXPECT_EQ(constant.to_string(), "jump");
  EXPECT_TRUE(constant.span().is_call_site());
}

TEST(FuncsCollection, ConstantsOfDefinitions) {
  std::vector<FuncDefinition> defs;
  defs.push_back(definition("fn jump(&mut self) {}"));
  defs.push_back(definition("fn jump2(&mut self) {}", "leap"));
  defs.push_back(definition("fn on_hit(&mut self) {}", "_on_hit"));
  defs.push_back(definition(
      "#[cfg(feature = \"extra\")] #[doc = \"Hits.\"] #[allow(unused)] fn extra(&self) {}"));
  // One constant comes back per definition, in the order of `defs`, so the indexes below follow
  // the `push_back` calls.
  std::vector<TokenStream> constants = make_funcs_collection_constants(defs, player());
  ASSERT_EQ(constants.size(), 4u);
  EXPECT_TRUE(tokens_match(R"(
    #[doc = "The Rust function `jump` is registered with Verev as `jump`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const jump: &str = "jump";
  )",
                           constants[0]));
  // The Rust name `jump2` names the constant, while the registered name `leap` is only its value.
  // Swapping the two would still pass for `jump`, where both are equal.
  EXPECT_TRUE(tokens_match(R"(
    #[doc = "The Rust function `jump2` is registered with Verev as `leap`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const jump2: &str = "leap";
  )",
                           constants[1]));
  EXPECT_TRUE(tokens_match(R"(
    #[doc = "The Rust function `on_hit` is registered with Verev as `_on_hit`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const on_hit: &str = "_on_hit";
  )",
                           constants[2]));
  // Only the `#[cfg]` attributes go with the constant.
  EXPECT_TRUE(tokens_match(R"(
    #[cfg(feature = "extra")]
    #[doc = "The Rust function `extra` is registered with Verev as `extra`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const extra: &str = "extra";
  )",
                           constants[3]));

  EXPECT_TRUE(make_funcs_collection_constants({}, player()).empty());
}

TEST(FuncsCollection, ConstantOfAGeneratedAccessor) {
  // Without a registered name (`std::nullopt`) the value falls back to the Rust name.
  EXPECT_TRUE(tokens_match(
      R"(
    #[doc = "The Rust function `get_speed` is registered with Verev as `get_speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const get_speed: &str = "get_speed";
  )",
      make_funcs_collection_constant(player(), Ident::make("get_speed"), std::nullopt, {})));
}

TEST(ReplaceClassInPath, LastSegmentReplaced) {
  // Generic arguments on earlier segments survive, while those of the replaced segment go with it:
  // `Player<V>` loses `<V>`, but `a<T>` and `b::<U>` stay. A leading `::` is kept too.
  struct Case {
    const char* path;
    const char* want;
  } cases[] = {
      {"Player", "__quorvel_Player_Funcs"},
      {"::Player", "__quorvel_Player_Funcs"},
      {"game::units::Player", "game::units::__quorvel_Player_Funcs"},
      {"::game::Player", "::game::__quorvel_Player_Funcs"},
      {"a<T>::b::<U>::Player<V>", "a<T>::b::<U>::__quorvel_Player_Funcs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Source s(c.path);
    std::optional<parse::TypePath> path = parse::Type(s.tokens()).path();
    ASSERT_TRUE(path);
    parse::TypePath replaced =
        replace_class_in_path(*path, format_funcs_collection_struct(player()));
    TokenStream out = replaced.to_tokens();
    EXPECT_TRUE(tokens_match(c.want, out));
    // A new separator is `::` of a joint and an alone colon.
    if (replaced.segments.size() > 1) {
      // The separator belongs to the segment it precedes. The first colon must be joint, since
      // that is how a Rust token stream tells `::` from two separate colons.
      const TokenStream& sep = replaced.last().separator;
      ASSERT_EQ(sep.size(), 2u);
      EXPECT_TRUE(sep[0].punct()->is_joint());
      EXPECT_FALSE(sep[1].punct()->is_joint());
    }
  }
}

TEST(ReplaceClassInPath, EmptyPathIsAnInternalFailure) {
  EXPECT_EQ(testing::panic_message([] { replace_class_in_path({}, Ident::make("X")); }),
            "internal error: entered unreachable code: empty path");
}

}  // namespace
}  // namespace quorvel::util
