// The rollups and the filter's set-up dialog of the real glintfx module, as a user reaches them.
#include <gtest/gtest.h>

#include "host/core/controls/rollup_panel.h"
#include "host/sdk/controls.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/object.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"
#include "tests/support/ui.h"

namespace {

using desktop::WindowHandle;

// The glow works on object channel 3, which is the id of the sign. It starts small and faint so
// that an edit changes the picture clearly.
constexpr const char* kGlowScene = R"({
  "size": [64, 48], "background": [0.1, 0.1, 0.2],
  "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
    {"name": "Lamp", "class": "Omni", "position": [-40, -60, 40]},
    {"name": "Sign", "class": "Box", "size": [40, 2, 10], "objectId": 3,
     "material": {"diffuse": [0.2, 1, 0.4], "selfIllumination": 1}},
    {"name": "Halo", "class": "Glow", "parent": "Sign", "channels": {"object": 3},
     "params": {"Max Size": 0.05, "Density": 0.1}}
  ],
  "filters": [{"class": "NVKLensIMF"}]
})";

class EffectDialogs : public test::UiTest {
 protected:
  EffectDialogs() { host.core.SetCommandPanel(&panel); }
  // Runs before the members are destroyed, so the core lets go of the panel while both still
  // exist.
  ~EffectDialogs() override { host.core.SetCommandPanel(nullptr); }

  host::RollupPanel panel;
  test::RealHost host;
};

TEST_F(EffectDialogs, AGlowEditedInItsRollupGlowsOtherwise) {
  host.Describe(kGlowScene);
  const host::Bitmap before = host.Render();
  host::Object& glow = *host.NodeNamed("Halo").GetObjectRef();
  // The page exists only between this call and EndEditParams, so it has to be found and typed into
  // before editing ends.
  glow.BeginEditParams(host.core, 0, nullptr);
  const WindowHandle page = test::FindDialog(129);
  ASSERT_NE(page, desktop::kNoWindow);
  test::Type(page, 1138, "0.3");
  test::Type(page, 1142, "4");
  glow.EndEditParams(host.core, host::kEndEditRemoveUI, nullptr);
  EXPECT_EQ(test::FindDialog(129), desktop::kNoWindow);
  // More than a twentieth of the picture must change, so the typed values have reached the
  // renderer and not just the controls.
  EXPECT_GT(test::DifferingShare(host.Render(), before, 256), 0.05);
}

TEST_F(EffectDialogs, TheFilterSetUpSwitchesAStageOff) {
  const host::Ref<host::ReferenceTarget> made =
      host.core.CreateInstance(host::kFilterSuperClass, {0x0ef853bb, 0x5df96f9e});
  auto* filter = dynamic_cast<host::ImageFilter*>(made.get());
  ASSERT_NE(filter, nullptr);
  // Has to be set before ShowControl, which opens the dialog and returns only once this has closed
  // it with OK.
  ui.OnNextDialog([](WindowHandle dialog) {
    EXPECT_EQ(test::TextOf(dialog, 1038), "0");
    test::Click(dialog, 1129);
    test::Click(dialog, desktop::kIdOk);
  });
  EXPECT_TRUE(filter->ShowControl(desktop::kNoWindow));
  // The filter is asked for the size of its record first, because SaveConfigure writes into a
  // buffer that the caller provides.
  std::vector<std::uint8_t> record(filter->EvaluateConfigure());
  ASSERT_TRUE(filter->SaveConfigure(record.data()));
  // The glow objects' scope, at offset 16, is now off.
  EXPECT_EQ(record[16], 0);
  // The first byte is still set, so the click has not simply cleared the whole record.
  EXPECT_EQ(record[0], 1);
}

}  // namespace
