// The gradient control's class, shared by the files that define it by subject: this folder's
// gradient_control.cpp has its life and its message procedure, _paint the face, _mouse the mouse
// and the colour picker, _linked the fields that a dialog links to it, _lists whole lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/common_dialogs.h"
#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "desktop/types.h"
#include "host/sdk/controls.h"
#include "norvik/controls/dib.h"
#include "norvik/controls/gradient_control.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/gradient/gradient.h"

namespace norvik::gradient_control {

using namespace desktop;
using host::ICustButton, host::IColorSwatch, host::ISpinnerControl;

inline constexpr Size kLeastSize{5, 5}, kLeastSizeWithKeys{12, 14};
inline constexpr int kMarkerStrip = 6;  // The rows under the ramp that hold the markers.

// The style as the control keeps it: the low byte, 0 meaning a display of both lists, and no
// pair of bits that contradict each other.
unsigned Normalised(unsigned style);

inline float Clamp01(float x) { return std::isnan(x) ? 0 : std::clamp(x, 0.f, 1.f); }
inline int Channel(float c) { return static_cast<int>(Clamp01(c) * 255); }
inline float LargestChannel(ColorRef c) {
  return static_cast<float>(std::max({RedOf(c), GreenOf(c), BlueOf(c)})) / 255;
}

// The multiplier that a key is edited with. A spinner gives the least for 0, since 0 would lose the
// value for good; a file may hold any float, and one of 0 or one that is not finite counts the
// same.
inline constexpr float kLeastMultiplier = 1e-10f;
inline float UsableMultiplier(float m) { return std::isfinite(m) && m != 0 ? m : kLeastMultiplier; }

// What a key shows in a swatch: its value without the multiplier.
ColorRef SwatchColor(const GradientColorNode& key);
ColorRef SwatchColor(const GradientAlphaNode& key);

// The notifications about one list's keys.
struct KeyCodes {
  int changed, moved, deleted, created, tangents, type;
};
constexpr KeyCodes kColorCodes{GCN_COLORKEYCHANGED,    GCN_COLORKEYMOVED,
                               GCN_COLORKEYDELETED,    GCN_COLORKEYCREATED,
                               GCN_COLORKEYTANCHANGED, GCN_COLORKEYTYPECHANGED};
constexpr KeyCodes kAlphaCodes{GCN_ALPHAKEYCHANGED,    GCN_ALPHAKEYMOVED,
                               GCN_ALPHAKEYDELETED,    GCN_ALPHAKEYCREATED,
                               GCN_ALPHAKEYTANCHANGED, GCN_ALPHAKEYTYPECHANGED};
constexpr const KeyCodes& CodesOf(const GradientColorList&) { return kColorCodes; }
constexpr const KeyCodes& CodesOf(const GradientAlphaList&) { return kAlphaCodes; }

class GradientControl;

// The live controls, the active one and the one colour picker that they share.
struct Controls {
  std::vector<GradientControl*> all;
  WindowHandle active = kNoWindow;
  std::unique_ptr<ColorPicker> picker;
  WindowHandle pickerTarget = kNoWindow;
  bool pickerActive = false;
};
Controls& Live();

GradientControl* Find(WindowHandle window);

// A parent may destroy any control when it hears from one, so a loop that notifies goes by window.
std::vector<WindowHandle> LiveWindows();

class GradientControl {
 public:
  explicit GradientControl(WindowHandle window);
  GradientControl(const GradientControl&) = delete;
  GradientControl& operator=(const GradientControl&) = delete;

  ~GradientControl() { std::erase(Live().all, this); }

  LResult Handle(unsigned message, WParam wParam, LParam lParam);
  WindowHandle Window() const { return window_; }
  ShownLists Lists() const {
    return {Shows(GCS_COLOR) ? colors_.get() : nullptr, Shows(GCS_ALPHA) ? alphas_.get() : nullptr};
  }

  void ClearSelection();
  // The step of a key drag, cut so that no selected key leaves the range.
  float LimitStep(float d) const;
  void MoveSelection(float d);

 private:
  bool Shows(unsigned bit) const { return (style_ & bit) != 0; }
  bool HasKeys() const { return Shows(GCS_KEYS); }
  Size LeastSize() const { return HasKeys() ? kLeastSizeWithKeys : kLeastSize; }
  bool EditsColors() const { return Shows(GCS_COLOR); }

  template <class Work>
  auto WithEdited(Work work) const -> decltype(work(std::declval<const GradientColorList&>())) {
    return EditsColors() ? work(std::as_const(*colors_)) : work(std::as_const(*alphas_));
  }
  template <class Work>
  auto Edit(Work work) -> decltype(work(std::declval<GradientColorList&>())) {
    return EditsColors() ? work(*colors_) : work(*alphas_);
  }

  // ---- Geometry
  Size FaceSize() const;
  Rect RampArea(Size size) const;
  int PixelOf(float p) const;
  float PositionOf(int x) const;
  template <class List>
  const typename List::Key* KeyAt(const List& list, int x) const;

  // ---- Evaluation, for the messages and the ramp
  Color ColorAt(float p) const { return enabled_ ? colors_->Evaluate(p) : kWhite; }
  float AlphaAt(float p) const { return enabled_ ? alphas_->Evaluate(p) : 1.f; }

  // ---- Drawing
  void Redraw();
  void DrawFace(Dib* dib, bool withKeys, bool withMarkers) const;
  void DrawBevel(Dib* dib, const Rect& outer) const;
  void DrawRamp(Dib* dib, const Rect& ramp) const;
  template <class Key>
  void DrawMarker(Dib* dib, const Key& key) const;
  void Paint();
  void DrawInto(WindowHandle target) const;

  // ---- Notifications and what follows every change
  void Notify(int code, LParam lParam) { SendCommand(window_, code, lParam); }

  // Redraws, and lets the controls that share a list, and the editor, know.
  void Changed();

  // ---- Linked fields
  struct Linked {
    ISpinnerControl *position = nullptr, *multiplier = nullptr;
    ISpinnerControl *inTangent = nullptr, *outTangent = nullptr;
    IColorSwatch* swatch = nullptr;
    ICustButton* type = nullptr;
  };
  void EnableLinked(bool on) const;
  // The one selected key, in the linked fields; without one they are disabled.
  void ShowLinked() const;
  void Link(unsigned message, WParam wParam, LParam lParam);
  // A linked spinner has changed.
  void SpinnerChanged(LParam sender);
  // From the picker (lParam: the colour) or the linked swatch (lParam: the swatch).
  void ColorChanged(WParam wParam, LParam lParam);
  void TypeButtonPressed();

  // ---- The shared colour picker
  void ClosePicker();
  template <class Key>
  void OpenPicker(const Key& key, bool openIfClosed);
  void RetargetPicker();

  // ---- The mouse
  void BecomeActive();
  void LeftDown(Point at, WParam keys);
  void MouseMove(Point at);
  void LeftUp(Point at);
  void LeftDoubleClick(WParam keys);
  void RightDown(Point at);
  void RightDoubleClick();

  // ---- Dragging the whole gradient onto another control
  void StartGradientDrag(Point at);
  // The control under the mouse that would take the gradient.
  WindowHandle DropTargetAt(Point at) const;
  void GradientDragMove(Point at);
  void EndGradientDrag(Point at);

  // ---- Whole lists
  void AfterReplace();
  void CopyFrom(const GradientControl& source);
  void SwapWith(GradientControl& other);
  void ShareLists(const GradientColorList* colors, const GradientAlphaList* alphas);
  void LoadGradient(const AColorGradient& gradient);
  void SetStyle(unsigned style);
  void SetStyleBit(unsigned bit, bool on);
  LResult LoadFile(const char* path);
  LResult SaveFile(const char* path) const;

  // ---- Messages about one key
  template <class List, class Change>
  LResult EditKey(List& list, unsigned list_bit, int id, Change edit);
  template <class List>
  LResult KeyMessage(List& list, unsigned bit, unsigned message, WParam wParam, LParam lParam);

  const WindowHandle window_;
  std::shared_ptr<GradientColorList> colors_ = std::make_shared<GradientColorList>();
  std::shared_ptr<GradientAlphaList> alphas_ = std::make_shared<GradientAlphaList>();
  bool ownsColors_ = true, ownsAlphas_ = true;
  unsigned style_;
  bool enabled_ = true;
  OwnedDib face_;
  // Ids of the selected keys of the edited list, in the order of their selection.
  std::vector<int> selection_;
  bool dragging_ = false;
  int lastX_ = 0;
  bool gradientDrag_ = false;
  std::optional<DragImage> dragImage_;
  WindowHandle dropTarget_ = kNoWindow;
  Linked linked_;
};

}  // namespace norvik::gradient_control
