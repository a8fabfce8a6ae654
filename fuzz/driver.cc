// The libFuzzer driver of one target, named by QUORVEL_FUZZ_TARGET at compile time.
// Environment, for scripts/fuzz.sh:
//   QUORVEL_FUZZ_OUTCOMES=1   print each input's outcome, to show how deep a corpus reaches;
//   QUORVEL_FUZZ_WIRE_OUT=dir a macro target writes each input's wire buffer there, which
//                             seeds the wire target.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "fuzz/targets/targets.h"

namespace {
const quorvel::fuzz::Target* target = nullptr;
bool print_outcomes = false;
const char* wire_out = nullptr;

void write_wire_buffer(std::string_view input) {
  std::optional<std::string> buffer =
      quorvel::fuzz::macro_call_buffer(static_cast<uint8_t>(target->macro), input, nullptr);
  if (!buffer) return;
  std::string path = std::string(wire_out) + "/" + std::string(target->name) + "-" +
                     std::to_string(std::hash<std::string>{}(*buffer));
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(buffer->data(), 1, buffer->size(), f);
    std::fclose(f);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = quorvel::fuzz::find_target(QUORVEL_FUZZ_TARGET);
  if (!target) quorvel::fuzz::fail("no such fuzz target", QUORVEL_FUZZ_TARGET);
  const char* outcomes = std::getenv("QUORVEL_FUZZ_OUTCOMES");
  print_outcomes = outcomes && std::strcmp(outcomes, "1") == 0;
  wire_out = target->macro >= 0 ? std::getenv("QUORVEL_FUZZ_WIRE_OUT") : nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string outcome = target->run(input);
  if (print_outcomes) std::fprintf(stderr, "outcome: %s\n", outcome.c_str());
  if (wire_out) write_wire_buffer(input);
  return 0;
}
