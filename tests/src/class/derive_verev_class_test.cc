// Where the class derive's tokens point, which the expansion tests (tokens only) do not see:
// generated locals at the mixed-site span, the pieces that answer for a user element at that
// element. What the tokens are is the expansion tests' business (tests/expand/class_*).
#include "src/class/derive_verev_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/test_support.h"

namespace quorvel::class_ {
namespace {

using testing::at;
using testing::Pos;
using testing::Source;

// One token of the output in reading order (`::` is two tokens `:`); a group is its
// contents between the two delimiters, each with its span.
struct Flat {
  std::string text;
  // For a delimiter this is the span of that one end, not of the whole group.
  Span span;
};

void flatten(const TokenStream& tokens, std::vector<Flat>& out) {
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      // A group without visible delimiters gives a blank at each end. Search phrases are split at
      // blanks, so none can match across the edge of such a group.
      std::string d = g->delimiter() == Delimiter::Brace         ? "{}"
                      : g->delimiter() == Delimiter::Parenthesis ? "()"
                      : g->delimiter() == Delimiter::Bracket     ? "[]"
                                                                 : "  ";
      out.push_back({d.substr(0, 1), g->span_open()});
      flatten(g->stream(), out);
      out.push_back({d.substr(1, 1), g->span_close()});
    } else {
      out.push_back({t.to_string(), t.span()});
    }
  }
}

class Derived {
 public:
  // If the derive fails, the output stays empty and each later search adds its own failure. The
  // source is kept as a member because `pos` needs it to turn spans into positions.
  explicit Derived(std::string_view text) : source_(text) {
    Result<TokenStream> out = derive_verev_class(source_.item());
    EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.error().debug());
    if (out.ok()) flatten(*out, flat_);
  }

  // The tokens from the first occurrence of `first` (texts separated by spaces) on.
  std::vector<Flat> from(std::string_view first) const {
    std::vector<std::string> want;
    // A path has to be written `: :` in a phrase, one text per token. Two blanks in a row would
    // give an empty text.
    for (size_t i = 0; i < first.size();) {
      size_t j = first.find(' ', i);
      if (j == std::string_view::npos) j = first.size();
      want.emplace_back(first.substr(i, j - i));
      i = j + 1;
    }
    // The sum is on the left so that an output shorter than the phrase ends the loop; subtracting
    // the sizes would wrap around.
    for (size_t i = 0; i + want.size() <= flat_.size(); ++i) {
      bool hit = true;
      for (size_t k = 0; k < want.size() && hit; ++k) hit = flat_[i + k].text == want[k];
      // Everything after the match is returned too, so index 0 is the phrase's first token and
      // callers may read on past its end.
      if (hit) return {flat_.begin() + i, flat_.end()};
    }
    ADD_FAILURE() << "no `" << first << "` in the output";
    return {};
  }

  // A mixed-site span still has a location, so hygiene and position are checked separately.
  Pos pos(Span span) const { return source_.pos(span.location()); }

 private:
  Source source_;
  std::vector<Flat> flat_;
};

// Each field is initialised in a different way: a written value, the type's default, the base
// object. Tests look up `base()` rather than `base`, which also occurs in `base = Node`.
constexpr std::string_view kPlayer =
    "#[class(init, base = Node)] struct Player { #[init(val = base())] origin: i32, "
    "speed: f64, body: Base<Node>, }";

TEST(DeriveVerevClass, ConstructorParameterIsAGeneratedLocal) {
  Derived d(kPlayer);
  std::vector<Flat> param = d.from("__verev_user_init ( base");
  ASSERT_GE(param.size(), 3u);
  EXPECT_TRUE(param[2].span.is_mixed_site());
  EXPECT_EQ(d.pos(param[2].span), testing::kCallSite);
  // The user's `base()` in `#[init(val = ...)]` keeps its own span.
  std::vector<Flat> origin = d.from("origin : base ( )");
  ASSERT_GE(origin.size(), 3u);
  // Were this span mixed-site as well, the user's `base` could resolve to the generated parameter
  // of that name.
  EXPECT_FALSE(origin[2].span.is_mixed_site());
  EXPECT_EQ(d.pos(origin[2].span), at(kPlayer, "base()"));
}

TEST(DeriveVerevClass, DefaultValueAnswersForTheField) {
  Derived d(kPlayer);
  std::vector<Flat> speed = d.from("speed : : : std : : default : : Default : : default ( ) ,");
  ASSERT_GE(speed.size(), 17u);
  // Indices 2 to 15 run from the path's leading `::` to the closing parenthesis. With these spans,
  // rustc reports a type lacking `Default` at the field.
  for (size_t i = 2; i < 16; ++i) {
    EXPECT_EQ(d.pos(speed[i].span), at(kPlayer, "speed")) << speed[i].text;
  }
}

TEST(DeriveVerevClass, BaseInitialiserAnswersForTheBaseFieldsType) {
  Derived d(kPlayer);
  std::vector<Flat> init = d.from("body : base ,");
  ASSERT_GE(init.size(), 4u);
  EXPECT_EQ(d.pos(init[0].span), at(kPlayer, "body"));
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(d.pos(init[i].span), at(kPlayer, "Base<")) << i;
  // It has to be mixed-site to resolve to the constructor's parameter, although its location is
  // the field's type.
  EXPECT_TRUE(init[2].span.is_mixed_site());
}

TEST(DeriveVerevClass, BaseFieldImplAnswersForTheBaseFieldsType) {
  Derived d(kPlayer);
  std::vector<Flat> impl = d.from("impl : : quorvel : : obj : : WithBaseField");
  const Pos type = at(kPlayer, "Base<");
  // Only braces count, so the walk stops at the one closing the impl: `{ { } { } }` gives depths 1
  // 2 1 2 1 0.
  size_t depth = 0, checked = 0;
  for (const Flat& t : impl) {
    if (t.text == "Player") {
      EXPECT_EQ(d.pos(t.span), at(kPlayer, "Player"));
    } else if (t.text == "body") {
      EXPECT_EQ(d.pos(t.span), at(kPlayer, "body"));
    } else {
      EXPECT_EQ(d.pos(t.span), type) << t.text;
      EXPECT_EQ(t.span.is_mixed_site(), t.text == "base") << t.text;
    }
    ++checked;
    if (t.text == "{") ++depth;
    if (t.text == "}" && --depth == 0) break;
  }
  // Guards against a walk that ends early or finds nothing, where the checks in the loop would
  // pass unnoticed.
  EXPECT_GT(checked, 40u);
}

TEST(DeriveVerevClass, NamesFromTheUsersIdentifiersKeepTheirSpans) {
  // A unit struct with neither `init` nor `no_init`; its output contains the init check searched
  // for below.
  constexpr std::string_view kSource = "#[class(base = Node)] struct Hero;";
  Derived d(kSource);
  std::vector<Flat> base = d.from("type Base = : : quorvel : : classes : : Node");
  ASSERT_GE(base.size(), 12u);
  EXPECT_EQ(d.pos(base[11].span), at(kSource, "Node"));
  // The user's name is only a part of this identifier, yet the whole identifier takes that name's
  // span, so an error about it points at `Hero`.
  std::vector<Flat> check = d.from("fn class_Hero_must_have_an_init_method");
  ASSERT_GE(check.size(), 2u);
  EXPECT_EQ(d.pos(check[1].span), at(kSource, "Hero"));
  std::vector<Flat> inherits = d.from("unsafe_inherits_transitive_Node !");
  ASSERT_GE(inherits.size(), 1u);
  EXPECT_EQ(d.pos(inherits[0].span), at(kSource, "Node"));
  // The local that holds the class name is hygienic.
  std::vector<Flat> name = d.from("let name :");
  ASSERT_GE(name.size(), 2u);
  EXPECT_TRUE(name[1].span.is_mixed_site());
}

TEST(DeriveVerevClass, OnReadyBlockAndDefaultVirtualUseGeneratedLocals) {
  constexpr std::string_view kSource =
      "#[class(no_init, base = Node)] struct Hud { base: Base<Node>, label: OnReady<i32> }";
  Derived d(kSource);
  // The field is called `base` too, so the phrase starts with `let` to reach the local. Binding
  // and later use must both be mixed-site, or the use would not find the binding.
  std::vector<Flat> block = d.from("let base = < Self");
  ASSERT_GE(block.size(), 2u);
  EXPECT_TRUE(block[1].span.is_mixed_site());
  std::vector<Flat> init = d.from("& mut self . label , & base");
  ASSERT_GE(init.size(), 8u);
  EXPECT_TRUE(init[7].span.is_mixed_site());
  std::vector<Flat> call = d.from("__default_virtual_call ( name");
  ASSERT_GE(call.size(), 3u);
  EXPECT_TRUE(call[2].span.is_mixed_site());
}

}  // namespace
}  // namespace quorvel::class_
