#pragma once

// Expected outputs of the expansion tests are Rust as a person writes it: any layout, doc
// comments or `#[doc]`, `#![allow(x)]` or `# ! [allow (x)]`. They are compared with the
// expander's output as tokens. Spacing counts only where the compiler sees it: inside a
// multi-character operator (`::`, `->`, `..=`), so `: :` differs from `::` while `>::` and
// `> ::` are the same tokens. Angle brackets never glue into `<<` or `>>`: the compiler
// splits those in generic argument lists, and rustfmt writes `Vec<Vec<u8>>` either way.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::golden {

// The first token where `actual` differs from `expected`, as a report for a person:
//
//   EXPECTED_NAME:LINE:COL: expected `,`, got `)`
//     expected: ... < Monster , dyn Health > ...
//                             ^
//     got:      ... < Monster ) ) ...
//                             ^
//
// with the position of the expected token (or of the end it reached) and a few tokens on
// each side. Nullopt when both are the same tokens. A text that does not lex is reported
// with the lexer's message and position.
std::optional<std::string> difference_report(std::string_view expected_name,
                                             std::string_view expected, std::string_view actual);

// `formatted`, rustfmt's layout of `actual`, mended to be the same tokens: rustfmt adds and
// drops trailing commas, which are put back as they were; and with a blank line between
// top-level items. Nullopt when other tokens differ, or a text does not lex.
std::optional<std::string> mend_layout(std::string formatted, std::string_view actual);

}  // namespace quorvel::golden
