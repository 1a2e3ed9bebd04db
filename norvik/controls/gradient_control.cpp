#include "norvik/controls/gradient_control.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/common_dialogs.h"
#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "desktop/screen.h"
#include "host/sdk/controls.h"
#include "norvik/controls/dib.h"
#include "norvik/controls/gradient_editor.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/gradient/gradient.h"
#include "norvik/gradient/gradient_file.h"

namespace norvik {
namespace {

using namespace desktop;
using host::ICustButton, host::IColorSwatch, host::ISpinnerControl;

constexpr Size kLeastSize{5, 5}, kLeastSizeWithKeys{12, 14};
// A key under the mouse lies within this many pixels of it.
constexpr int kHitPixels = 3;
// Where Shift puts a copy of a key.
constexpr float kDuplicateOffset = 0.0001f;
constexpr int kMarkerHalfWidth = 4, kMarkerHeight = 11, kMarkerBodyHeight = 7;
constexpr int kMarkerStrip = 6;  // The rows under the ramp that hold the markers.
constexpr int kCheckerCell = 6;
constexpr ColorRef kSelectedMarker = Rgb(0, 255, 0);
// A multiplier of 0 would lose the value for good.
constexpr float kLeastMultiplier = 1e-10f;

unsigned Normalised(unsigned style) {
  style &= 0xFF;
  if (style == 0) style = GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY;
  if ((style & GCS_KEYS) && (style & GCS_DISPLAYONLY)) style &= ~GCS_KEYS;
  if ((style & GCS_KEYS) && (style & GCS_COLOR) && (style & GCS_ALPHA)) style &= ~GCS_ALPHA;
  return style;
}

float Clamp01(float x) { return std::isnan(x) ? 0 : std::clamp(x, 0.f, 1.f); }
int Channel(float c) { return static_cast<int>(Clamp01(c) * 255); }
float LargestChannel(ColorRef c) {
  return static_cast<float>(std::max({RedOf(c), GreenOf(c), BlueOf(c)})) / 255;
}

// What a key shows in a swatch: its value without the multiplier.
ColorRef SwatchColor(const GradientColorNode& key) {
  const float m = key.multiplier;
  return Rgb(Channel(key.value.r / m), Channel(key.value.g / m), Channel(key.value.b / m));
}
ColorRef SwatchColor(const GradientAlphaNode& key) {
  const int grey = static_cast<int>(std::min(key.value / key.multiplier * 255, 255.f));
  return Rgb(grey, grey, grey);
}
void SetFromSwatch(GradientColorNode& key, ColorRef c) {
  key.value = Color{RedOf(c) / 255.f, GreenOf(c) / 255.f, BlueOf(c) / 255.f} * key.multiplier;
}
void SetFromSwatch(GradientAlphaNode& key, ColorRef c) {
  key.value = LargestChannel(c) * key.multiplier;
}
// In double: from the least multiplier to a large one the factor overflows a float, and a black
// channel would become 0 times infinity.
float Scaled(float c, double factor) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(c * factor, -kLargest, kLargest));
}
void Scale(Color& value, double factor) {
  value = {Scaled(value.r, factor), Scaled(value.g, factor), Scaled(value.b, factor)};
}
void Scale(float& value, double factor) { value = Scaled(value, factor); }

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
Controls& Live() {
  static Controls controls;
  return controls;
}

GradientControl* Find(WindowHandle window);

// A parent may destroy any control when it hears from one, so a loop that notifies goes by window.
std::vector<WindowHandle> LiveWindows();

class GradientControl {
 public:
  explicit GradientControl(WindowHandle window) : window_(window) {
    Live().all.push_back(this);
    style_ = Normalised(GetWindowStyle(window));
    colors_->enabled = Shows(GCS_COLOR);
    alphas_->enabled = Shows(GCS_ALPHA);
    enabled_ = IsWindowEnabled(window);
    SetMinimumSize(window_, LeastSize());
  }
  GradientControl(const GradientControl&) = delete;
  GradientControl& operator=(const GradientControl&) = delete;

  ~GradientControl() { std::erase(Live().all, this); }

  LResult Handle(unsigned message, WParam wParam, LParam lParam);

  WindowHandle Window() const { return window_; }
  ShownLists Lists() const {
    return {Shows(GCS_COLOR) ? colors_.get() : nullptr, Shows(GCS_ALPHA) ? alphas_.get() : nullptr};
  }
  bool HoldsList(const void* list) const { return list == colors_.get() || list == alphas_.get(); }
  bool HasSelection() const { return !selection_.empty(); }

  void ClearSelection() {
    if (selection_.empty()) return;
    selection_.clear();
    Redraw();
  }

  // The step of a key drag, cut so that no selected key leaves the range.
  float LimitStep(float d) const {
    return WithEdited([&](const auto& list) {
      for (const int id : selection_) {
        if (const auto* key = list.FindKeyID(id)) {
          d = std::clamp(d, -key->position, 1 - key->position);
        }
      }
      return d;
    });
  }

  void MoveSelection(float d) {
    if (selection_.empty() || d == 0) return;
    Edit([&](auto& list) {
      for (const int id : selection_) {
        const auto* key = list.FindKeyID(id);
        if (!key || list.MoveKey(id, key->position + d) == KeyMove::Refused) continue;
        Notify(CodesOf(list).moved, ToParam(list.FindKeyID(id)));
      }
    });
    Changed();
    if (linked_.position && selection_.size() == 1) ShowLinked();
  }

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
  Size FaceSize() const {
    const Rect client = GetClientRect(window_);
    const Size least = LeastSize();
    return {std::max(client.Width(), least.width), std::max(client.Height(), least.height)};
  }
  Rect RampArea(Size size) const {
    if (HasKeys()) return {4, 2, size.width - 4, size.height - kMarkerStrip};
    return {2, 2, size.width - 2, size.height - 2};
  }
  int PixelOf(float p) const {
    const int w = FaceSize().width;
    return HasKeys() ? static_cast<int>(4 + p * static_cast<float>(w - 8))
                     : static_cast<int>(2 + p * static_cast<float>(w - 4));
  }
  float PositionOf(int x) const {
    const int w = FaceSize().width;
    return HasKeys() ? Clamp01(static_cast<float>(x - 4) / static_cast<float>(w - 8))
                     : Clamp01(static_cast<float>(x - 2) / static_cast<float>(w - 4));
  }
  template <class List>
  const typename List::Key* KeyAt(const List& list, int x) const {
    for (const auto& key : list.keys) {
      if (std::abs(PixelOf(key.position) - x) <= kHitPixels) return &key;
    }
    return nullptr;
  }

  // ---- Evaluation, for the messages and the ramp
  Color ColorAt(float p) const { return enabled_ ? colors_->Evaluate(p) : kWhite; }
  float AlphaAt(float p) const { return enabled_ ? alphas_->Evaluate(p) : 1.f; }

  // ---- Drawing
  void Redraw() {
    const Size size = FaceSize();
    if (!face_ || GetDibWidth(face_.get()) != size.width ||
        GetDibHeight(face_.get()) != size.height) {
      face_.reset(CreateDib(size.width, size.height, 24));
    }
    if (!face_) return;
    DrawFace(face_.get(), HasKeys(), HasKeys());
    InvalidateRect(window_);
  }

  void DrawFace(Dib* dib, bool withKeys, bool withMarkers) const {
    const Size size{GetDibWidth(dib), GetDibHeight(dib)};
    const Rect ramp = withKeys ? RampArea(size) : Rect{2, 2, size.width - 2, size.height - 2};
    Fill(dib, {0, 0, size.width, size.height}, colors::kMenu);
    DrawBevel(dib, {ramp.left - 2, ramp.top - 2, ramp.right + 2, ramp.bottom + 2});
    DrawRamp(dib, ramp);
    if (withMarkers) {
      WithEdited([&](const auto& list) {
        for (const auto& key : list.keys) DrawMarker(dib, key);
      });
    }
  }

  static void Fill(Dib* dib, const Rect& r, ColorRef c) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) SetDibColor(dib, x, y, c);
    }
  }
  static void Edge(Dib* dib, const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
    for (int x = r.left; x < r.right; ++x) {
      SetDibColor(dib, x, r.top, topLeft);
      SetDibColor(dib, x, r.bottom - 1, bottomRight);
    }
    for (int y = r.top; y < r.bottom; ++y) {
      SetDibColor(dib, r.left, y, topLeft);
      SetDibColor(dib, r.right - 1, y, bottomRight);
    }
    SetDibColor(dib, r.right - 1, r.top, bottomRight);
    SetDibColor(dib, r.left, r.bottom - 1, bottomRight);
  }
  void DrawBevel(Dib* dib, const Rect& outer) const {
    const Rect inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
    if (Shows(GCS_HIGHLIGHT)) {
      Edge(dib, outer, colors::kHighlight, colors::kHighlight);
      Edge(dib, inner, colors::kHighlight, colors::kHighlight);
    } else {
      Edge(dib, outer, colors::kButtonShadow, colors::kButtonHighlight);
      Edge(dib, inner, colors::kDarkShadow, colors::kLight);
    }
  }

  void DrawRamp(Dib* dib, const Rect& ramp) const {
    if (!enabled_) return Fill(dib, ramp, colors::kButtonFace);
    const int n = ramp.Width();
    for (int i = 0; i < n; ++i) {
      const float p = static_cast<float>(i) / static_cast<float>(n);
      Color color = kWhite;
      float alpha = 1;
      if (Shows(GCS_COLOR)) color = colors_->Evaluate(p);
      if (Shows(GCS_ALPHA)) alpha = alphas_->Evaluate(p);
      alpha = Clamp01(alpha);
      for (int j = 0; j < ramp.Height(); ++j) {
        const bool white = Shows(GCS_CHECKER) && (i / kCheckerCell + j / kCheckerCell) % 2 == 1;
        const float back = white ? 1.f : 0.f;
        const auto blend = [&](float c) {
          return Channel((1 - alpha) * back + alpha * Clamp01(c));
        };
        SetDibColor(dib, ramp.left + i, ramp.top + j,
                    Rgb(blend(color.r), blend(color.g), blend(color.b)));
      }
    }
  }

  template <class Key>
  void DrawMarker(Dib* dib, const Key& key) const {
    const int height = GetDibHeight(dib);
    const int width = GetDibWidth(dib);
    const int cx = std::clamp(PixelOf(key.position), 4, width - 5);
    const bool selected = std::ranges::find(selection_, key.id) != selection_.end();
    const ColorRef fill = selected ? kSelectedMarker : colors::kButtonFace;
    const int top = height - kMarkerHeight;
    const int bodyTop = height - kMarkerBodyHeight;
    // The point: one pixel at the tip, two more each row down.
    for (int row = 0; top + row < bodyTop; ++row) {
      for (int dx = -row; dx <= row; ++dx) {
        const ColorRef c = dx == -row  ? colors::kButtonHighlight
                           : dx == row ? colors::kDarkShadow
                                       : fill;
        SetDibColor(dib, cx + dx, top + row, c);
      }
    }
    for (int y = bodyTop; y < height; ++y) {
      for (int dx = -kMarkerHalfWidth; dx <= kMarkerHalfWidth; ++dx) {
        ColorRef c = fill;
        if (dx == -kMarkerHalfWidth) c = colors::kButtonHighlight;
        if (dx == kMarkerHalfWidth || y == height - 1) c = colors::kDarkShadow;
        SetDibColor(dib, cx + dx, y, c);
      }
    }
  }

  void Paint() {
    if (!face_ || GetDibWidth(face_.get()) != FaceSize().width ||
        GetDibHeight(face_.get()) != FaceSize().height) {
      Redraw();
    }
    if (!face_) return;
    DeviceContext dc(window_);
    DrawDib(dc, face_.get());
  }

  void DrawInto(WindowHandle target) const {
    const Rect client = GetClientRect(target);
    const OwnedDib dib(CreateDib(std::max(client.Width(), kLeastSize.width),
                                 std::max(client.Height(), kLeastSize.height), 24));
    if (!dib) return;
    DrawFace(dib.get(), false, false);
    DeviceContext dc(target);
    DrawDib(dc, dib.get());
  }

  // ---- Notifications and what follows every change
  void Notify(int code, LParam lParam) { SendCommand(window_, code, lParam); }

  // Redraws, and lets the controls that share a list, and the editor, know.
  void Changed() {
    Redraw();
    const WindowHandle self = window_;
    if (!ownsColors_ || !ownsAlphas_) {
      for (const WindowHandle window : LiveWindows()) {
        GradientControl* other = Find(window);
        if (!other || other == this) continue;
        if (other->colors_ == colors_ || other->alphas_ == alphas_) {
          other->Redraw();
          other->Notify(GCN_GRADIENTREPLACED, 0);
        }
      }
    }
    if (IsWindow(self)) RefreshGradientEditor(self);
  }

  // ---- Linked fields
  struct Linked {
    ISpinnerControl *position = nullptr, *multiplier = nullptr;
    ISpinnerControl *inTangent = nullptr, *outTangent = nullptr;
    IColorSwatch* swatch = nullptr;
    ICustButton* type = nullptr;
  };

  void EnableLinked(bool on) const {
    for (host::ICustomControl* c : std::initializer_list<host::ICustomControl*>{
             linked_.position, linked_.multiplier, linked_.inTangent, linked_.outTangent,
             linked_.swatch, linked_.type}) {
      if (c) c->Enable(on);
    }
  }

  // The one selected key, in the linked fields; without one they are disabled.
  void ShowLinked() const {
    WithEdited([&](const auto& list) {
      const auto* key = selection_.size() == 1 ? list.FindKeyID(selection_[0]) : nullptr;
      if (!key) {
        if (linked_.swatch) linked_.swatch->SetColor(colors::kBlack);
        EnableLinked(false);
        return;
      }
      EnableLinked(true);
      if (linked_.position) linked_.position->SetValue(key->position);
      if (linked_.multiplier) linked_.multiplier->SetValue(key->multiplier);
      if (linked_.swatch) linked_.swatch->SetColor(SwatchColor(*key));
      const bool smooth = key->type == kSmoothKey;
      if (linked_.type) linked_.type->SetCheck(smooth);
      if (linked_.outTangent) {
        linked_.outTangent->Enable(smooth);
        if (smooth) linked_.outTangent->SetValue(key->outTangent);
      }
      if (linked_.inTangent) {
        const auto* previous = list.FindPrevKey(*key);
        const bool shown = previous && previous->type == kSmoothKey;
        linked_.inTangent->Enable(shown);
        if (shown) linked_.inTangent->SetValue(key->inTangent);
      }
    });
  }

  void Link(unsigned message, WParam wParam, LParam lParam) {
    switch (message) {
      case GC_LINKPOSITION:
        linked_.position = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
        if (linked_.position) {
          linked_.position->SetLimits(0, 1);
          linked_.position->SetScale(0.01f);
        }
        break;
      case GC_LINKMULTIPLIER:
        linked_.multiplier = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
        if (linked_.multiplier) {
          linked_.multiplier->SetLimits(0, 1e30f);
          linked_.multiplier->SetScale(0.1f);
          linked_.multiplier->SetValue(1.f);
        }
        break;
      case GC_LINKTANGENTS:
        linked_.inTangent = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
        linked_.outTangent = PointerOf<ISpinnerControl>(lParam);
        for (ISpinnerControl* s : {linked_.inTangent, linked_.outTangent}) {
          if (!s) continue;
          s->SetLimits(-1e30f, 1e30f);
          s->SetScale(0.1f);
        }
        break;
      case GC_LINKSWATCH:
        linked_.swatch = PointerOf<IColorSwatch>(static_cast<LParam>(wParam));
        break;
      case GC_LINKTYPEBUTTON:
        linked_.type = PointerOf<ICustButton>(static_cast<LParam>(wParam));
        if (linked_.type) linked_.type->SetType(host::ButtonType::Check);
        break;
    }
    ShowLinked();
  }

  // A linked spinner has changed.
  void SpinnerChanged(LParam sender) {
    if (selection_.size() != 1) return;
    const int id = selection_[0];
    Edit([&](auto& list) {
      auto* key = list.FindKeyID(id);
      if (!key) return;
      const auto* spinner = PointerOf<ISpinnerControl>(sender);
      const KeyCodes& codes = CodesOf(list);
      if (spinner == linked_.position && spinner) {
        if (list.MoveKey(id, Clamp01(spinner->GetFVal())) == KeyMove::Refused) return;
        Notify(codes.moved, ToParam(list.FindKeyID(id)));
      } else if (spinner == linked_.multiplier && spinner) {
        float m = spinner->GetFVal();
        if (m == 0) m = kLeastMultiplier;
        if (m == key->multiplier) return;
        // A file may hold a multiplier of 0.
        Scale(key->value, double{m} / (key->multiplier == 0 ? kLeastMultiplier : key->multiplier));
        key->multiplier = m;
        Notify(codes.changed, ToParam(key));
      } else if (spinner && (spinner == linked_.inTangent || spinner == linked_.outTangent)) {
        (spinner == linked_.inTangent ? key->inTangent : key->outTangent) = spinner->GetFVal();
        Notify(codes.tangents, ToParam(key));
      } else {
        return;
      }
      Changed();
    });
  }

  // From the picker (lParam: the colour) or the linked swatch (lParam: the swatch).
  void ColorChanged(WParam wParam, LParam lParam) {
    if (selection_.size() != 1) return;
    const bool fromSwatch = linked_.swatch && lParam == ToParam(linked_.swatch);
    if (!fromSwatch && LowWord(wParam) != GetDlgCtrlID(window_)) return;
    const ColorRef color = fromSwatch ? linked_.swatch->GetColor() : static_cast<ColorRef>(lParam);
    Edit([&](auto& list) {
      auto* key = list.FindKeyID(selection_[0]);
      if (!key) return;
      SetFromSwatch(*key, color);
      if (!fromSwatch && linked_.swatch) linked_.swatch->SetColor(color);
      Notify(CodesOf(list).changed, ToParam(key));
      Changed();
    });
  }

  void TypeButtonPressed() {
    if (selection_.size() != 1 || !linked_.type) return;
    Edit([&](auto& list) {
      auto* key = list.FindKeyID(selection_[0]);
      if (!key) return;
      key->type = linked_.type->IsChecked() ? kSmoothKey : kLinearKey;
      Notify(CodesOf(list).type, ToParam(key));
      ShowLinked();
      Changed();
    });
  }

  // ---- The shared colour picker
  void ClosePicker() {
    Controls& live = Live();
    if (live.pickerTarget != window_) return;
    live.pickerTarget = kNoWindow;
    live.picker.reset();
  }

  template <class Key>
  void OpenPicker(const Key& key, bool openIfClosed) {
    Controls& live = Live();
    if (!openIfClosed && !(live.picker && live.picker->IsOpen())) return;
    const WindowHandle self = window_;
    ColorPicker::Target target{.title = "GradientControl: Key ID " + std::to_string(key.id),
                               .color = SwatchColor(key),
                               .changed =
                                   [self](ColorRef color, bool final) {
                                     if (!Live().pickerActive || Live().pickerTarget != self)
                                       return;
                                     SendMessage(self, host::msg::kColorChange,
                                                 MakeWParam(GetDlgCtrlID(self), final ? 1 : 0),
                                                 color);
                                   },
                               .closed =
                                   [] {
                                     Live().pickerTarget = kNoWindow;
                                     Live().picker.reset();
                                   }};
    live.pickerActive = false;
    live.pickerTarget = self;
    if (live.picker && live.picker->IsOpen()) {
      live.picker->Retarget(std::move(target));
    } else {
      live.picker = std::make_unique<ColorPicker>(self, std::move(target));
    }
    live.pickerActive = true;
  }

  void RetargetPicker() {
    if (selection_.size() != 1) return;
    WithEdited([&](const auto& list) {
      if (const auto* key = list.FindKeyID(selection_[0])) OpenPicker(*key, false);
    });
  }

  // ---- The mouse
  void BecomeActive() {
    Live().active = window_;
    for (GradientControl* other : Live().all) {
      if (other != this) other->ClearSelection();
    }
  }

  void LeftDown(Point at, WParam keys) {
    if ((keys & keys::kAlt) && !Shows(GCS_NODRAG)) return StartGradientDrag(at);
    if (!HasKeys()) return;
    const int height = FaceSize().height;
    const bool mayCreate = at.y >= 2 && at.y < height - kMarkerStrip;
    const bool shift = keys & keys::kShift, control = keys & keys::kControl;
    std::vector<std::pair<int, LParam>> created;
    int hit = Edit([&](auto& list) -> int {
      const auto duplicate = [&](int id, float position) -> int {
        const auto* source = list.FindKeyID(id);
        if (!source) return 0;
        const auto copy = *source;
        auto* key = list.CreateKey(position);
        if (!key || key->id == copy.id) return 0;
        const int newId = key->id;
        static_cast<GradientNode&>(*key) = copy;
        key->value = copy.value;
        key->position = position;
        key->id = newId;
        created.push_back({newId, 0});
        return newId;
      };
      const auto* under = KeyAt(list, at.x);
      if (shift && selection_.size() > 1) {
        int last = 0;
        for (const int id : std::vector(selection_)) {
          const auto* key = list.FindKeyID(id);
          last = key ? duplicate(id, key->position + kDuplicateOffset) : 0;
        }
        return last;
      }
      // A single key's copy lands beside the mouse, which may be a few pixels off the key.
      if (shift && under) return duplicate(under->id, PositionOf(at.x) + kDuplicateOffset);
      if (under) return under->id;
      if (!mayCreate) return 0;
      auto* key = list.CreateKey(PositionOf(at.x));
      if (!key) return 0;
      created.push_back({key->id, 0});
      return key->id;
    });
    if (!control && !shift) selection_.clear();
    if (hit) {
      if (std::ranges::find(selection_, hit) == selection_.end()) selection_.push_back(hit);
      dragging_ = true;
      lastX_ = at.x;
      SetCapture(window_);
    }
    if (!control) BecomeActive();
    Redraw();
    ShowLinked();
    RetargetPicker();
    const WindowHandle self = window_;
    for (const auto& [id, unused] : created) {
      if (!IsWindow(self)) return;
      Edit([&](auto& list) {
        if (auto* key = list.FindKeyID(id)) Notify(CodesOf(list).created, ToParam(key));
      });
    }
    if (!created.empty() && IsWindow(self)) Changed();
  }

  void MouseMove(Point at) {
    if (gradientDrag_) return GradientDragMove(at);
    if (!dragging_) return;
    const int width = FaceSize().width;
    const int x = std::clamp(at.x, 4, width - 4);
    float d = PositionOf(x) - PositionOf(lastX_);
    lastX_ = x;
    for (const GradientControl* c : Live().all) d = c->LimitStep(d);
    if (d == 0) return;
    for (const WindowHandle window : LiveWindows()) {
      if (GradientControl* c = Find(window)) c->MoveSelection(d);
    }
  }

  void LeftUp(Point at) {
    if (gradientDrag_) return EndGradientDrag(at);
    if (dragging_) {
      dragging_ = false;
      if (GetCapture() == window_) ReleaseCapture();
    }
    if (!HasKeys() && !Shows(GCS_DISPLAYONLY)) OpenGradientEditor(window_);
  }

  void LeftDoubleClick(WParam keys) {
    if (!HasKeys()) return;
    if (keys & keys::kControl) {
      Edit([&](auto& list) {
        const std::size_t n = list.keys.size();
        for (std::size_t i = 0; i < n; ++i) {
          list.keys[i].position = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        }
      });
      Changed();
      return;
    }
    if (selection_.size() != 1) return;
    WithEdited([&](const auto& list) {
      if (const auto* key = list.FindKeyID(selection_[0])) OpenPicker(*key, true);
    });
  }

  void RightDown(Point at) {
    if (!HasKeys() || selection_.size() >= 2) return;
    const int hit = WithEdited([&](const auto& list) {
      const auto* key = KeyAt(list, at.x);
      return key ? key->id : 0;
    });
    selection_.clear();
    if (hit) {
      selection_.push_back(hit);
      BecomeActive();
    }
    Redraw();
    ShowLinked();
  }

  void RightDoubleClick() {
    if (!HasKeys() || selection_.empty()) return;
    const std::vector<int> doomed = std::exchange(selection_, {});
    const WindowHandle self = window_;
    Edit([&](auto& list) {
      for (const int id : doomed) {
        if (list.DeleteKey(id) && IsWindow(self)) Notify(CodesOf(list).deleted, id);
      }
    });
    if (!IsWindow(self)) return;
    ShowLinked();
    Changed();
  }

  // ---- Dragging the whole gradient onto another control
  void StartGradientDrag(Point at) {
    if (!face_) Redraw();
    if (!face_) return;
    DeviceContext dc(FaceSize());
    DrawDib(dc, face_.get());
    dragImage_.emplace(dc.Snapshot(), at);
    gradientDrag_ = true;
    SetCapture(window_);
  }

  // The control under the mouse that would take the gradient.
  WindowHandle DropTargetAt(Point at) const {
    const WindowHandle under = WindowFromPoint(ClientToScreen(window_, at));
    if (under == window_ || !Find(under)) return kNoWindow;
    return SendMessage(under, GC_GETACCEPTDROPS) == 1 ? under : kNoWindow;
  }

  void GradientDragMove(Point at) {
    const WindowHandle target = DropTargetAt(at);
    if (target == dropTarget_) return;
    SendMessage(dropTarget_, GC_SETHIGHLIGHT, 0);
    dropTarget_ = target;
    SendMessage(dropTarget_, GC_SETHIGHLIGHT, 1);
  }

  void EndGradientDrag(Point at) {
    GradientDragMove(at);
    gradientDrag_ = false;
    dragImage_.reset();
    if (GetCapture() == window_) ReleaseCapture();
    const WindowHandle target = std::exchange(dropTarget_, kNoWindow);
    if (target == kNoWindow) return;
    SendMessage(target, GC_SETHIGHLIGHT, 0);
    const WindowHandle self = window_;
    switch (AskCopyOrSwap(target)) {
      case DropAnswer::Copy:
        SendMessage(target, GC_COPYFROM, static_cast<WParam>(self));
        SendCommand(target, GCN_GRADIENTREPLACED, ToParam(self));
        break;
      case DropAnswer::Swap:
        SendMessage(target, GC_SWAPWITH, static_cast<WParam>(self));
        SendCommand(target, GCN_GRADIENTSWAPPED, ToParam(self));
        if (Find(self)) Changed();
        break;
      case DropAnswer::Cancel:
        break;
    }
  }

  // ---- Whole lists
  void AfterReplace() {
    selection_.clear();
    ShowLinked();
    Changed();
  }

  void CopyFrom(const GradientControl& source) {
    bool copied = false;
    if (Shows(GCS_COLOR) == source.Shows(GCS_COLOR) && Shows(GCS_COLOR) &&
        colors_ != source.colors_) {
      *colors_ = *source.colors_;
      copied = true;
    }
    if (Shows(GCS_ALPHA) == source.Shows(GCS_ALPHA) && Shows(GCS_ALPHA) &&
        alphas_ != source.alphas_) {
      *alphas_ = *source.alphas_;
      copied = true;
    }
    if (copied) AfterReplace();
  }

  void SwapWith(GradientControl& other) {
    const auto myColors = colors_, theirColors = other.colors_;
    const auto myAlphas = alphas_, theirAlphas = other.alphas_;
    bool swapped = false;
    if (Shows(GCS_COLOR) && other.Shows(GCS_COLOR) && colors_ != other.colors_) {
      std::swap(colors_, other.colors_);
      std::swap(ownsColors_, other.ownsColors_);
      swapped = true;
    }
    if (Shows(GCS_ALPHA) && other.Shows(GCS_ALPHA) && alphas_ != other.alphas_) {
      std::swap(alphas_, other.alphas_);
      std::swap(ownsAlphas_, other.ownsAlphas_);
      swapped = true;
    }
    if (!swapped) return;
    // A control that borrowed a list of either goes on showing that control's gradient.
    const auto follow = [](auto& list, const auto& mine, const auto& theirs, const auto& myNew,
                           const auto& theirNew) {
      if (list == mine) {
        list = myNew;
      } else if (list == theirs) {
        list = theirNew;
      }
    };
    std::vector<GradientControl*> thirds;
    for (GradientControl* third : Live().all) {
      if (third == this || third == &other) continue;
      follow(third->colors_, myColors, theirColors, colors_, other.colors_);
      follow(third->alphas_, myAlphas, theirAlphas, alphas_, other.alphas_);
      thirds.push_back(third);
    }
    selection_.clear();
    other.selection_.clear();
    ShowLinked();
    other.ShowLinked();
    for (GradientControl* third : thirds) {
      if (Find(third->window_)) third->Redraw();
    }
    const WindowHandle self = window_;
    other.Changed();
    if (Find(self)) Changed();
  }

  void ShareLists(const GradientColorList* colors, const GradientAlphaList* alphas) {
    for (GradientControl* holder : Live().all) {
      if (colors && Shows(GCS_COLOR) && holder->colors_.get() == colors) {
        colors_ = holder->colors_;
        ownsColors_ = holder == this && ownsColors_;
      }
      if (alphas && Shows(GCS_ALPHA) && holder->alphas_.get() == alphas) {
        alphas_ = holder->alphas_;
        ownsAlphas_ = holder == this && ownsAlphas_;
      }
    }
    selection_.clear();
    ShowLinked();
    Redraw();
  }

  void LoadGradient(const AColorGradient& gradient) {
    if (Shows(GCS_COLOR) && (gradient.GetMode() & kGradientColor)) {
      *colors_ = gradient.GetColorList();
    }
    if (Shows(GCS_ALPHA) && (gradient.GetMode() & kGradientAlpha)) {
      *alphas_ = gradient.GetAlphaList();
    }
    AfterReplace();
  }

  void SetStyle(unsigned style) {
    style_ = Normalised(style);
    const auto follow = [](auto& list, bool shown) {
      list.enabled = shown;
      if (!shown) list.keys.clear();
    };
    follow(*colors_, Shows(GCS_COLOR));
    follow(*alphas_, Shows(GCS_ALPHA));
    if (!HasKeys()) ClosePicker();
    SetMinimumSize(window_, LeastSize());
    face_.reset();
    AfterReplace();
  }

  void SetStyleBit(unsigned bit, bool on) {
    style_ = on ? style_ | bit : style_ & ~bit;
    Redraw();
  }

  LResult LoadFile(const char* path) {
    if (!path) return 0;
    const std::optional<unsigned> contents =
        ReadGradientFile(path, {Lists().colors, Lists().alphas});
    if (!contents) return 0;
    Live().active = window_;
    AfterReplace();
    return *contents;
  }

  LResult SaveFile(const char* path) const {
    return path && WriteGradientFile(path, Lists().colors, Lists().alphas);
  }

  // ---- Messages about one key
  template <class List, class Edit>
  LResult EditKey(List& list, unsigned list_bit, int id, Edit edit) {
    if (!Shows(list_bit)) return 0;
    auto* key = list.FindKeyID(id);
    if (!key || !edit(list, *key)) return 0;
    if (selection_.size() == 1) ShowLinked();
    Changed();
    return 0;
  }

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

template <class List>
LResult GradientControl::KeyMessage(List& list, unsigned bit, unsigned message, WParam wParam,
                                    LParam lParam) {
  using Key = typename List::Key;
  constexpr bool kColor = std::is_same_v<List, GradientColorList>;
  const int id = static_cast<int>(wParam);
  const unsigned base = kColor ? 0 : 1;  // The alpha form of each pair follows the colour one.
  (void)base;
  switch (message) {
    case GC_SETCOLORKEY:
    case GC_SETALPHAKEY:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        if constexpr (kColor) {
          const auto* c = PointerOf<const Color>(lParam);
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
        std::erase(selection_, id);
        return l.DeleteKey(id);
      });
    case GC_SETCOLORKEYTAN:
    case GC_SETALPHAKEYTAN:
      return EditKey(list, bit, id, [&](List&, Key& key) {
        const auto* t = PointerOf<const float>(lParam);
        if (!t || !std::isfinite(t[0]) || !std::isfinite(t[1])) return false;
        key.inTangent = t[0];
        key.outTangent = t[1];
        return true;
      });
    case GC_GETCOLORKEYTAN:
    case GC_GETALPHAKEYTAN: {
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
      return key ? key->type : 0;
    }
    case GC_ADDCOLORKEY:
    case GC_ADDALPHAKEY: {
      if (!Shows(bit)) return 0;
      Key* key = list.CreateKey(FloatOf(static_cast<LParam>(wParam)));
      if (!key) return 0;
      const int newId = key->id;
      Changed();
      return ToParam(list.FindKeyID(newId));
    }
  }
  return 0;
}

LResult GradientControl::Handle(unsigned message, WParam wParam, LParam lParam) {
  const Point at = PointOf(lParam);
  switch (message) {
    case desktop::msg::kPaint:
      Paint();
      return 0;
    case desktop::msg::kSize:
      face_.reset();
      Redraw();
      return 0;
    case desktop::msg::kEnable:
      enabled_ = wParam != 0;
      selection_.clear();
      ShowLinked();
      Redraw();
      return 0;
    case desktop::msg::kDestroy:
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

std::vector<WindowHandle> LiveWindows() {
  std::vector<WindowHandle> windows;
  for (const GradientControl* control : Live().all) windows.push_back(control->Window());
  return windows;
}

GradientControl* Find(WindowHandle window) {
  if (window == kNoWindow) return nullptr;
  for (GradientControl* control : Live().all) {
    if (control->Window() == window) return control;
  }
  return nullptr;
}

// The control lives in its window's procedure, which outlasts a message that destroys the window.
LResult ClassProc(WindowHandle window, unsigned message, WParam, LParam) {
  if (message != desktop::msg::kCreate) return 0;
  SetWindowProc(window, [control = std::make_shared<GradientControl>(window)](
                            WindowHandle, unsigned m, WParam w, LParam l) {
    return control->Handle(m, w, l);
  });
  return 0;
}

}  // namespace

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

ShownLists GetShownLists(WindowHandle control) {
  const GradientControl* found = Find(control);
  return found ? found->Lists() : ShownLists{};
}

WindowHandle GetActiveGradientControl() { return Find(Live().active) ? Live().active : kNoWindow; }

}  // namespace norvik
