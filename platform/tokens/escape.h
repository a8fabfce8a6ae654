#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Appends `\u{..}` with the code point in lower-case hex, no leading zeros: the form
// Rust's `escape_debug` and `escape_default` write.
void append_unicode_escape(std::string& out, char32_t c);

// Text as a message quotes it, the way the compiler shows a character it refuses: printable
// characters as they are; `\t`, `\n`, `\r` by name; every other control, format or
// unassigned character as `\u{..}` (NUL is `\u{0}`, a byte order mark `\u{feff}`); a byte
// that is not UTF-8 as `\u{fffd}`.
std::string shown_text(std::string_view text);

}  // namespace quorvel
