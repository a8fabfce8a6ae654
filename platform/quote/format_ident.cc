/*
 * Builds an identifier by scanning the format once, left to right, filling each `{}` with the next
 * part and passing the finished text to Ident::make; a count mismatch either way throws Panic.
 */
#include <string>

#include "platform/quote/quote.h"
#include "platform/tokens/result.h"

namespace quorvel {

Ident format_ident_parts(Span span, std::string_view fmt, std::initializer_list<IdentPart> parts) {
  std::string text;
  const IdentPart* next = parts.begin();
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    bool doubled = i + 1 < fmt.size() && fmt[i + 1] == c;
    if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
      if (next == parts.end()) {
        throw Panic("format_ident: `" + std::string(fmt) + "` has more `{}` than arguments");
      }
      // Inserted text is not rescanned for braces.
      text += (next++)->text();
      ++i;
    } else if ((c == '{' || c == '}') && doubled) {
      // `{{}}` comes out as the text `{}`: each pair is consumed whole and takes no argument.
      text += c;
      ++i;
    } else if (c == '{' || c == '}') {
      throw Panic("format_ident: `" + std::string(fmt) + "` holds a lone `" + c +
                  "`; write `{}` for an argument, `{{` or `}}` for a brace");
    } else {
      text += c;
    }
  }
  if (next != parts.end()) {
    throw Panic("format_ident: `" + std::string(fmt) + "` has fewer `{}` than arguments");
  }
  return Ident::make(text, span);
}

}  // namespace quorvel
