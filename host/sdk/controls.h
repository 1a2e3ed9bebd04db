// The host's own dialog controls: spinner, colour swatch and button.
//
// A dialog gets one by a row of `host::rows` and then reaches it through an interface. Letting go
// of the pointer releases the interface; one that is kept after its window has gone is harmless.
// The functions that hand one out answer null for a window of another kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/common_dialogs.h"
#include "desktop/dialog.h"
#include "desktop/picture.h"

namespace host {

class ReferenceTarget;

// Registers the controls' window classes. It needs no display and may be called again.
void InitCustomControls();

// What the controls send to their dialog. The low word of wParam is the sender's id, and lParam
// points to its interface.
namespace msg {
// High word: non-zero while an arrow is held down.
inline constexpr unsigned kSpinnerChange = 1624;
inline constexpr unsigned kSpinnerButtonDown = 1625;
// High word: 0 when the right button cancelled the drag. The old value has been put back by then.
inline constexpr unsigned kSpinnerButtonUp = 1626;
// High word: non-zero for the final change, which follows one or more in progress.
inline constexpr unsigned kColorChange = 1627;
// From a spinner's edit box, after the kSpinnerChange for what was typed.
inline constexpr unsigned kEditEnter = 1709;
}  // namespace msg

class ICustomControl {
 public:
  virtual ~ICustomControl() = default;

  virtual desktop::WindowHandle GetHwnd() const = 0;
  virtual void Enable(bool enable = true) = 0;
  void Disable() { Enable(false); }
  bool IsEnabled() const { return desktop::IsWindowEnabled(GetHwnd()); }
};

// Two arrows beside an edit box. A click steps the value by the scale, and so does each pixel of a
// drag. Enable covers the edit box too; desktop::EnableWindow reaches either alone.
class ISpinnerControl : public ICustomControl {
 public:
  // The value is held within the limits. `notify` sends msg::kSpinnerChange.
  virtual void SetValue(float value, bool notify = false) = 0;
  virtual void SetValue(int value, bool notify = false) = 0;
  virtual float GetFVal() const = 0;
  virtual int GetIVal() const = 0;
  virtual void SetLimits(float min, float max) = 0;
  virtual void SetScale(float scale) = 0;
};

std::shared_ptr<ISpinnerControl> SetupFloatSpinner(desktop::WindowHandle dialog, int spinnerId,
                                                   int editId, float min, float max, float value,
                                                   float scale = 0.1f);
std::shared_ptr<ISpinnerControl> SetupIntSpinner(desktop::WindowHandle dialog, int spinnerId,
                                                 int editId, int min, int max, int value);
std::shared_ptr<ISpinnerControl> GetISpinner(desktop::WindowHandle spinner);

// A patch of colour; a click opens a picker for it.
class IColorSwatch : public ICustomControl {
 public:
  // `notify` sends a final msg::kColorChange.
  virtual void SetColor(desktop::ColorRef color, bool notify = false) = 0;
  virtual desktop::ColorRef GetColor() const = 0;
};

// The first form also sets the colour and the name that the picker's title shows.
std::shared_ptr<IColorSwatch> GetIColorSwatch(desktop::WindowHandle swatch, desktop::ColorRef color,
                                              std::string_view name);
std::shared_ptr<IColorSwatch> GetIColorSwatch(desktop::WindowHandle swatch);

// The host's modeless colour picker is the desktop's.
using desktop::ColorPicker;

// Lets a scene object be dragged from one button onto another. A type is a SuperClassID.
class DADMgr {
 public:
  virtual ~DADMgr() = default;

  // 0 when there is nothing to drag.
  virtual std::uint32_t GetDragType(desktop::WindowHandle from) = 0;
  virtual ReferenceTarget* GetInstance(desktop::WindowHandle from, std::uint32_t type) = 0;
  virtual bool OkToDrop(ReferenceTarget* dropped, desktop::WindowHandle from,
                        desktop::WindowHandle to, std::uint32_t type) = 0;
  virtual void Drop(ReferenceTarget* dropped, desktop::WindowHandle to, std::uint32_t type) = 0;
  // The kind of thing that owns the slot behind the button.
  virtual int SlotOwner() { return 0; }
};

enum class ButtonType { Push, Check };

// Sends desktop::msg::kCommand with kClicked; a check button has toggled by then.
class ICustButton : public ICustomControl {
 public:
  virtual void SetType(ButtonType type) = 0;
  virtual void SetCheck(bool checked) = 0;
  virtual bool IsChecked() const = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual void SetTooltip(std::string_view text) = 0;
  // Shows copies of four of the list's pictures in place of the text, and takes their size.
  virtual void SetImage(const desktop::ImageList& images, int out, int in, int outDisabled,
                        int inDisabled) = 0;
  // The colour of a checked button's face. Giving one also turns the highlighting on.
  virtual void SetHighlightColor(desktop::ColorRef color) = 0;
  virtual void SetCheckHighlight(bool on) = 0;
  // Borrowed: take it away, with null, before it goes.
  virtual void SetDADMgr(DADMgr* manager) = 0;
};

std::shared_ptr<ICustButton> GetICustButton(desktop::WindowHandle button);

namespace rows {

using namespace desktop::rows;

// Each comes with a label, or bare for use in a Field or a Line.
desktop::Row Spinner(std::string label, int editId, int spinnerId);
desktop::Row Spinner(int editId, int spinnerId);
desktop::Row Swatch(std::string label, int id);
desktop::Row Swatch(int id);
desktop::Row CustButton(std::string text, int id);

}  // namespace rows

}  // namespace host
