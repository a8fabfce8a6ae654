/*
 * Checks that mixed-site spans resolve to a position that can be reported: the map's call site, or
 * the user span they were located at.
 */
#include "platform/lex/source_map.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(SourceMap, MixedSiteSpansAreReportedWhereTheyAreLocated) {
  SourceMap spans;
  Span user = spans.add({3, 7});
  spans.set_call_site({1, 1});
  EXPECT_EQ(spans.pos(Span::mixed_site()), (SourcePos{1, 1}));
  EXPECT_EQ(spans.pos(Span::mixed_site_at(user)), (SourcePos{3, 7}));
  EXPECT_EQ(spans.pos(user), (SourcePos{3, 7}));
  EXPECT_FALSE(Span::mixed_site().is_call_site());
}

}  // namespace
}  // namespace quorvel
