// No two controls of one dialog share an id: a map would bind its parameter to the wrong control,
// and the dialog's own code would reach the first of them only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "glintfx/filter/settings_page.h"
#include "glintfx/filter/setup_dialog.h"
#include "glintfx/flare/ui/flare_file_dialogs.h"
#include "glintfx/flare/ui/properties_pages.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/lights/light_rollups.h"
#include "glintfx/passes/blur/blur_rollup.h"
#include "glintfx/passes/edges/edges_rollup.h"
#include "glintfx/passes/glow/glow_rollup.h"
#include "glintfx/passes/motion/motion_rollup.h"
#include "host/sdk/controls.h"
#include "tests/support/dialog_ids.h"

namespace glintfx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the checker: the search must go down into nested rows, or the test of the real dialogs
// would pass without having looked at most of their controls.
TEST(LayoutIds, AreFoundRepeatedInsideGroupsAndFields) {
  using namespace desktop::rows;
  // The spinner in the group takes the ids 10 and 11, and the check box inside the field takes 11
  // again, so the repeat spans two kinds of nesting and only 11 is reported.
  const desktop::DialogTemplate dialog{
      1, "Test", {Group("A", {host::rows::Spinner("B:", 10, 11)}), Field("C:", Check("", 11))}};
  EXPECT_THAT(test::RepeatedControlIds(dialog), ElementsAre(11));
}

TEST(LayoutIds, AreUniqueInEveryDialog) {
  // The names only label failures. The dialogs are held by address, so each layout function has to
  // return a reference to a lasting object.
  std::vector<std::pair<std::string, const desktop::DialogTemplate*>> dialogs = {
      {"Lensflare Globals", &MainRollupLayout().dialog},
      {"Channels", &ChannelsRollupLayout().dialog},
      {"Properties", &PropertiesWindowLayout().dialog},
      {"Glow", &GlowLayout().dialog},
      {"EdgesGlow", &EdgesGlowLayout().dialog},
      {"Edges Fractal Tempest", &EdgesFractalLayout().dialog},
      {"Distance Blur", &DistanceBlurLayout().dialog},
      {"Motion Blur", &MotionBlurLayout().dialog},
      {"Object light", &ObjLightGlobalsLayout().dialog},
      {"Object light shadows", &ObjLightShadowsLayout().dialog},
      {"Particle light", &ParticleLightGlobalsLayout().dialog},
      {"Particle Magic of the light", &ParticleMagicLayout().dialog},
      {"Set-up", &SetupDialogTemplate()},
      {"Renderer settings", &SettingsPage()},
      {"Save settings", &SaveSettingsTemplate()},
      {"Load settings", &LoadSettingsTemplate()},
  };
  // `page` has to stay a reference: the address taken here is used after the loop, and that of a
  // copy would dangle. Pages added to the table are covered without a change here.
  for (const FlareRollupPage& page : FlareRollupPages()) {
    dialogs.emplace_back(page.layout.dialog.title, &page.layout.dialog);
  }
  for (const PropertiesPage& page : PropertiesPages()) {
    dialogs.emplace_back("Properties page " + page.label, &page.layout.dialog);
  }
  for (const auto& [name, dialog] : dialogs) {
    // An expectation rather than an assertion, so one run names every dialog that repeats an id.
    EXPECT_THAT(test::RepeatedControlIds(*dialog), IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace glintfx
