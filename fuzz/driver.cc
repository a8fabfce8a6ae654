// The libFuzzer driver of one target, named by QUORVEL_FUZZ_TARGET at compile time.
// With QUORVEL_FUZZ_OUTCOMES=1 in the environment each input's outcome is printed, so that
// replaying a corpus shows how deep the inputs reach.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/targets/targets.h"

namespace {
const quorvel::fuzz::Target* target = nullptr;
bool print_outcomes = false;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = quorvel::fuzz::find_target(QUORVEL_FUZZ_TARGET);
  if (!target) quorvel::fuzz::fail("no such fuzz target", QUORVEL_FUZZ_TARGET);
  const char* outcomes = std::getenv("QUORVEL_FUZZ_OUTCOMES");
  print_outcomes = outcomes && std::strcmp(outcomes, "1") == 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string outcome = target->run(std::string_view(reinterpret_cast<const char*>(data), size));
  if (print_outcomes) std::fprintf(stderr, "outcome: %s\n", outcome.c_str());
  return 0;
}
