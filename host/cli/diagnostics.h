#pragma once

// The expander's report of what went wrong: one line per compile error on standard
// error, `FILE:LINE:COL: error: MESSAGE`, with a newline in MESSAGE written as `\n`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/lex/source_map.h"
#include "platform/tokens/token.h"

namespace quorvel::cli {

struct CompileError {
  std::string message;
  Span span;
};

// Every `compile_error!{"..."}` entry in `output`, at any depth, in order.
std::vector<CompileError> find_compile_errors(const TokenStream& output);

// The value of a string literal ("...", r"...", r#"..."#) given as its source text.
std::string string_value(std::string_view literal);

void report(std::string_view file, SourcePos pos, std::string_view message);

}  // namespace quorvel::cli
