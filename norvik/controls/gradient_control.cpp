// The control's life, its window class and its message procedure.
#include "norvik/controls/gradient_control.h"

#include <type_traits>

#include "norvik/controls/gradient_control_impl.h"
#include "norvik/controls/gradient_editor.h"

namespace norvik {
namespace gradient_control {

// Drops the bits above the low eight and settles conflicts. GCS_DISPLAYONLY beats GCS_KEYS, and a
// control with keys edits one list, colour before alpha: keys, colour and alpha become keys and
// colour. The order matters: with GCS_DISPLAYONLY too, the keys go first and alpha therefore
// stays.
unsigned Normalised(unsigned style) {
  style &= 0xFF;
  if (style == 0) style = GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY;
  if ((style & GCS_KEYS) && (style & GCS_DISPLAYONLY)) style &= ~GCS_KEYS;
  if ((style & GCS_KEYS) && (style & GCS_COLOR) && (style & GCS_ALPHA)) style &= ~GCS_ALPHA;
  return style;
}

// What a key shows in a swatch: its value without the multiplier.
ColorRef SwatchColor(const GradientColorNode& key) {
  // Where m is 2, a stored red of 1 reaches Channel as 0.5.
  const float m = UsableMultiplier(key.multiplier);
  return Rgb(Channel(key.value.r / m), Channel(key.value.g / m), Channel(key.value.b / m));
}
ColorRef SwatchColor(const GradientAlphaNode& key) {
  const int grey = Channel(key.value / UsableMultiplier(key.multiplier));
  return Rgb(grey, grey, grey);
}

// One registry for all the controls, built on first use. Its pointers own nothing: a control
// enters in its constructor and leaves on kDestroy, while its object may live a little longer.
Controls& Live() {
  static Controls controls;
  return controls;
}

// Registers its own address, so the object must stay where it is until kDestroy takes it out
// again. The lists are enabled by the normalised style, not by the one the window was created
// with.
GradientControl::GradientControl(WindowHandle window) : window_(window) {
  Live().all.push_back(this);
  style_ = Normalised(GetWindowStyle(window));
  colors_->enabled = Shows(GCS_COLOR);
  alphas_->enabled = Shows(GCS_ALPHA);
  enabled_ = IsWindowEnabled(window);
  SetMinimumSize(window_, LeastSize());
}

// Called after an edit to bring everything that shows the same data up to date: this control,
// others that share a list with it, and the gradient editor. Only the others send
// GCN_GRADIENTREPLACED from here.
void GradientControl::Changed() {
  Redraw();
  const WindowHandle self = window_;
  if (!ownsColors_ || !ownsAlphas_) {
    // Walks a copy of the handles and looks each one up again, because a parent that is notified
    // may create or destroy controls and so change the registry during the loop.
    for (const WindowHandle window : LiveWindows()) {
      GradientControl* other = Find(window);
      if (!other || other == this) continue;
      if (other->colors_ == colors_ || other->alphas_ == alphas_) {
        other->Redraw();
        other->Notify(GCN_GRADIENTREPLACED, 0);
      }
    }
  }
  // The notifications above may have destroyed this very window.
  if (IsWindow(self)) RefreshGradientEditor(self);
}

// The common path of the messages that change a key. A list that is not shown, an unknown id or an
// edit that returns false ends it without a redraw. The answer is 0 either way, so a sender cannot
// tell a refusal from a success. After edit runs the key is not touched again, since the edit may
// have deleted it.
template <class List, class Change>
LResult GradientControl::EditKey(List& list, unsigned list_bit, int id, Change edit) {
  if (!Shows(list_bit)) return 0;
  auto* key = list.FindKeyID(id);
  if (!key || !edit(list, *key)) return 0;
  if (selection_.size() == 1) ShowLinked();
  Changed();
  return 0;
}

// Serves both lists with one body. Messages that change an existing key pass a small edit to
// EditKey; those that read or add one check the style bit themselves.
template <class List>
LResult GradientControl::KeyMessage(List& list, unsigned bit, unsigned message, WParam wParam,
                                    LParam lParam) {
  using Key = typename List::Key;
  // Chosen at compile time, because a colour key holds a Color and an alpha key a float, and
  // neither branch would suit the other type.
  constexpr bool kColor = std::is_same_v<List, GradientColorList>;
  const int id = static_cast<int>(wParam);
  switch (message) {
    case GC_SETCOLORKEY:
    case GC_SETALPHAKEY:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        if constexpr (kColor) {
          const auto* c = PointerOf<const Color>(lParam);
          // One channel that is not finite refuses the whole colour, before anything is written.
          // The alpha form below takes its number from the bits of lParam itself, not through a
          // pointer.
          if (!c || !std::isfinite(c->r) || !std::isfinite(c->g) || !std::isfinite(c->b)) {
            return false;
          }
          key.value = *c;
        } else {
          const float a = FloatOf(lParam);
          if (!std::isfinite(a)) return false;
          key.value = a;
        }
        return true;
      });
    case GC_SETCOLORKEYRGB:
    case GC_SETALPHAKEYRGB:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        const auto c = static_cast<ColorRef>(lParam);
        if constexpr (kColor) {
          // Bytes become fractions of 1: a red of 51 is stored as 0.2.
          key.value = {RedOf(c) / 255.f, GreenOf(c) / 255.f, BlueOf(c) / 255.f};
        } else {
          key.value = LargestChannel(c);
        }
        return true;
      });
    case GC_MOVECOLORKEY:
    case GC_MOVEALPHAKEY:
      return EditKey(list, bit, id, [&](List& l, Key&) {
        return l.MoveKey(id, FloatOf(lParam)) != KeyMove::Refused;
      });
    case GC_DELETECOLORKEY:
    case GC_DELETEALPHAKEY:
      return EditKey(list, bit, id, [&](List& l, Key&) {
        // The id leaves the selection before the key goes, so that the selection does not name a
        // key that no longer exists.
        std::erase(selection_, id);
        return l.DeleteKey(id);
      });
    case GC_SETCOLORKEYTAN:
    case GC_SETALPHAKEYTAN:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        // Two floats, the incoming tangent first; both must be finite or neither is stored.
        const auto* t = PointerOf<const float>(lParam);
        if (!t || !std::isfinite(t[0]) || !std::isfinite(t[1])) return false;
        key.inTangent = t[0];
        key.outTangent = t[1];
        return true;
      });
    case GC_GETCOLORKEYTAN:
    case GC_GETALPHAKEYTAN: {
      // Answers 1 only when both tangents were written; otherwise the buffer keeps what it had.
      const Key* key = Shows(bit) ? list.FindKeyID(id) : nullptr;
      auto* out = PointerOf<float>(lParam);
      if (!key || !out) return 0;
      out[0] = key->inTangent;
      out[1] = key->outTangent;
      return 1;
    }
    case GC_SETCOLORKEYTYPE:
    case GC_SETALPHAKEYTYPE:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        key.type = static_cast<int>(lParam);
        return true;
      });
    case GC_GETCOLORKEYTYPE:
    case GC_GETALPHAKEYTYPE: {
      const Key* key = Shows(bit) ? list.FindKeyID(id) : nullptr;
      // 0 also answers for an unknown id or a list that is not shown.
      return key ? key->type : 0;
    }
    case GC_ADDCOLORKEY:
    case GC_ADDALPHAKEY: {
      if (!Shows(bit)) return 0;
      Key* key = list.CreateKey(FloatOf(static_cast<LParam>(wParam)));
      if (!key) return 0;
      // Changed can run other windows' code, which may alter the list, so the id is kept and the
      // key is looked up again for the answer instead of reusing the pointer.
      const int newId = key->id;
      Changed();
      return ToParam(list.FindKeyID(newId));
    }
  }
  return 0;
}

// The window's whole message procedure. The point is decoded for every message but used only by
// the mouse ones. Messages that it does not know, and commands without a result, answer 0.
LResult GradientControl::Handle(unsigned message, WParam wParam, LParam lParam) {
  const Point at = PointOf(lParam);
  switch (message) {
    case desktop::msg::kPaint:
      Paint();
      return 0;
    case desktop::msg::kSize:
      // Emptied before the redraw, so that nothing made for the former size is used again.
      face_.reset();
      Redraw();
      return 0;
    case desktop::msg::kEnable:
      enabled_ = wParam != 0;
      // Enabling clears the selection just as disabling does, and the linked controls are then
      // brought in line with it.
      selection_.clear();
      ShowLinked();
      Redraw();
      return 0;
    case desktop::msg::kDestroy:
      // Leaves the registry first, so that Find no longer returns this control while the picker
      // and the editor close.
      std::erase(Live().all, this);
      ClosePicker();
      CloseGradientEditor(window_);
      if (Live().active == window_) Live().active = kNoWindow;
      return 0;
    case desktop::msg::kMouseMove:
      MouseMove(at);
      return 0;
    case desktop::msg::kLeftDown:
      LeftDown(at, wParam);
      return 0;
    case desktop::msg::kLeftUp:
      LeftUp(at);
      return 0;
    case desktop::msg::kLeftDoubleClick:
      LeftDoubleClick(wParam);
      return 0;
    case desktop::msg::kRightDown:
      RightDown(at);
      return 0;
    case desktop::msg::kRightDoubleClick:
      RightDoubleClick();
      return 0;
    case desktop::msg::kMiddleUp:
      Notify(GCN_MIDDLEBUTTONUP, ToParam(window_));
      return 0;
    case host::msg::kSpinnerChange:
      SpinnerChanged(lParam);
      return 0;
    case host::msg::kColorChange:
      ColorChanged(wParam, lParam);
      return 0;
    case desktop::msg::kCommand:
      // Reacts only to a click of the linked type button; the low word of wParam names the sender
      // and the high word the event.
      if (linked_.type && LowWord(wParam) == GetDlgCtrlID(linked_.type->GetHwnd()) &&
          HighWord(wParam) == kClicked) {
        TypeButtonPressed();
      }
      return 0;

    case GC_SETCOLORKEY:
    case GC_SETCOLORKEYRGB:
    case GC_MOVECOLORKEY:
    case GC_DELETECOLORKEY:
    case GC_SETCOLORKEYTAN:
    case GC_GETCOLORKEYTAN:
    case GC_SETCOLORKEYTYPE:
    case GC_GETCOLORKEYTYPE:
    case GC_ADDCOLORKEY:
      // The style bit goes along so that KeyMessage can refuse the message when this list is not
      // shown.
      return KeyMessage(*colors_, GCS_COLOR, message, wParam, lParam);
    case GC_SETALPHAKEY:
    case GC_SETALPHAKEYRGB:
    case GC_MOVEALPHAKEY:
    case GC_DELETEALPHAKEY:
    case GC_SETALPHAKEYTAN:
    case GC_GETALPHAKEYTAN:
    case GC_SETALPHAKEYTYPE:
    case GC_GETALPHAKEYTYPE:
    case GC_ADDALPHAKEY:
      return KeyMessage(*alphas_, GCS_ALPHA, message, wParam, lParam);

    case GC_GETCOLORAT: {
      // The position travels as the bits of a float in wParam and is held to 0 to 1. The optional
      // Color receives the unrounded value, while the answer packs it into bytes.
      const Color c = ColorAt(Clamp01(FloatOf(static_cast<LParam>(wParam))));
      if (auto* out = PointerOf<Color>(lParam)) *out = c;
      return Rgb(Channel(c.r), Channel(c.g), Channel(c.b));
    }
    case GC_GETALPHAAT: {
      const float a = AlphaAt(Clamp01(FloatOf(static_cast<LParam>(wParam))));
      if (auto* out = PointerOf<float>(lParam)) *out = a;
      return Rgb(Channel(a), Channel(a), Channel(a));
    }
    case GC_SETSTYLE:
      SetStyle(static_cast<unsigned>(wParam));
      return 0;
    case GC_GETSTYLE:
      return style_;
    case GC_COPYFROM:
      if (const GradientControl* source = Find(static_cast<WindowHandle>(wParam))) {
        // Copying from itself is skipped, as is a handle that Find does not know.
        if (source != this) CopyFrom(*source);
      }
      return 0;
    case GC_SWAPWITH:
      if (GradientControl* other = Find(static_cast<WindowHandle>(wParam))) {
        if (other != this) SwapWith(*other);
      }
      return 0;
    case GC_LOADGRADIENT:
      if (const auto* gradient = PointerOf<const AColorGradient>(static_cast<LParam>(wParam))) {
        LoadGradient(*gradient);
      }
      return 0;
    case GC_STOREGRADIENT:
      if (auto* gradient = PointerOf<AColorGradient>(static_cast<LParam>(wParam))) {
        gradient->CloneData(Lists().colors, Lists().alphas);
      }
      return 0;
    case GC_SETCHECKER:
      SetStyleBit(GCS_CHECKER, wParam != 0);
      return 0;
    case GC_GETCHECKER:
      return Shows(GCS_CHECKER);
    case GC_SETHIGHLIGHT:
      SetStyleBit(GCS_HIGHLIGHT, wParam != 0);
      return 0;
    case GC_GETHIGHLIGHT:
      return Shows(GCS_HIGHLIGHT);
    case GC_ACCEPTDROPS:
      // The style stores a prohibition, so the value is inverted here and again when read; a style
      // without the bit accepts drops. GCS_NODRAG works the same way.
      SetStyleBit(GCS_NODROP, wParam == 0);
      return 0;
    case GC_GETACCEPTDROPS:
      return !Shows(GCS_NODROP);
    case GC_ALLOWDRAG:
      SetStyleBit(GCS_NODRAG, wParam == 0);
      return 0;
    case GC_GETALLOWDRAG:
      return !Shows(GCS_NODRAG);
    case GC_REDRAW:
      Redraw();
      return 0;
    case GC_LINKPOSITION:
    case GC_LINKSWATCH:
    case GC_LINKMULTIPLIER:
    case GC_LINKTYPEBUTTON:
    case GC_LINKTANGENTS:
      Link(message, wParam, lParam);
      return 0;
    case GC_SHARELISTS:
      ShareLists(PointerOf<const GradientColorList>(static_cast<LParam>(wParam)),
                 PointerOf<const GradientAlphaList>(lParam));
      return 0;
    case GC_ENABLECOLOR:
      // The flag belongs to the list, not to the control, so controls that share the list switch
      // with it; that is why Changed is called and not just Redraw.
      colors_->enabled = wParam != 0;
      Changed();
      return 0;
    case GC_ISCOLORENABLED:
      return colors_->enabled;
    case GC_ENABLEALPHA:
      alphas_->enabled = wParam != 0;
      Changed();
      return 0;
    case GC_ISALPHAENABLED:
      return alphas_->enabled;
    case GC_LOADFILE:
      return LoadFile(PointerOf<const char>(static_cast<LParam>(wParam)));
    case GC_SAVEFILE:
      return SaveFile(PointerOf<const char>(static_cast<LParam>(wParam)));
    case GC_DRAWINTO:
      DrawInto(static_cast<WindowHandle>(wParam));
      return 0;
    default:
      return 0;
  }
}

// A copy that stays valid while controls come and go. A handle in it may have died since, so pass
// it through Find before use.
std::vector<WindowHandle> LiveWindows() {
  std::vector<WindowHandle> windows;
  for (const GradientControl* control : Live().all) windows.push_back(control->Window());
  return windows;
}

// Null for kNoWindow, for windows of other classes and for a control that has received kDestroy,
// so handles that arrive in messages can be passed straight in.
GradientControl* Find(WindowHandle window) {
  if (window == kNoWindow) return nullptr;
  for (GradientControl* control : Live().all) {
    if (control->Window() == window) return control;
  }
  return nullptr;
}

namespace {

// The control lives in its window's procedure, which outlasts a message that destroys the window.
LResult ClassProc(WindowHandle window, unsigned message, WParam, LParam) {
  if (message != desktop::msg::kCreate) return 0;
  // The creation message builds the control and is not handed to Handle. Copies of the procedure
  // share the one object, whose address the registry holds.
  SetWindowProc(window, [control = std::make_shared<GradientControl>(window)](
                            WindowHandle, unsigned m, WParam w, LParam l) {
    return control->Handle(m, w, l);
  });
  return 0;
}

}  // namespace
}  // namespace gradient_control

using namespace desktop;
using gradient_control::ClassProc, gradient_control::Find, gradient_control::GradientControl,
    gradient_control::Live;

// Double clicks are asked for because Handle acts on them.
void InitGradientControl() {
  RegisterClass({.name = kGradientControlClass,
                 .proc = ClassProc,
                 .size = {160, 18},
                 .stretches = true,
                 .doubleClicks = true});
}

bool IsGradientControl(WindowHandle window) {
  return GetClassName(window) == kGradientControlClass;
}

// A window that is not a live gradient control gets an empty ShownLists.
ShownLists GetShownLists(WindowHandle control) {
  const GradientControl* found = Find(control);
  return found ? found->Lists() : ShownLists{};
}

// The stored handle is checked against the registry, so a control that is gone answers kNoWindow.
WindowHandle GetActiveGradientControl() { return Find(Live().active) ? Live().active : kNoWindow; }

}  // namespace norvik
