#pragma once

// Spans of the local variables and closure parameters that generated code introduces
// (`let storage`, `|instance_ptr, params|`, ...). They must not capture or shadow names of
// the user's code that stand beside them: a `#[func]` parameter named `storage` is the
// user's `storage`, not the generated one. Every such local takes its span from here, so
// that its hygiene is decided in one place; its text stays as written.

#include <string_view>

#include "platform/tokens/span.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// The span of a generated local: mixed-site hygiene, reported at the call site.
inline Span local_span() { return Span::mixed_site(); }

// The span of a generated local that answers for a user's token: mixed-site hygiene,
// reported at that token.
inline Span local_span_at(Span user) { return Span::mixed_site_at(user); }

// The name of a generated local, a string literal in the generator. It is checked while
// the program compiles (an ASCII identifier, not a lone `_`), so that making the local
// needs no check at every expansion: `local_ident("instance_ptr")`.
class LocalName {
 public:
  consteval LocalName(const char* text) : text_(text) {
    bool valid = !text_.empty() && text_ != "_";
    for (size_t i = 0; i < text_.size(); ++i) {
      char c = text_[i];
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
      if (!letter && (i == 0 || c < '0' || c > '9')) valid = false;
    }
    // Reached in a constant evaluation, the throw makes the program fail to compile.
    if (!valid) throw "a generated local's name must be an ASCII identifier";
  }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// A generated local named `name`, with `local_span()`.
inline Ident local_ident(LocalName name) {
  return Ident::unchecked(Text(name.text()), false, local_span());
}

}  // namespace quorvel::util
