/*
 * Consumes one comment and, for a doc comment, hands back its text as a view into the source.
 * `scan_comment` sorts the comment by the characters after its opener, moves the cursor past it,
 * and only then looks for a bare CR, which plain comments may contain. An error carries an offset
 * into the whole text, not into the comment.
 */
#include "platform/lex/comments.h"

#include <cstring>

namespace quorvel {

namespace {

LexCheck check_bare_cr(std::string_view text, size_t offset, const char* what) {
  size_t cr = text.find('\r');
  if (cr == std::string_view::npos) return {};
  return LexFailure{std::string("bare CR not allowed in ") + what, offset + cr};
}

}  // namespace

LexCheck scan_comment(Cursor& c, Comment& out) {
  size_t start = c.pos();
  std::string_view text = c.text();
  out = Comment{};
  if (c.byte(1) == '/') {
    size_t body = start + 2;
    const void* nl = std::memchr(text.data() + body, '\n', text.size() - body);
    size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
    c.set_pos(end);
    // For `/// hi` at offset 0, `body` is 2 and the text is ` hi`, from offset 3; a fourth slash
    // makes it a plain comment.
    if (body < end && text[body] == '!') {
      out.style = DocStyle::Inner;
    } else if (body < end && text[body] == '/' && (body + 1 >= end || text[body + 1] != '/')) {
      out.style = DocStyle::Outer;
    }
    if (out.style == DocStyle::None) return {};
    out.text = text.substr(body + 1, end - body - 1);
    return check_bare_cr(out.text, body + 1, "doc-comment");
  }
  size_t body = start + 2;
  if (body < text.size() && text[body] == '!') {
    out.style = DocStyle::Inner;
  } else if (body < text.size() && text[body] == '*' &&
             !(body + 1 < text.size() && (text[body + 1] == '*' || text[body + 1] == '/'))) {
    out.style = DocStyle::Outer;
  }
  size_t depth = 1;
  size_t i = body;
  while (i < text.size()) {
    char b = text[i];
    if (b == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      ++depth;
      i += 2;
    } else if (b == '*' && i + 1 < text.size() && text[i + 1] == '/') {
      i += 2;
      if (--depth == 0) break;
    } else {
      ++i;
    }
  }
  c.set_pos(i);
  if (depth != 0) {
    return LexFailure{out.style == DocStyle::None ? "unterminated block comment"
                                                  : "unterminated block doc-comment",
                      start};
  }
  if (out.style == DocStyle::None) return {};
  out.text = text.substr(body + 1, i - 2 - body - 1);
  return check_bare_cr(out.text, body + 1, "block doc-comment");
}

}  // namespace quorvel
