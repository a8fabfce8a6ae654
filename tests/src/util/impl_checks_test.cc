/*
 * Checks the validators that accept or reject an `impl` block and extract the class identifier
 * from it. Each test parses a block from text, hands it to a validator and compares either the
 * identifier or the first error message. The expected errors sit at the first token of the block,
 * whichever part of it is at fault. `validate_impl` and `validate_trait_impl_virtual` check the
 * trait before the class, so a block wrong in both ways reports the trait. Misuse that does not
 * give an error result, such as asking `is_impl_named` about an inherent block, is expected to
 * panic.
 */
#include "src/util/impl_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

using testing::caret;
using testing::Source;

// `result` serves both outcomes, and the loops pick the comparison by whether the call succeeded.
// An unexpected failure is still caught, because an error message never equals the class
// identifier listed for that case.
struct ImplCase {
  const char* impl;
  const char* result;  // the class identifier, or the error message
};

// Only generic arguments on the last segment are refused: `a<T>::Player` yields `Player`, while
// `Player<i32>` fails. A reference or a tuple is not a path at all and gets the other message.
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
      EXPECT_EQ(s.pos(r.error().span()), caret("^"));
    }
  }
}

TEST(ValidateSelf, ClassIdentifierKeepsItsSpan) {
  Source s("#[verev_api] impl a::Player {}");
  parse::Item item = s.item();
  Result<Ident> r = validate_self(*item.as_impl(), "verev_api");
  ASSERT_TRUE(r);
  // The identifier must be the token as written, not one rebuilt from its text, so that its
  // position is still that of `Player` in the source.
  EXPECT_EQ(s.pos(r->span()), testing::at("#[verev_api] impl a::Player {}", "Player"));
}

// The trait is matched by its last segment without generic arguments, so
// `quorvel::init::ExtensionLibrary` and `ExtensionLibrary<X>` both pass. `Other for
// MyExtension<T>` breaks both rules and shows the order of the checks.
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
  Source inherent("impl Player {}");
  parse::Item item = inherent.item();
  // With `std::nullopt` no trait is required, so an inherent block passes and only its class is
  // checked.
  Result<Ident> r = validate_impl(*item.as_impl(), std::nullopt, "verev_api");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->to_string(), "Player");
}

TEST(IsImplNamed, ComparesTheTraitsLastIdentifier) {
  Source s("impl a::ExtensionLibrary<X> for Y {}");
  parse::Item item = s.item();
  EXPECT_TRUE(is_impl_named(*item.as_impl(), "ExtensionLibrary"));
  // `a` occurs in the trait path but is not its last segment, so it does not match.
  EXPECT_FALSE(is_impl_named(*item.as_impl(), "a"));

  Source inherent("impl Y {}");
  parse::Item inh = inherent.item();
  // Callers must already know that the block implements a trait: an inherent one panics instead of
  // returning false.
  EXPECT_EQ(testing::panic_message([&] { is_impl_named(*inh.as_impl(), "ExtensionLibrary"); }),
            "expected a trait impl block `impl ExtensionLibrary for ...`, found an inherent impl "
            "block");
}

// The base class is the trait name without its first letter, so `INode` gives `Node`. Nothing more
// than the leading `I` is tested, which is why `Iterator` passes and yields `terator`. A trait
// that is not a plain path, as in `dyn INode`, gets the same message as a wrong name.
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
      // `Node` is not a token of the source, so it has no position there and takes the call
      // site's.
      EXPECT_EQ(r->base_class.span(), Span::call_site());
      // Comparing addresses proves that no copy was made. The result therefore must not be used
      // after `item` is gone.
      EXPECT_EQ(&r->trait_type.get(), &*impl.trait_ty) << "a reference into the impl block";
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().entries()[0].message, c.message);
      EXPECT_EQ(s.pos(r.error().span()), caret("^"));
    }
  }
}

// Removing the `I` leaves an empty name for `I` and `2` for `I2`. Neither can be made into an
// identifier, and this surfaces as a panic rather than an error result.
TEST(ValidateTraitImplVirtual, BaseNameThatIsNoIdentifierEndsTheMacroCall) {
  for (const char* impl : {"impl I for Player {}", "impl I2 for Player {}"}) {
    SCOPED_TRACE(impl);
    Source s(impl);
    parse::Item item = s.item();
    EXPECT_NE(testing::panic_message(
                  [&] { (void)validate_trait_impl_virtual(*item.as_impl(), "verev_api"); }),
              "(no panic)");
  }
}

}  // namespace
}  // namespace quorvel::util
