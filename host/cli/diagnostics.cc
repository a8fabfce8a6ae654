/*
 * Recovers compile errors from macro output and prints them. The expander passes decoded tokens to
 * find_compile_errors, which walks them and decodes each message with string_value. The spans come
 * back unresolved, so the caller turns them into positions, having first set the call site in its
 * source map, and then calls report.
 */
#include "host/cli/diagnostics.h"

#include <cstdio>
#include <cstdlib>

#include "host/cli/modes.h"
#include "platform/lex/utf8.h"

namespace quorvel::cli {

std::string string_value(std::string_view lit) {
  if (!lit.empty() && lit[0] == 'r') {
    // The quote's index less one for `r` is the hash count. For `r#"a"#` that is 1, so the slice
    // starts at 3 and is 6 - 2 - 3 = 1 byte long.
    size_t hashes = lit.find('"') - 1;
    return std::string(lit.substr(hashes + 2, lit.size() - 2 * hashes - 3));
  }
  std::string out;
  size_t end = lit.rfind('"');
  for (size_t i = 1; i < end; ++i) {
    char c = lit[i];
    if (c != '\\' || i + 1 >= end) {
      out += c;
      continue;
    }
    // Steps onto the escape letter; each case leaves `i` on the last byte it used, since the loop
    // adds one more.
    char e = lit[++i];
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '0':
        out += '\0';
        break;
      case 'x':
        if (i + 2 < end)
          out += static_cast<char>(
              std::strtol(std::string(lit.substr(i + 1, 2)).c_str(), nullptr, 16));
        i += 2;
        break;
      case 'u': {
        size_t close = lit.find('}', i);
        if (close == std::string_view::npos || close >= end) break;
        std::string hex;
        for (char h : lit.substr(i + 2, close - i - 2))
          if (h != '_') hex += h;
        utf8_append(out, static_cast<char32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
        i = close;
        break;
      }
      case '\n':  // a line continuation skips the newline and the next line's indent
        while (i + 1 < end && (lit[i + 1] == ' ' || lit[i + 1] == '\t' || lit[i + 1] == '\n' ||
                               lit[i + 1] == '\r'))
          ++i;
        break;
      default:
        out += e;  // \\ \" \'
    }
  }
  return out;
}

std::vector<CompileError> find_compile_errors(const TokenStream& output) {
  std::vector<CompileError> found;
  // Depth first, in order: a stack of streams with the next index to look at.
  std::vector<std::pair<const TokenStream*, size_t>> stack{{&output, 0}};
  while (!stack.empty()) {
    auto& [ts, i] = stack.back();
    if (i >= ts->size()) {
      stack.pop_back();
      continue;
    }
    const TokenStream& s = *ts;
    // Advance before any push: pushing may reallocate the stack and invalidate `i`, and the parent
    // must resume after this token.
    size_t at = i++;
    if (s[at].is_ident("compile_error") && at + 2 < s.size() && s[at + 1].is_punct('!') &&
        s[at + 2].is_group(Delimiter::Brace)) {
      const TokenStream& inner = s[at + 2].group()->stream();
      if (inner.size() == 1 && inner[0].literal() && inner[0].literal()->is_string()) {
        found.push_back({string_value(inner[0].literal()->text()), s[at].span()});
        // Skips the name, `!` and group, so a reported entry is not descended into.
        i = at + 3;
        continue;
      }
    }
    if (auto* g = s[at].group()) stack.push_back({&g->stream(), 0});
  }
  return found;
}

void report(std::string_view file, SourcePos pos, std::string_view message) {
  std::string line(display_name(file));
  line += ':' + std::to_string(pos.line) + ':' + std::to_string(pos.col) + ": error: ";
  for (char c : message) {
    if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  line += '\n';
  // The whole line goes out in one write rather than in pieces.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace quorvel::cli
