// Every kept input of one reader, read with the ordinary tests: the seeds, and each input that a
// fuzzing run ever found, which must now be read as the claims ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/harness.h"

namespace fuzz {

void Expect(bool claim, const char* what) {
  if (!claim) ADD_FAILURE() << "broken claim: " << what;
}

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

void ReadEach(const char* kind, bool mayBeEmpty) {
  const fs::path folder = fs::path(KEPT_INPUTS) / kind / READER;
  const std::vector<fs::path> files = FilesOf(folder);
  if (!mayBeEmpty) {
    ASSERT_FALSE(files.empty()) << "nothing in " << folder;
  }
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
    ReadOne(bytes);
  }
}

TEST(KeptInputs, OfTheSeedCorpusAreRead) { ReadEach("corpus", false); }

TEST(KeptInputs, ThatOnceBrokeAClaimAreRead) { ReadEach("regressions", true); }

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  fuzz::EndProcess(RUN_ALL_TESTS());
}
