// Every template of the program, checked once here rather than when a user's code first
// takes the branch that uses it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/quote/quote.h"
#include "src/lib.h"

namespace quorvel {
namespace {

TEST(Templates, EveryTemplateLexesAndIsWellFormed) {
  // Templates register as their translation unit starts; naming the front end links every
  // worker, and with it every generator's templates.
  ASSERT_NE(&lib::run_macro, nullptr);
  bool reached_the_workers = false;
  for (const Template* t = Template::first(); t; t = t->next()) {
    try {
      t->check();
    } catch (const Panic& p) {
      ADD_FAILURE() << p.what() << "\nin the template:\n" << t->text();
    }
    reached_the_workers =
        reached_the_workers || t->text().find("__VEREV_PLUGIN_REGISTRY") != std::string_view::npos;
  }
  EXPECT_TRUE(reached_the_workers);
}

}  // namespace
}  // namespace quorvel
