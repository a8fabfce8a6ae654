/*
 * Checks how a Rust token stream is cut into items and how one item is then taken apart. Text is
 * lexed by tokens(), split_items() turns the stream into one stream per item, and ItemParts::of()
 * parts an item's leading attributes from the rest, so that derive_list() and attr_call() can read
 * those attributes. Streams are compared through to_string(), which spaces tokens its own way, so
 * the spacing of the source text plays no part.
 */
#include "host/cli/items.h"

#include <gtest/gtest.h>

#include "tests/src/test_support.h"

namespace quorvel::cli {
namespace {

TokenStream tokens(std::string_view text) { return testing::Source(text).tokens(); }

// A `;` inside a group, as in `[u8; 3]`, must not end an item, while `m! {} ;` has to keep the `;`
// after its braces. A lone `;` counts as an item too.
TEST(SplitItems, EachItemEndsWhereTheCompilerEndsIt) {
  const char* items[] = {
      "#![allow(unused)]",
      "extern crate alloc;",
      "use a::{b, c};",
      "const X: P = P { x: 0 };",  // braces inside a `;` item
      "static N: [u8; 2] = [1, 2];",
      "type T = fn() -> u8;",
      "#[derive(Clone)] #[doc = \"d\"] pub(crate) struct S { a: u8 }",
      "struct U(u8) where u8: Copy;",
      "pub const unsafe fn f() -> [u8; 3] { [0; 3] }",
      "const fn g() {}",
      "extern \"C\" fn h() {}",
      "unsafe extern \"C\" { fn abs(x: i32) -> i32; }",
      "impl<T> Tr for [T; 3] where T: Fn() -> u8 {}",
      "mod outside;",
      "pub mod inside { fn f() {} }",
      "macro_rules! m { () => {}; }",
      "thread_local! { static D: u32 = 0; }",
      "std::thread_local!(static E: u32 = 1);",
      "m! {} ;",
      "enum E { A = { 1 }, B }",
      ";",
  };
  std::string source;
  for (const char* item : items) source += std::string(item) + "\n";
  auto split = split_items(tokens(source));
  // Stops the test on a wrong count, since the loop below indexes items with positions taken from
  // split.
  ASSERT_EQ(split.size(), std::size(items));
  for (size_t i = 0; i < split.size(); ++i) {
    EXPECT_EQ(split[i].to_string(), tokens(items[i]).to_string()) << items[i];
  }
}

TEST(ItemParts, DeriveListsAndAttributeCalls) {
  auto parts = ItemParts::of(tokens(
      "#[derive(Clone, quorvel::VerevClass,)] #[quorvel::prelude::itest(focus)] #[itest = 1] "
      "#[a b] struct S;"));
  ASSERT_EQ(parts.attrs.size(), 4u);
  EXPECT_EQ(parts.rest.to_string(), "struct S ;");

  auto list = derive_list(parts.attrs[0]);
  ASSERT_TRUE(list);
  // The trailing comma in the derive adds no third, empty entry.
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(path_last_ident((*list)[1])->name(), "VerevClass");

  auto call = attr_call(parts.attrs[1]);
  ASSERT_TRUE(call);
  // The name is the last segment of `quorvel::prelude::itest`.
  EXPECT_EQ(call->name.name(), "itest");
  ASSERT_TRUE(call->args);
  EXPECT_EQ(call->args->stream().to_string(), "focus");

  EXPECT_FALSE(attr_call(parts.attrs[2]));  // `#[path = value]` is no macro call
  EXPECT_FALSE(attr_call(parts.attrs[3]));
  EXPECT_FALSE(derive_list(parts.attrs[1]));
}

TEST(ItemParts, InlineModuleBody) {
  // The result is the index of the body's token: `pub`, `(crate)`, `mod`, `m`, then the braces at
  // 4, as a group counts as one token.
  EXPECT_EQ(inline_module_body(tokens("pub(crate) mod m { fn f() {} }")), 4u);
  EXPECT_EQ(inline_module_body(tokens("unsafe mod m {}")), 3u);
  EXPECT_FALSE(inline_module_body(tokens("mod m;")));
  EXPECT_FALSE(inline_module_body(tokens("fn m() {}")));
}

}  // namespace
}  // namespace quorvel::cli
