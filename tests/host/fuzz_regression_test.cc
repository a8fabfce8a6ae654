// Replays the inputs that fuzzing found (tests/fuzz-regressions/<target>/*) through the same
// work as the fuzz targets, under this build's sanitizers. A crash, a sanitizer report or a
// broken invariant ends the test binary; a hang runs into the test's timeout. Each input's
// NAME.outcome says how its run must end: the first line of the target's summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz/targets/targets.h"

namespace quorvel::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(QUORVEL_SOURCE_DIR) / "tests" / "fuzz-regressions";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FuzzRegressions, EveryFolderNamesATarget) {
  for (const auto& entry : fs::directory_iterator(kRegressions)) {
    if (!entry.is_directory()) continue;
    EXPECT_NE(find_target(entry.path().filename().string()), nullptr) << entry.path();
  }
}

TEST(FuzzRegressions, KeptInputsEndAsTheirOutcomeSays) {
  for (const Target& target : all_targets()) {
    fs::path dir = kRegressions / std::string(target.name);
    if (!fs::exists(dir)) continue;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().extension() != ".outcome") {
        inputs.push_back(entry.path());
      }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
      SCOPED_TRACE(input.string());
      fs::path outcome_file = input;
      outcome_file += ".outcome";
      ASSERT_TRUE(fs::exists(outcome_file)) << "each kept input says how it must end";
      std::string outcome = read_file(outcome_file);
      outcome = outcome.substr(0, outcome.find('\n'));
      std::string run = target.run(read_file(input));
      EXPECT_EQ(run.substr(0, run.find('\n')), outcome);
    }
  }
}

}  // namespace
}  // namespace quorvel::fuzz
