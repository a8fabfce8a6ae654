#pragma once

// An attribute written at the start of line 1, on `struct S;`, read with KvParser.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "src/util/kv_parser.h"
#include "tests/src/test_support.h"

namespace quorvel::util::testing {

using namespace quorvel::testing;

struct Attr {
  Attr(std::string_view attr, std::string_view name)
      : source(std::string(attr) + " struct S;"), item(source.item()) {
    Result<std::optional<KvParser>> r = KvParser::parse(item.attributes(), name);
    if (r) {
      parser = std::move(*r);
    } else {
      error = r.error();
    }
  }
  Pos pos(Span s) const { return source.pos(s); }

  Source source;
  parse::Item item;
  std::optional<KvParser> parser;
  std::optional<SpannedError> error;
};

// One entry with that message, starting and ending at `at`.
inline void expect_error(const SpannedError& e, const Source& source, std::string_view message,
                         Pos at) {
  ASSERT_EQ(e.entries().size(), 1u);
  EXPECT_EQ(e.entries()[0].message, message);
  EXPECT_EQ(source.pos(e.entries()[0].start), at);
  EXPECT_EQ(source.pos(e.entries()[0].end), at);
}

}  // namespace quorvel::util::testing
