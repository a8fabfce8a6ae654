/*
 * Makes the small tokens that workers put into generated code: identifiers, C strings and the
 * class name expression. Text goes straight to the token constructors; only the keyword-avoiding
 * variant looks at it first.
 */
#include "src/util/ident.h"

#include <array>
#include <string>

#include "platform/quote/quote.h"

namespace quorvel::util {

namespace {

// Keywords of every edition and the reserved words.
constexpr std::array<std::string_view, 51> kKeywords = {
    "as",    "break",  "const",    "continue", "crate",  "else", "enum",  "extern", "false",
    "fn",    "for",    "if",       "impl",     "in",     "let",  "loop",  "match",  "mod",
    "move",  "mut",    "pub",      "ref",      "return", "self", "Self",  "static", "struct",
    "super", "trait",  "true",     "type",     "unsafe", "use",  "where", "while",  "async",
    "await", "dyn",    "abstract", "become",   "box",    "do",   "final", "macro",  "override",
    "priv",  "typeof", "unsized",  "virtual",  "yield",  "try",
};

}  // namespace

Ident ident(std::string_view text) { return Ident::make(text); }

Ident safe_ident(std::string_view text) {
  // Whole texts are compared, so `self` becomes `self_` while `selfish` stays. The suffix also
  // serves `self`, `Self`, `super` and `crate`, which Rust does not allow as raw identifiers.
  for (std::string_view kw : kKeywords) {
    if (text == kw) return Ident::make(std::string(text) + "_");
  }
  return Ident::make(text);
}

Literal c_str(std::string_view text) { return Literal::c_string(text); }

// The qualified form selects the trait's function even where the class has its own `class_name`.
const Template kClassNameObj("<#class as ::quorvel::obj::VerevClass>::class_name()");

TokenStream class_name_obj(const Ident& class_name) {
  return quote(kClassNameObj, {{"class", class_name}});
}

}  // namespace quorvel::util
