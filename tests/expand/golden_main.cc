// quorvel-golden EXPECTED ACTUAL [NAME]: compares two Rust files as tokens (golden.h) and
// prints the first difference, named NAME (default EXPECTED). Exit status 0 when they are
// the same tokens, 1 when they differ, 2 when a file cannot be read.

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/expand/golden.h"

namespace {

std::optional<std::string> read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: quorvel-golden EXPECTED ACTUAL [NAME]\n");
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
