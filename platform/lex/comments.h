#pragma once

// Line and block comments. Block comments nest. `///` and `/** */` are outer doc comments
// (`////` and `/***` are not), `//!` and `/*! */` inner ones; their text is what lies
// between the opener and the end of the line or the closing `*/`.

#include <string_view>

#include "platform/lex/cursor.h"
#include "platform/lex/lex_failure.h"

namespace quorvel {

enum class DocStyle { None, Outer, Inner };

struct Comment {
  DocStyle style = DocStyle::None;
  std::string_view text;  // a doc comment's text
};

// True when the cursor is on `//` or `/*`.
inline bool at_comment(const Cursor& c) {
  return c.byte() == '/' && (c.byte(1) == '/' || c.byte(1) == '*');
}

// Cursor on the opening `/`; consumes the comment (a line comment without its newline).
LexCheck scan_comment(Cursor& c, Comment& out);

}  // namespace quorvel
