// Every scene of tests/reference and of examples, through the real modules.
#include "tests/end_to_end/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/core/error.h"
#include "host/core/scene_file.h"
#include "tests/end_to_end/real_host.h"
#include "tests/support/damage.h"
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

// Saved with the real modules, each scene of both folders is damaged at some 150 offsets (40 under
// a sanitizer); the checksum is made good again, so that the readers themselves must notice. A file
// cut short is refused and leaves the open scene; any other damage gives an error or a scene that
// renders.
using SavedScene = testing::TestWithParam<std::string>;

TEST_P(SavedScene, DamagedIsRefusedOrRenders) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr std::size_t kOffsets = 40;
#else
  constexpr std::size_t kOffsets = 150;
#endif
  RealHost host;
  host.Open(SourcePath(GetParam() + ".json"));
  const host::Bytes good = host::SaveScene(host.core);
  host::Bytes open = good;
  const test::DamageReader read = [&](const host::Bytes& damaged) {
    host::Bytes bytes = damaged;
    host::SealSceneFile(bytes);
    try {
      host::LoadScene(host.core, bytes);
    } catch (const host::Error&) {
      EXPECT_EQ(host::SaveScene(host.core), open) << "a refused file changed the scene";
      return false;
    }
    host::RenderSettings& settings = host.core.GetScene().settings;
    settings.width = 16, settings.height = 12;
    try {
      EXPECT_EQ(host.Render().Width(), 16);
    } catch (const host::Error&) {
      // A clear error is an answer too.
    }
    open = host::SaveScene(host.core);
    return true;
  };
  test::ExpectSurvivesDamage(
      good, read,
      {.stride = std::max<std::size_t>(1, good.size() / kOffsets) | 1, .refusesEveryCut = true});

  // Cut after each whole chunk: a 16-bit id, and a length that counts its 6-byte header.
  constexpr std::size_t kBody = 16;
  for (std::size_t at = kBody; at + 6 <= good.size();) {
    std::uint32_t length = 0;
    std::memcpy(&length, &good[at + 2], sizeof length);
    ASSERT_GE(length, 6u) << at;
    at += length;
    if (at >= good.size()) break;
    EXPECT_FALSE(read({good.begin(), good.begin() + std::ptrdiff_t(at)})) << "cut at " << at;
  }
}

std::vector<std::string> AllScenes() {
  std::vector<std::string> paths;
  for (const std::string folder : {"examples", "tests/reference"}) {
    for (const std::string& name : ScenesIn(folder)) paths.push_back(folder + "/" + name);
  }
  return paths;
}

INSTANTIATE_TEST_SUITE_P(, SavedScene, testing::ValuesIn(AllScenes()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace test
