// The small pieces of code that the flare pages run beside their parameter maps: the main page's
// extra buttons, the boxes that show and use the ranges, and the preview's value callback.
#pragma once

#include <functional>
#include <vector>

#include "glintfx/flare/model/flare_object.h"
#include "norvik/maps/param_map.h"

namespace glintfx {

// A map's dialog object that works on one flare, which it watches and never keeps alive.
class FlareDialog : public norvik::ParamMapUserDlg {
 public:
  virtual void SetObject(LensFlareObject* flare) { flare_ = flare; }
  LensFlareObject* Flare() const { return flare_.get(); }

 private:
  Weak<LensFlareObject> flare_;
};

// The main page: "Selectable" is a choice of the attached flare only, and "Properties" opens the
// Properties window.
class FlareMainDlgProc final : public FlareDialog {
 public:
  explicit FlareMainDlgProc(std::function<void()> openProperties)
      : openProperties_(std::move(openProperties)) {}

  void SetObject(LensFlareObject* flare) override;
  int DlgProc(TimeValue t, norvik::ParamMap* map, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam lParam) override;

 private:
  void EnableSelectable() const;

  std::function<void()> openProperties_;
  desktop::WindowHandle dialog_ = desktop::kNoWindow;
};

// "Show" and "Use" of the attenuation range and of the volume radius. "Use" is a parameter, which
// the map writes; the flare is told of both so that the viewports draw the range.
class ShowUseDlgProc final : public FlareDialog {
 public:
  struct Boxes {
    bool attenuation;  // Or else the radius.
    int show, use;
  };
  static Boxes Attenuation(int show, int use) { return {true, show, use}; }
  static Boxes Radius(int show, int use) { return {false, show, use}; }

  explicit ShowUseDlgProc(std::vector<Boxes> boxes) : boxes_(std::move(boxes)) {}

  // The "Show" boxes.
  void Enable(bool on) const;
  void SetObject(LensFlareObject* flare) override;
  int DlgProc(TimeValue t, norvik::ParamMap* map, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam lParam) override;

 private:
  void ShowFlags() const;

  std::vector<Boxes> boxes_;
  desktop::WindowHandle dialog_ = desktop::kNoWindow;
};

// The value procedure of every page that the preview follows.
int PreviewParamCallback(norvik::ParamMap& map, unsigned code);

}  // namespace glintfx
