// quorvel-golden EXPECTED ACTUAL [NAME]: compares two Rust files as tokens (golden.h) and
// prints the first difference, named NAME (default EXPECTED). Exit status 0 when they are
// the same tokens, 1 when they differ, 2 when a file cannot be read.
//
// quorvel-golden --layout FORMATTED ACTUAL: prints the expected file that a bless writes:
// FORMATTED (rustfmt's layout of ACTUAL) mended to ACTUAL's tokens, or where that cannot
// be, ACTUAL spaced as Rust is written, on the lines it has.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "host/cli/readable_render.h"
#include "platform/lex/lexer.h"
#include "tests/expand/golden.h"

namespace {

std::optional<std::string> read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int layout(const char* formatted_file, const char* actual_file) {
  auto formatted = read(formatted_file);
  auto actual = read(actual_file);
  if (!formatted || !actual) return 2;
  if (auto mended = quorvel::golden::mend_layout(*formatted, *actual)) {
    std::fputs(mended->c_str(), stdout);
    return 0;
  }
  // Line by line, so that each item keeps a line of its own.
  std::string out;
  for (size_t begin = 0; begin < actual->size();) {
    size_t end = std::min(actual->find('\n', begin), actual->size());
    quorvel::SourceMap spans;
    auto lexed = quorvel::lex(std::string_view(*actual).substr(begin, end - begin), spans);
    if (!std::holds_alternative<quorvel::TokenStream>(lexed)) {
      std::fputs(actual->c_str(), stdout);  // an item over several lines: as it is
      return 0;
    }
    out += quorvel::cli::render_readable(std::get<quorvel::TokenStream>(lexed)) + "\n";
    begin = end + 1;
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--layout") return layout(argv[2], argv[3]);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: quorvel-golden EXPECTED ACTUAL [NAME]\n"
                 "       quorvel-golden --layout FORMATTED ACTUAL\n");
    return 2;
  }
  auto expected = read(argv[1]);
  auto actual = read(argv[2]);
  if (!expected || !actual) {
    std::fprintf(stderr, "quorvel-golden: cannot read %s\n", expected ? argv[2] : argv[1]);
    return 2;
  }
  auto report =
      quorvel::golden::difference_report(argc == 4 ? argv[3] : argv[1], *expected, *actual);
  if (!report) return 0;
  std::fputs(report->c_str(), stdout);
  return 1;
}
