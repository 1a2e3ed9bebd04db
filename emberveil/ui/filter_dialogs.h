// The cluster filter with its dialogs: the about box, the set-up dialog and the rollup of the
// render dialog. The set-up writes the switches when it is accepted, the rollup when the render
// dialog is.
#pragma once

#include "emberveil/cluster/render_switches.h"
#include "emberveil/filter/cluster_filter.h"

namespace emberveil {

inline constexpr int kAboutDialogId = 111;
inline constexpr int kSetupDialogId = 115;
inline constexpr int kRenderRollupId = 1084;
// The check box of each switch.
struct SwitchBox {
  RenderSwitch which;
  int id;
};
inline constexpr SwitchBox kSwitchBoxes[] = {{RenderSwitch::Objects, 1146},
                                             {RenderSwitch::HiddenObjects, 1147},
                                             {RenderSwitch::AffectAlpha, 1148},
                                             {RenderSwitch::AffectZ, 1149}};

const desktop::DialogTemplate& FilterDialog(int id);

class ClusterFilterWithDialogs final : public ClusterFilter {
 public:
  ~ClusterFilterWithDialogs() override;

  void ShowAbout(desktop::WindowHandle parent) override;
  bool ShowControl(desktop::WindowHandle parent) override;

  void AddRollup(IRendParams& dialog) override;
  void DeleteRollup(IRendParams& dialog) override;
  void AcceptValues() override;

  desktop::WindowHandle RollupWindow() const { return rollup_; }

 private:
  desktop::WindowProc Procedure();
  void Store(desktop::WindowHandle dialog);

  IRendParams* rollupOwner_ = nullptr;
  desktop::WindowHandle rollup_ = desktop::kNoWindow;
};

}  // namespace emberveil
