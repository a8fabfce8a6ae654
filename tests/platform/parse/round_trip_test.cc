// Every corpus file, and every Rust file of the project, parses into items that render back
// to exactly the lexed tokens, spans included; each item also parses on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/parse/item.h"
#include "platform/tokens/compare.h"

namespace quorvel::parse {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  // Binary mode keeps line endings as stored, so the lexer sees a CRLF as two bytes on any
  // platform.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string where(const SourceMap& spans, Span s) {
  SourcePos p = spans.pos(s);
  return std::to_string(p.line) + ":" + std::to_string(p.col);
}

// Returns void because the fatal assertions inside need it. They leave only this function, so the
// caller's loop goes on with the next file.
void check_round_trip(const fs::path& file) {
  SCOPED_TRACE(file.string());
  SourceMap spans;
  auto lexed = lex(read(file), spans);
  // The message is evaluated only when the assertion fails, which is when the variant does hold a
  // LexError.
  ASSERT_TRUE(std::holds_alternative<TokenStream>(lexed)) << std::get<LexError>(lexed).message;
  const TokenStream& tokens = std::get<TokenStream>(lexed);

  auto parsed = parse_file(tokens);
  ASSERT_TRUE(parsed.ok()) << where(spans, parsed.error().span()) << ": "
                           << parsed.error().entries().front().message;
  // Used in place of a plain comparison so that a failure names the first differing token and its
  // position.
  if (auto d = first_difference(tokens, parsed->to_tokens(), true)) {
    FAIL() << where(spans, d->expected_span) << ": expected " << d->expected << ", rendered "
           << d->actual;
  }
  for (const Item& item : parsed->items) {
    // These tokens still carry spans from the file, so positions of a second parse resolve through
    // the same map.
    TokenStream own = item.to_tokens();
    auto again = parse_item(own);
    ASSERT_TRUE(again.ok()) << where(spans, again.error().span()) << ": "
                            << again.error().entries().front().message;
    EXPECT_TRUE(again->to_tokens().same_tokens(own, true)) << where(spans, item.span());
    EXPECT_EQ(again->kind(), item.kind());
  }
}

// A missing directory gives an empty list and no error.
std::vector<fs::path> rust_files(const fs::path& dir) {
  std::vector<fs::path> out;
  if (!fs::exists(dir)) return out;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& p = it->path();
    std::string name = p.filename().string();
    // Build output, and the lexer's cases, which are token soup rather than items.
    if (it->is_directory() && (name == "target" || name == "cases" || name.front() == '.')) {
      // Keeps the iterator from entering this directory and must be called before the loop
      // advances it.
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && p.extension() == ".rs") out.push_back(p);
  }
  // Directory order is unspecified, and sorting makes runs report files in the same order.
  std::sort(out.begin(), out.end());
  return out;
}

const fs::path kRoot = QUORVEL_SOURCE_DIR;

TEST(RoundTrip, Corpus) {
  auto files = rust_files(kRoot / "tests/platform/parse/corpus");
  // Without this, a wrong path would pass with no file checked.
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) check_round_trip(f);
}

TEST(RoundTrip, ProjectRustFiles) {
  for (const char* dir : {"tests/rustc", "host/rust", "examples"}) {
    for (const auto& f : rust_files(kRoot / dir)) check_round_trip(f);
  }
}

}  // namespace
}  // namespace quorvel::parse
