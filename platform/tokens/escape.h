#pragma once

#include <string>

namespace quorvel {

// Appends `\u{..}` with the code point in lower-case hex, no leading zeros: the form
// Rust's `escape_debug` and `escape_default` write.
void append_unicode_escape(std::string& out, char32_t c);

}  // namespace quorvel
