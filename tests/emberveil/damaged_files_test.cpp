// The stored forms of the plug-in beside those of the library
// (tests/norvik/damaged_files_test.cpp).
#include <gtest/gtest.h>

#include <cmath>

#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/module.h"
#include "emberveil/ui/settings_files.h"
#include "host/core/core.h"
#include "norvik/gradient/gradient.h"
#include "tests/support/damage.h"
#include "tests/support/message_boxes.h"
#include "tests/support/paths.h"

namespace emberveil {
namespace {

class DamagedFile : public testing::Test {
 protected:
  DamagedFile() {
    core.LoadModule(test::BuildPath("plugins/norvik.dlo"));
    core.AddModule("emberveil", Exports());
  }

  // Declared before core, so it exists before any module is loaded and outlives the host.
  const test::MessageBoxes boxes;
  Core core;
};

TEST_F(DamagedFile, OfClusterSettingsGivesAnErrorOrAWholeClusterBlock) {
  const test::TempDir folder;
  const std::string path = folder / "file.emv";
  const Ref<ClusterHelper> source = new ClusterHelper;
  // Gives the file a gradient key with a partly transparent colour, so that damage can also strike
  // gradient data.
  source->GetPBlock()
      ->GetAColorGradient(ClusterParam::ParticleGradient)
      ->SetAColor(0.5f, {1, 0, 0, 0.5f});
  ASSERT_TRUE(SaveSettings(*source->GetPBlock(), path));
  // A block cut after any of its groups is a block, but not a cluster's.
  test::ExpectSurvivesDamage(
      test::ReadBytes(path),
      [&](const Bytes& bytes) {
        test::WriteBytes(path, bytes);
        const Ref<norvik::ParameterBlock> block = LoadSettings(path);
        // Tells the harness that the bytes were refused, which is the required outcome for every
        // shortened file.
        if (!block) return false;
        // A fresh helper for each damaged file keeps one block's values from hiding what the next
        // one lacks.
        const Ref<ClusterHelper> target = new ClusterHelper;
        EXPECT_TRUE(target->ReplaceBlock(*block));
        EXPECT_TRUE(std::isfinite(target->GetPBlock()->Read<float>(ClusterParam::ParticleRadius)));
        return true;
      },
      {.stride = 3, .refusesEveryCut = true});
}

}  // namespace
}  // namespace emberveil
