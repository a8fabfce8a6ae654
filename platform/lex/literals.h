#pragma once

// Scanners for every literal form. Each starts with the cursor on the literal's first
// character after any prefix letter (`b`, `c`, `r`, `br`, `cr`), consumes the literal and
// its suffix, and checks it as the compiler does: digits for the base, escapes, ASCII in
// byte literals, no NUL in C strings, no bare CR.

#include "platform/lex/cursor.h"
#include "platform/lex/lex_failure.h"

namespace quorvel {

enum class QuoteKind { Char, Byte, Str, ByteStr, CStr };

// Cursor on the first digit.
LexCheck scan_number(Cursor& c);

// Cursor on the opening quote (`'` or `"`); `start` is where the literal's prefix begins.
LexCheck scan_quoted(Cursor& c, QuoteKind kind, size_t start);

// Cursor on the first `#` or the `"` of a raw string; `kind` is Str, ByteStr or CStr.
LexCheck scan_raw_string(Cursor& c, QuoteKind kind, size_t start);

// An optional suffix: an identifier right after the literal.
void scan_suffix(Cursor& c);

}  // namespace quorvel
