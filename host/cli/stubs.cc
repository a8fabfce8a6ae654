// Modes that are not built yet. Each mode moves to its own file when it lands.
#include <cstdio>

#include "host/cli/modes.h"

namespace quorvel::cli {

int run_check_parse(const char* file) {
  std::fprintf(stderr, "%s: error: --check-parse is not available yet\n", file);
  return 2;
}

}  // namespace quorvel::cli
