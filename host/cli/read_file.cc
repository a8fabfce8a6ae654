/*
 * Loads the input of the command-line modes into one string and lexes it. read_and_lex builds on
 * read_file, and both print their failure before returning nullopt, so a caller only has to choose
 * its exit status.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "host/cli/diagnostics.h"
#include "host/cli/modes.h"
#include "platform/lex/lexer.h"

namespace quorvel::cli {

std::string_view display_name(std::string_view file) { return file == "-" ? "<stdin>" : file; }

std::optional<std::string> read_file(const char* file) {
  bool from_stdin = std::string_view(file) == "-";
  std::FILE* in = from_stdin ? stdin : std::fopen(file, "rb");
  std::string text;
  // Saved at once, because later library calls may overwrite errno.
  int error = in ? 0 : errno;
  if (in) {
    // A folder opens like a file and fails at the first read (EISDIR).
    char buffer[1 << 16];
    size_t n;
    // Cleared so that a stale value is not reported: a failed read that leaves errno at 0 is shown
    // as EIO.
    errno = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    if (std::ferror(in)) error = errno ? errno : EIO;
    if (!from_stdin) std::fclose(in);
  }
  if (error) {
    std::fprintf(stderr, "%s: error: cannot read file: %s\n",
                 std::string(display_name(file)).c_str(), std::strerror(error));
    return std::nullopt;
  }
  return text;
}

std::optional<TokenStream> read_and_lex(const char* file, SourceMap& spans) {
  auto source = read_file(file);
  if (!source) return std::nullopt;
  auto lexed = lex(*source, spans);
  if (auto* err = std::get_if<LexError>(&lexed)) {
    report(file, err->pos, err->message);
    return std::nullopt;
  }
  return std::get<TokenStream>(std::move(lexed));
}

}  // namespace quorvel::cli
