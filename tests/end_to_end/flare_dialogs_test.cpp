/*
 * Drives one flare through an editing session: a value typed in the panel must reach its parameter
 * block and then the window opened from the menu, and ending the edit must remove the panel's
 * page.
 */
#include <gmock/gmock.h>

#include "desktop/controls.h"
#include "host/core/controls/rollup_panel.h"
#include "tests/end_to_end/real_host.h"
#include "tests/support/ui.h"

namespace test {
namespace {

using namespace host;

// Gives -1 when the child's first sub-anim is no parameter block, so the comparison with 2.5 fails
// instead of crashing on a null block.
float FloatAt(Animatable& object, int child, int id) {
  auto* block = dynamic_cast<IParamBlock*>(object.SubAnim(child)->SubAnim(0));
  return block ? block->GetFloat(id, 0) : -1;
}

// The loaded module builds its pages on the host's panel and opens the Properties window from the
// viewport's menu.
TEST(FlareDialogs, WorkInTheLoadedModule) {
  Ui ui;
  // Declared before the host, which is given its address, so it is destroyed after it.
  RollupPanel panel;
  RealHost host;
  host.core.SetCommandPanel(&panel);
  host.Describe(R"({"nodes": [{"name": "Sun", "class": "Omni"},
                              {"name": "Flare", "class": "Lensflare", "parent": "Sun"}]})");
  Object& flare = *host.NodeNamed("Flare").GetObjectRef();
  flare.BeginEditParams(host.core, 0, nullptr);
  const desktop::WindowHandle main = FindDialog(101);
  ASSERT_NE(main, desktop::kNoWindow);
  Type(main, 1000, "2.5");
  EXPECT_EQ(FloatAt(flare, 0, 0), 2.5f);

  int opened = 0;
  for (const RightClickItem& item : host.core.CollectRightClickItems()) {
    if (item.text != "Properties...") continue;
    item.menu->Selected(item.id);
    ++opened;
  }
  EXPECT_EQ(opened, 1);
  const desktop::WindowHandle window = FindDialog(145);
  ASSERT_NE(window, desktop::kNoWindow);
  EXPECT_EQ(desktop::GetCount(desktop::GetDlgItem(window, 1306)), 12);
  // The 2.5 typed into dialog 101 shows here too.
  EXPECT_EQ(TextOf(FindDialog(146), 1633), "2.5");

  flare.EndEditParams(host.core, kEndEditRemoveUI, nullptr);
  EXPECT_EQ(CountDialogs(101), 0);
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(window, 1060)));
}

}  // namespace
}  // namespace test
