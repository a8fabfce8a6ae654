// Replays the inputs that fuzzing found (tests/fuzz-regressions/<target>/*) through the same
// work as the fuzz targets, under this build's sanitizers. A crash, a sanitizer report or a
// broken invariant ends the test binary; a hang runs into the test's timeout.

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

TEST(FuzzRegressions, KeptInputsEndInOutputOrErrors) {
  for (const Target& target : all_targets()) {
    fs::path dir = kRegressions / std::string(target.name);
    if (!fs::exists(dir)) continue;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
      SCOPED_TRACE(input.string());
      EXPECT_FALSE(target.run(read_file(input)).empty());
    }
  }
}

}  // namespace
}  // namespace quorvel::fuzz
