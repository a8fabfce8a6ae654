// quorvel-expand: runs the macros of this library on a Rust source file; `--help` tells how.

#include <cstdio>
#include <string>
#include <string_view>

#include "host/cli/modes.h"

#ifndef QUORVEL_VERSION
// Fallback when the build defines no version. A definition must be a string literal, since it is
// printed with `%s`.
#define QUORVEL_VERSION "unknown"
#endif

namespace {

constexpr const char* kUsage =
    "usage: quorvel-expand [--pretty | --tokens | --check-parse | --calls] FILE\n";

// Fixed text: the macro count, the option list and the exit statuses are not derived from the
// code, so update them together with it.
constexpr const char* kHelp =
    "Runs the macros of quorvel-macros on the Rust source FILE, as the compiler would, and\n"
    "prints FILE with every use of the nine macros expanded, one item per line. FILE `-`\n"
    "reads standard input.\n"
    "\n"
    "Options:\n"
    "  --pretty        space the output as Rust is written and format it with rustfmt\n"
    "                  when rustfmt is installed\n"
    "  --tokens        print the token trees of FILE instead, one per line, each with its\n"
    "                  line and column\n"
    "  --check-parse   parse every item of FILE and check that the parsed items render\n"
    "                  back to FILE's tokens; prints nothing when they do\n"
    "  --calls         print each successful macro call's own output instead, as\n"
    "                  `NAME LINE COL BYTES`, a newline, BYTES bytes of its token text\n"
    "                  and a newline; LINE and COL are the call site's\n"
    "  -h, --help      print this help and exit\n"
    "  -V, --version   print the version and exit\n"
    "\n"
    "Each compile error goes to standard error as FILE:LINE:COL: error: MESSAGE.\n"
    "\n"
    "Exit status: 0 without errors, 1 with compile errors, 2 when FILE cannot be read\n"
    "(a folder, a missing file) or lexed, or the arguments are wrong.\n";

// Prints `what` and `arg` with nothing between them, so `what` brings its own trailing space or
// colon. Returns the exit status for main to pass on, and writes to standard error to keep
// standard output for results.
int usage_error(const char* what, const char* arg) {
  std::fprintf(stderr, "quorvel-expand: %s%s\n%s", what, arg, kUsage);
  std::fprintf(stderr, "Try 'quorvel-expand --help' for more information.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // `expand` doubles as "no mode option seen yet"; no option spells it.
  std::string mode = "expand";
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes effect as soon as it is reached: `--help --bogus` prints help and exits 0, while
    // `--bogus --help` fails with 2.
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs("\n", stdout);
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (a == "-V" || a == "--version") {
      std::printf("quorvel-expand %s\n", QUORVEL_VERSION);
      return 0;
    }
    if (a == "--tokens" || a == "--check-parse" || a == "--pretty" || a == "--calls") {
      std::string chosen(a.substr(2));
      // Repeating an option is accepted, but `--pretty --calls` is refused because the mode is
      // already `pretty`.
      if (mode != "expand" && mode != chosen)
        return usage_error("options exclude each other: ", argv[i]);
      mode = chosen;
    } else if (a.size() > 1 && a[0] == '-') {
      return usage_error("unknown option ", argv[i]);
    } else if (!file) {
      // A lone `-` also lands here, as the option test needs more than one character; it names
      // standard input.
      file = argv[i];
    } else {
      return usage_error("one FILE expected, got another: ", argv[i]);
    }
  }
  if (!file) return usage_error("no FILE given", "");
  if (mode == "tokens") return quorvel::cli::run_tokens(file);
  if (mode == "check-parse") return quorvel::cli::run_check_parse(file);
  // Handles plain expansion, `--pretty` and `--calls`. As one mode is stored, at most one of the
  // two flags is true.
  return quorvel::cli::run_expand(file, mode == "pretty", mode == "calls");
}
