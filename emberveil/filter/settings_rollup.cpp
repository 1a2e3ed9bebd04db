// The cluster filter's page "Emberveil Settings" in the render dialog: its four switches, which
// reach the scene's block when the dialog is accepted.
#include <functional>
#include <utility>

#include "desktop/controls.h"
#include "desktop/dialog_template.h"
#include "emberveil/cluster/render_switches.h"
#include "emberveil/filter/cluster_filter.h"

namespace emberveil {
namespace {

struct SwitchBox {
  RenderSwitch id;
  int box;
};

// The box numbers must match those in SettingsPage. This table alone ties each switch to its check
// box, both when the page is filled and when it is accepted.
constexpr SwitchBox kSwitchBoxes[] = {{RenderSwitch::Objects, 1146},
                                      {RenderSwitch::HiddenObjects, 1147},
                                      {RenderSwitch::AffectAlpha, 1148},
                                      {RenderSwitch::AffectZ, 1149}};

const desktop::DialogTemplate& SettingsPage() {
  using namespace desktop::rows;
  // Built on the first call and kept from then on, so the template and the title handed to
  // AddRollupPage stay valid after AddRollup returns.
  static const desktop::DialogTemplate page{
      1084,
      "Emberveil Settings",
      {Group("Render Objects",
             {Check("Render Objects", 1146), Check("Render Hidden Objects", 1147)}),
       Group("Channels", {Check("Affect to Alpha", 1148), Check("Affect to Z", 1149)})}};
  return page;
}

}  // namespace

void ClusterFilter::AddRollup(IRendParams& dialog) {
  if (page_ != desktop::kNoWindow) return;
  page_ = dialog.AddRollupPage(
      SettingsPage(),
      [](desktop::WindowHandle page, unsigned message, desktop::WParam, desktop::LParam) {
        norvik::ParameterBlock* block = RenderSwitchBlock();
        // Without a block the boxes stay as the template made them, and the message counts as not
        // handled.
        if (message != desktop::msg::kInitDialog || !block) return desktop::LResult{0};
        for (const SwitchBox& entry : kSwitchBoxes) {
          desktop::CheckDlgButton(page, entry.box, block->Read<int>(entry.id) != 0);
        }
        return desktop::LResult{1};
      },
      SettingsPage().title, 0, kRollupClosed);
}

void ClusterFilter::DeleteRollup(IRendParams& dialog) {
  // The exchange clears page_ before the dialog is called, so a repeated call does nothing and a
  // later AddRollup can make a new page.
  if (page_ != desktop::kNoWindow)
    dialog.DeleteRollupPage(std::exchange(page_, desktop::kNoWindow));
}

void ClusterFilter::AcceptValues() {
  norvik::ParameterBlock* block = RenderSwitchBlock();
  // The values come from the live check boxes, so this has to run before DeleteRollup; afterwards
  // it stores nothing.
  if (!block || page_ == desktop::kNoWindow) return;
  for (const SwitchBox& entry : kSwitchBoxes) {
    const int on = desktop::IsDlgButtonChecked(page_, entry.box);
    block->SetValue(static_cast<int>(entry.id), 0, 0, norvik::ParameterValue(on));
  }
}

}  // namespace emberveil
