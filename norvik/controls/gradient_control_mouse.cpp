// Editing by mouse: selecting, creating, moving, copying and deleting keys, the colour picker that
// a double click opens, and dragging the whole gradient onto another control.
#include "norvik/controls/gradient_control_impl.h"

#include <string>

#include "desktop/screen.h"
#include "norvik/controls/gradient_editor.h"

namespace norvik::gradient_control {
namespace {

// A key under the mouse lies within this many pixels of it.
constexpr int kHitPixels = 3;
// Where Shift puts a copy of a key.
constexpr float kDuplicateOffset = 0.0001f;

}  // namespace

void GradientControl::ClearSelection() {
  if (selection_.empty()) return;
  selection_.clear();
  Redraw();
}

// Each key's range holds 0, so a clamp can only shorten the step, and the tightest key wins. With
// keys at 0.2 and 0.9, a step of 0.3 passes the first range, -0.2 to 0.8, and is cut to 0.1 by the
// second.
float GradientControl::LimitStep(float d) const {
  return WithEdited([&](const auto& list) {
    for (const int id : selection_) {
      if (const auto* key = list.FindKeyID(id)) {
        d = std::clamp(d, -key->position, 1 - key->position);
      }
    }
    return d;
  });
}

void GradientControl::MoveSelection(float d) {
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

// Looks at x alone, so a key is hit at any height. Where markers overlap, the first in the list
// wins. The pointer leads into the list and is good only until its keys change.
template <class List>
const typename List::Key* GradientControl::KeyAt(const List& list, int x) const {
  for (const auto& key : list.keys) {
    if (std::abs(PixelOf(key.position) - x) <= kHitPixels) return &key;
  }
  return nullptr;
}

void GradientControl::ClosePicker() {
  Controls& live = Live();
  if (live.pickerTarget != window_) return;
  live.pickerTarget = kNoWindow;
  live.picker.reset();
}

// With openIfClosed false, an open picker is turned to the key, but none is opened. The changed
// callback holds the window handle rather than this, so it does not depend on the control object
// still being there.
template <class Key>
void GradientControl::OpenPicker(const Key& key, bool openIfClosed) {
  Controls& live = Live();
  if (!openIfClosed && !(live.picker && live.picker->IsOpen())) return;
  const WindowHandle self = window_;
  ColorPicker::Target target{.title = "GradientControl: Key ID " + std::to_string(key.id),
                             .color = SwatchColor(key),
                             .changed =
                                 [self](ColorRef color, bool final) {
                                   if (!Live().pickerActive || Live().pickerTarget != self) return;
                                   SendMessage(self, host::msg::kColorChange,
                                               MakeWParam(GetDlgCtrlID(self), final ? 1 : 0),
                                               color);
                                 },
                             .closed =
                                 [] {
                                   Live().pickerTarget = kNoWindow;
                                   Live().picker.reset();
                                 }};
  // Lowered while the picker is set up, so that a colour it reports meanwhile is dropped by the
  // changed callback instead of being written into the key.
  live.pickerActive = false;
  live.pickerTarget = self;
  if (live.picker && live.picker->IsOpen()) {
    live.picker->Retarget(std::move(target));
  } else {
    live.picker = std::make_unique<ColorPicker>(self, std::move(target));
  }
  live.pickerActive = true;
}

void GradientControl::RetargetPicker() {
  if (selection_.size() != 1) return;
  WithEdited([&](const auto& list) {
    if (const auto* key = list.FindKeyID(selection_[0])) OpenPicker(*key, false);
  });
}

void GradientControl::BecomeActive() {
  Live().active = window_;
  for (GradientControl* other : Live().all) {
    if (other != this) other->ClearSelection();
  }
}

void GradientControl::LeftDown(Point at, WParam keys) {
  if ((keys & keys::kAlt) && !Shows(GCS_NODRAG)) return StartGradientDrag(at);
  if (!HasKeys()) return;
  const int height = FaceSize().height;
  // A new key needs a click between the top edge and the marker strip: with a height of 30, y from
  // 2 to 23. An existing key can be hit outside these rows.
  const bool mayCreate = at.y >= 2 && at.y < height - kMarkerStrip;
  const bool shift = keys & keys::kShift, control = keys & keys::kControl;
  // Creation is announced at the end, once selection, capture and linked fields are settled, since
  // the parent may react by destroying the control.
  std::vector<std::pair<int, LParam>> created;
  int hit = Edit([&](auto& list) -> int {
    const auto duplicate = [&](int id, float position) -> int {
      const auto* source = list.FindKeyID(id);
      if (!source) return 0;
      // Copied by value, since CreateKey adds to the list that source points into and could leave
      // it dangling.
      const auto copy = *source;
      auto* key = list.CreateKey(position);
      if (!key || key->id == copy.id) return 0;
      const int newId = key->id;
      // Brings over the source's position and id along with the other common fields, so those two
      // are put back below.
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
    // An id held twice would make MoveSelection move that key twice for each step.
    if (std::ranges::find(selection_, hit) == selection_.end()) selection_.push_back(hit);
    dragging_ = true;
    lastX_ = at.x;
    SetCapture(window_);
  }
  // Control leaves the other controls' selections in place, so that MouseMove can drag keys in
  // several controls together.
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

void GradientControl::MouseMove(Point at) {
  if (gradientDrag_) return GradientDragMove(at);
  if (!dragging_) return;
  const int width = FaceSize().width;
  // At a width of 100, x runs from 4 to 96; a mouse beyond that adds no further step.
  const int x = std::clamp(at.x, 4, width - 4);
  float d = PositionOf(x) - PositionOf(lastX_);
  lastX_ = x;
  // The step is settled over all controls before a key moves, so a key at the end of its range
  // holds back the others too and the distances between them stay.
  for (const GradientControl* c : Live().all) d = c->LimitStep(d);
  if (d == 0) return;
  for (const WindowHandle window : LiveWindows()) {
    if (GradientControl* c = Find(window)) c->MoveSelection(d);
  }
}

void GradientControl::LeftUp(Point at) {
  if (gradientDrag_) return EndGradientDrag(at);
  if (dragging_) {
    dragging_ = false;
    if (GetCapture() == window_) ReleaseCapture();
  }
  // A gradient drag has returned above, so dropping a gradient does not open the editor as a plain
  // click does.
  if (!HasKeys() && !Shows(GCS_DISPLAYONLY)) OpenGradientEditor(window_);
}

void GradientControl::LeftDoubleClick(WParam keys) {
  if (!HasKeys()) return;
  if (keys & keys::kControl) {
    Edit([&](auto& list) {
      const std::size_t n = list.keys.size();
      for (std::size_t i = 0; i < n; ++i) {
        // Spreads the keys evenly in list order: five land at 0, 0.25, 0.5, 0.75 and 1. A lone key
        // goes to the middle, where the formula would divide 0 by 0.
        list.keys[i].position = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
      }
    });
    Changed();
    return;
  }
  // The first click of the pair has already gone through LeftDown, which selects or creates the
  // key.
  if (selection_.size() != 1) return;
  WithEdited([&](const auto& list) {
    if (const auto* key = list.FindKeyID(selection_[0])) OpenPicker(*key, true);
  });
}

void GradientControl::RightDown(Point at) {
  // Two or more selected keys are kept, so that a right double click can delete them together.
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

void GradientControl::RightDoubleClick() {
  if (!HasKeys() || selection_.empty()) return;
  // Emptied first, so that nothing run by the notices finds the ids of deleted keys in the
  // selection.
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

void GradientControl::StartGradientDrag(Point at) {
  if (!face_) Redraw();
  if (!face_) return;
  DeviceContext dc(FaceSize());
  DrawDib(dc, face_.get());
  dragImage_.emplace(dc.Snapshot(), at);
  gradientDrag_ = true;
  SetCapture(window_);
}

WindowHandle GradientControl::DropTargetAt(Point at) const {
  // The mouse is captured during the drag, so the point is in this window's coordinates even when
  // it lies over another window.
  const WindowHandle under = WindowFromPoint(ClientToScreen(window_, at));
  if (under == window_ || !Find(under)) return kNoWindow;
  return SendMessage(under, GC_GETACCEPTDROPS) == 1 ? under : kNoWindow;
}

void GradientControl::GradientDragMove(Point at) {
  const WindowHandle target = DropTargetAt(at);
  if (target == dropTarget_) return;
  SendMessage(dropTarget_, GC_SETHIGHLIGHT, 0);
  dropTarget_ = target;
  SendMessage(dropTarget_, GC_SETHIGHLIGHT, 1);
}

void GradientControl::EndGradientDrag(Point at) {
  GradientDragMove(at);
  // The drag is undone before the question is asked, so a mouse message that arrives meanwhile is
  // not taken as part of it.
  gradientDrag_ = false;
  dragImage_.reset();
  if (GetCapture() == window_) ReleaseCapture();
  const WindowHandle target = std::exchange(dropTarget_, kNoWindow);
  if (target == kNoWindow) return;
  SendMessage(target, GC_SETHIGHLIGHT, 0);
  const WindowHandle self = window_;
  // The target does the work, and the command about it is sent in the target's name. A swap
  // changes this control's gradient too, so Changed follows if the control still exists.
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

}  // namespace norvik::gradient_control
