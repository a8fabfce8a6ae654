#pragma once

// Small constructors of generated tokens. All carry the macro call site's span.

#include <string_view>

#include "platform/tokens/token.h"

namespace quorvel::util {

// An identifier from text; `r#name` gives the raw identifier `name`. A text that is no
// identifier ends the macro call: Panic "`{text}` is not a valid identifier".
Ident ident(std::string_view text);

// As `ident`, but a keyword or reserved word gets a `_` appended (`type` gives `type_`).
Ident safe_ident(std::string_view text);

// The C-string literal `c"text"`. A text holding NUL ends the macro call: Panic
// "CString::new() failed: ...".
Literal c_str(std::string_view text);

// `<C as ::quorvel::obj::VerevClass>::class_name()`: the class's engine name, by which
// every registration of the class names it.
TokenStream class_name_obj(const Ident& class_name);

}  // namespace quorvel::util
