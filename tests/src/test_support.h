#pragma once

// Helpers of the front-end tests: source text lexed with positions, parsed items, and
// error places as line and column.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "platform/lex/lexer.h"
#include "platform/parse/item.h"
#include "platform/tokens/result.h"

namespace quorvel::testing {

// A source position with its own printer (line:column).
struct Pos {
  uint32_t line = 0;
  uint32_t col = 0;
  friend bool operator==(Pos, Pos) = default;
  friend void PrintTo(Pos p, std::ostream* os) { *os << p.line << ":" << p.col; }
};

// Lexes and keeps every token's position.
class Source {
 public:
  explicit Source(std::string_view text) {
    auto r = lex(text, spans_);
    if (auto* e = std::get_if<LexError>(&r)) {
      ADD_FAILURE() << "lex error: " << e->message << " in `" << text << "`";
    } else {
      tokens_ = std::get<TokenStream>(std::move(r));
    }
  }

  const TokenStream& tokens() const { return tokens_; }
  const SourceMap& spans() const { return spans_; }
  Pos pos(Span span) const {
    SourcePos p = spans_.pos(span);
    return Pos{p.line, p.col};
  }

  // The source as exactly one item.
  parse::Item item() const {
    Result<parse::Item> r = parse::parse_item(tokens_);
    if (!r) {
      ADD_FAILURE() << "parse error: " << r.error().debug() << " in `" << tokens_.to_string()
                    << "`";
      return parse::Item(parse::Use{});
    }
    return std::move(r).value();
  }

 private:
  SourceMap spans_;
  TokenStream tokens_;
};

// A place on line 1 marked by `^` under the source text: "    ^" is column 5.
inline Pos caret(std::string_view marker) {
  return Pos{1, static_cast<uint32_t>(marker.find('^') + 1)};
}

// The place of `needle` in the one-line `text`.
inline Pos at(std::string_view text, std::string_view needle) {
  size_t i = text.find(needle);
  EXPECT_NE(i, std::string_view::npos) << "`" << needle << "` not in `" << text << "`";
  return Pos{1, static_cast<uint32_t>(i + 1)};
}

inline constexpr Pos kCallSite{0, 0};

inline std::string panic_message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Panic& p) {
    return p.what();
  }
  return "(no panic)";
}

}  // namespace quorvel::testing
