// Every scene of tests/reference and of examples, through the real modules.
#include "tests/end_to_end/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/end_to_end/real_host.h"
#include "tests/support/paths.h"

namespace test {
namespace {

std::vector<std::string> ScenesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath(folder))) {
    if (file.path().extension() == ".json") names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

using ReferenceScene = testing::TestWithParam<std::string>;

TEST_P(ReferenceScene, GivesItsPictureAlsoAfterSavingAndLoading) {
  constexpr int kFrame = 5, kTolerance = 128;
  const std::string path = SourcePath("tests/reference/" + GetParam());
  RealHost host;
  host.Open(path + ".json");
  const host::Bitmap picture = host.Render(kFrame);
  EXPECT_LE(DifferingShare(picture, ReadPng(path + ".png"), kTolerance), 0.005);

  host.Reload();
  EXPECT_EQ(DifferingShare(host.Render(kFrame), picture), 0);
}

INSTANTIATE_TEST_SUITE_P(, ReferenceScene, testing::ValuesIn(ScenesIn("tests/reference")),
                         CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReferenceScene);

using Example = testing::TestWithParam<std::string>;

TEST_P(Example, ShowsSomethingAndTheSameAfterSavingAndLoading) {
  constexpr int kWidth = 96;
  const std::string path = SourcePath("examples/" + GetParam());
  int frame = 0;
  std::ifstream(path + ".frame") >> frame;
  RealHost host;
  host.Open(path + ".json");
  host::RenderSettings& settings = host.core.GetScene().settings;
  settings.height = settings.height * kWidth / settings.width;
  settings.width = kWidth;

  const host::Bitmap picture = host.Render(frame);
  host::Bitmap flat = picture;
  std::ranges::fill(flat.Pixels(), picture.Pixels().front());
  EXPECT_GT(DifferingShare(picture, flat, 4096), 0.02);

  host.Reload();
  EXPECT_EQ(DifferingShare(host.Render(frame), picture), 0);
}

INSTANTIATE_TEST_SUITE_P(, Example, testing::ValuesIn(ScenesIn("examples")), CaseName);

}  // namespace
}  // namespace test
