// quorvel-expand: runs the macros of this library on a Rust source file.
//
//   quorvel-expand FILE                 the file with every macro use expanded
//   quorvel-expand --pretty FILE        the same, spaced as Rust is written and formatted by
//                                       rustfmt when installed
//   quorvel-expand --tokens FILE        the token trees of FILE, one per line
//   quorvel-expand --check-parse FILE   parses and renders back every item of FILE
//   quorvel-expand --calls FILE         each macro call's own output, with its call site

#include <cstdio>
#include <string>
#include <string_view>

#include "host/cli/modes.h"

int main(int argc, char** argv) {
  std::string mode = "expand";
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--tokens")
      mode = "tokens";
    else if (a == "--check-parse")
      mode = "check-parse";
    else if (a == "--pretty")
      mode = "pretty";
    else if (a == "--calls")
      mode = "calls";
    else if (!a.empty() && a[0] == '-' && a != "-") {
      std::fprintf(stderr, "quorvel-expand: unknown option %s\n", argv[i]);
      return 2;
    } else if (!file)
      file = argv[i];
    else {
      std::fprintf(stderr, "quorvel-expand: one FILE expected\n");
      return 2;
    }
  }
  if (!file) {
    std::fprintf(stderr,
                 "usage: quorvel-expand [--pretty | --tokens | --check-parse | --calls] FILE\n");
    return 2;
  }
  if (mode == "tokens") return quorvel::cli::run_tokens(file);
  if (mode == "check-parse") return quorvel::cli::run_check_parse(file);
  return quorvel::cli::run_expand(file, mode == "pretty", mode == "calls");
}
