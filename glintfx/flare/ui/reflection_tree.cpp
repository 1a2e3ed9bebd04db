/*
 * Keeps a tree of reflection groups and their reflections in step with a flare, and edits both
 * through buttons, renaming and dragging. A tree item carries its set and index packed into one
 * number; SelectionChanged unpacks it into set_ and reflection_, which the commands work on. A
 * command that adds, copies or deletes changes the flare first, then rebuilds one group through
 * RefreshSet or the whole tree through Fill, and then has the preview redrawn. Both rebuilds move
 * the selection to a group or to nothing. page_ holds the dialog from kInitDialog to kDestroy;
 * outside that time the rebuilds do nothing.
 */
#include "glintfx/flare/ui/reflection_tree.h"

#include <bit>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/message_box.h"
#include "glintfx/flare/ui/button_pictures.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/flare/ui/properties_pages.h"
#include "host/sdk/controls.h"

namespace glintfx {
namespace {

namespace ids = properties_ids;
using desktop::TreeItem;
using desktop::WindowHandle;

constexpr int kScrollTimer = 1;
// The period of the timer that runs during a drag, so the tree scrolls at most two steps a second.
constexpr int kScrollMilliseconds = 500;
constexpr int kNameLimit = 30;

// The set goes above bit 15 and the index into the lower 16 bits: set 2, index 5 gives 2 * 65536 +
// 5 = 131077. The mask keeps a negative index from overwriting the set. With kNoReflection as its
// index, a value stands for the group itself.
desktop::LParam ItemValue(int set, int index) {
  return static_cast<desktop::LParam>(set) << 16 | (index & 0xFFFF);
}
int SetOf(desktop::LParam value) { return static_cast<int>(value >> 16); }
// Gives 0 to 65535 and never a negative number, so a group is told by comparing with
// kNoReflection, not by the sign.
int IndexOf(desktop::LParam value) { return static_cast<int>(value & 0xFFFF); }

// The values that the auto-reflection dialog starts with and keeps.
struct AutoSettings {
  int count = 20;
  AutoPosition position = AutoPosition::AlongSpread;
  float start = -1.0f, end = 1.6f;
  float seed = std::bit_cast<float>(0x3FAD57ED);
};

namespace autoIds {
// Some of these numbers are used on the page too, where 1561 is kSetSwitch. They do not clash,
// because they belong to another dialog.
constexpr int kSeedEdit = 1572, kSeedSpinner = 1571;
constexpr int kStartEdit = 1568, kStartSpinner = 1567;
constexpr int kEndEdit = 1570, kEndSpinner = 1569;
constexpr int kCountEdit = 1564, kCountSpinner = 1563;
// CheckRadioButton clears every button from the first id to the last, so these two stay neighbours
// with no other button between them.
constexpr int kFromSelected = 1561, kAsDefined = 1562;
}  // namespace autoIds

const desktop::DialogTemplate& AutoReflectionsDialog() {
  using namespace host::rows;
  static const desktop::DialogTemplate dialog{
      204,
      "Create Auto-Reflections",
      {Spinner("Count:", autoIds::kCountEdit, autoIds::kCountSpinner),
       Group("Position", {Radio("Position from selected Reflections", autoIds::kFromSelected),
                          Radio("Position as defined below", autoIds::kAsDefined),
                          Spinner("Start:", autoIds::kStartEdit, autoIds::kStartSpinner),
                          Spinner("End:", autoIds::kEndEdit, autoIds::kEndSpinner)}),
       Spinner("Seed:", autoIds::kSeedEdit, autoIds::kSeedSpinner),
       Line({Stretch(), Button("Create", desktop::kIdOk).Default(),
             Button("Cancel", desktop::kIdCancel)})}};
  return dialog;
}

// Runs the dialog; false when it was cancelled. A single reflection is only spread, so its
// position mode and seed are not asked for.
bool AskAutoSettings(WindowHandle parent, AutoSettings& settings, bool single) {
  // Filled at kInitDialog and read at OK. The lambdas refer to this frame, which works because
  // DialogBoxParam returns only after the dialog has ended.
  struct Controls {
    std::shared_ptr<ISpinnerControl> count, start, end, seed;
  } controls;
  const auto enableRange = [&](bool on) {
    controls.start->Enable(on);
    controls.end->Enable(on);
  };
  const auto proc = [&](WindowHandle dialog, unsigned message, desktop::WParam wParam,
                        desktop::LParam) -> desktop::LResult {
    using namespace autoIds;
    if (message == desktop::msg::kInitDialog) {
      constexpr float kLimit = 1e30f;
      controls.seed = SetupFloatSpinner(dialog, kSeedSpinner, kSeedEdit, 0, kLimit, settings.seed);
      controls.start =
          SetupFloatSpinner(dialog, kStartSpinner, kStartEdit, -kLimit, kLimit, settings.start);
      controls.end =
          SetupFloatSpinner(dialog, kEndSpinner, kEndEdit, -kLimit, kLimit, settings.end);
      controls.count = SetupIntSpinner(dialog, kCountSpinner, kCountEdit, 2, 65534, settings.count);
      // One reflection has no second source to lie between, so it starts on the defined range
      // whatever mode is stored.
      const bool fromSelected = !single && settings.position == AutoPosition::BetweenSources;
      desktop::CheckRadioButton(dialog, kFromSelected, kAsDefined,
                                fromSelected ? kFromSelected : kAsDefined);
      enableRange(!fromSelected);
      if (single) {
        desktop::EnableDlgItem(dialog, kFromSelected, false);
        desktop::EnableDlgItem(dialog, kAsDefined, false);
        controls.seed->Disable();
      }
      return 1;
    }
    if (message != desktop::msg::kCommand) return 0;
    switch (desktop::LowWord(wParam)) {
      case kFromSelected:
        desktop::CheckRadioButton(dialog, kFromSelected, kAsDefined, kFromSelected);
        enableRange(false);
        return 1;
      case kAsDefined:
        desktop::CheckRadioButton(dialog, kFromSelected, kAsDefined, kAsDefined);
        enableRange(true);
        return 1;
      case desktop::kIdOk:
        // The settings are written in this case alone, so a cancelled dialog leaves them as they
        // were.
        settings.seed = controls.seed->GetFVal();
        settings.start = controls.start->GetFVal();
        settings.end = controls.end->GetFVal();
        settings.count = controls.count->GetIVal();
        settings.position = desktop::IsDlgButtonChecked(dialog, kFromSelected)
                                ? AutoPosition::BetweenSources
                                : AutoPosition::AlongSpread;
        desktop::EndDialog(dialog, 1);
        return 1;
      case desktop::kIdCancel:
        desktop::EndDialog(dialog, 0);
        return 1;
      default:
        return 0;
    }
  };
  return desktop::DialogBoxParam(AutoReflectionsDialog(), parent, proc) == 1;
}

// RefreshSet finds a group as roots[set], so groups have to be added in rising order of their set.
TreeItem AddSetItem(const desktop::TreeView& tree, const LensFlareObject& flare, int set) {
  return tree.Insert(desktop::kNoItem, flare.GetReflectionSetName(set).value_or(""),
                     ItemValue(set, ReflectionGroupDlgProc::kNoReflection), kClosedGroupPicture,
                     kOpenGroupPicture);
}

}  // namespace

desktop::TreeView ReflectionGroupDlgProc::Tree() const {
  return desktop::TreeView(desktop::GetDlgItem(page_, ids::kTree));
}

// While there is no page, Fill does nothing; kInitDialog calls it again and then uses the flare
// stored here.
void ReflectionGroupDlgProc::SetObject(LensFlareObject* flare) {
  FlareDialog::SetObject(flare);
  Fill();
}

void ReflectionGroupDlgProc::Enable(bool on) const {
  if (page_ == desktop::kNoWindow) return;
  for (int id :
       {ids::kTree, ids::kNewGroup, ids::kNewReflection, ids::kCopyReflection,
        ids::kDeleteReflection, ids::kAutoReflections, ids::kSetSwitch, ids::kMarkInPreview}) {
    desktop::EnableDlgItem(page_, id, on);
  }
}

TreeItem ReflectionGroupDlgProc::AddReflectionItem(TreeItem root, int set, int index) const {
  const std::string name = Flare()->GetReflectionName(set, index).value_or("");
  return Tree().Insert(root, name, ItemValue(set, index), kReflectionPicture, kReflectionPicture);
}

// Rebuilds the whole tree, which also makes every item value fit the flare's present indices.
void ReflectionGroupDlgProc::Fill() {
  if (page_ == desktop::kNoWindow) return;
  const desktop::TreeView tree = Tree();
  tree.DeleteChildren(desktop::kNoItem);
  set_ = reflection_ = -1;
  const LensFlareObject* flare = Flare();
  if (flare) {
    for (int set = 0; set < flare->NumReflectionSets(); ++set) {
      const TreeItem root = AddSetItem(tree, *flare, set);
      for (int i = 0; i < flare->NumReflectionsInSet(set); ++i) AddReflectionItem(root, set, i);
    }
  }
  const std::vector<TreeItem> roots = tree.Children(desktop::kNoItem);
  if (!roots.empty()) {
    // Selecting comes back as TreeSelectionChanged and so reaches SelectionChanged. An empty tree
    // has nothing to select, so there it is called directly, to clear the map and the switch.
    tree.Select(roots.front());
  } else {
    SelectionChanged(desktop::kNoItem);
  }
}

// Rebuilds the items of one group and selects the group. All its reflections are made anew because
// their values hold indices, which an added or removed reflection can shift.
void ReflectionGroupDlgProc::RefreshSet(int set) {
  const LensFlareObject* flare = Flare();
  if (page_ == desktop::kNoWindow || !flare || set < 0) return;
  const desktop::TreeView tree = Tree();
  std::vector<TreeItem> roots = tree.Children(desktop::kNoItem);
  // A set made since the last fill has no root yet. With 2 roots and set 3 in a flare of 4 sets,
  // this adds roots 2 and 3, so that roots[3] exists.
  for (int s = std::ssize(roots); s <= set && s < flare->NumReflectionSets(); ++s) {
    roots.push_back(AddSetItem(tree, *flare, s));
  }
  if (set >= std::ssize(roots)) return;
  const TreeItem root = roots[set];
  tree.SetText(root, flare->GetReflectionSetName(set).value_or(""));
  tree.DeleteChildren(root);
  for (int i = 0; i < flare->NumReflectionsInSet(set); ++i) AddReflectionItem(root, set, i);
  tree.Select(root);
  // Select sends nothing when the root was selected already.
  SelectionChanged(root);
}

// Puts one reflection into the map beside the tree. A negative index leaves the map with no block
// and disabled, which DeleteSelection needs before it removes what is shown. The map is looked up
// at each call and can be null.
void ReflectionGroupDlgProc::ShowReflection(int set, int index) const {
  norvik::ParamMap* map = reflectionMap_();
  if (!map) return;
  IParamBlock* block = Flare() && index >= 0
                           ? Flare()->GetReflectionBlock(FlareBlock::Reflection, set, index)
                           : nullptr;
  map->setIPBlock(block);
  map->enable(block != nullptr);
}

// Runs from the tree's notifications and straight from Fill and RefreshSet, so it may run twice
// for one selection. It works everything out from the item, so the second run gives the same
// result.
void ReflectionGroupDlgProc::SelectionChanged(TreeItem item) {
  const LensFlareObject* flare = Flare();
  if (item == desktop::kNoItem || !flare) {
    set_ = reflection_ = -1;
  } else {
    const desktop::LParam value = Tree().Value(item);
    set_ = SetOf(value);
    // A group of set 2 gives set_ = 2 and reflection_ = -1, which the commands take as the whole
    // group. Both at -1 means that nothing is selected.
    reflection_ = IndexOf(value) == kNoReflection ? -1 : IndexOf(value);
  }
  const WindowHandle setSwitch = desktop::GetDlgItem(page_, ids::kSetSwitch);
  const WindowHandle reflectionSwitch = desktop::GetDlgItem(page_, ids::kReflectionSwitch);
  if (reflection_ < 0) {
    ShowReflection(-1, -1);
    desktop::SetDlgItemText(page_, ids::kSwitchLabel, "Group on");
    desktop::ShowWindow(reflectionSwitch, false);
    desktop::ShowWindow(setSwitch, true);
    // The group has one switch for many reflections: it shows on when any of them is on at the
    // current time, so some may still be off.
    const bool any =
        set_ >= 0 && flare && flare->AnySetReflectionOn(set_, GetCOREInterface()->GetTime());
    desktop::SetChecked(setSwitch, any);
    desktop::EnableWindow(setSwitch, set_ >= 0);
    return;
  }
  desktop::SetDlgItemText(page_, ids::kSwitchLabel, "Reflection on");
  desktop::ShowWindow(setSwitch, false);
  desktop::ShowWindow(reflectionSwitch, true);
  ShowReflection(set_, reflection_);
  if (markInPreview_) MarkInPreview();
}

// The preview takes one index over all sets, hence GlobalReflectionIndex; -1 stands for no mark.
// Clearing the check box comes through here as well, and sends that -1.
void ReflectionGroupDlgProc::MarkInPreview() const {
  FlareServices& services = Services();
  if (!services.IsPreviewOpen()) return;
  const LensFlareObject* flare = Flare();
  const bool marked = markInPreview_ && flare && reflection_ >= 0;
  services.MarkPreviewReflection(marked ? flare->GlobalReflectionIndex(set_, reflection_) : -1);
}

void ReflectionGroupDlgProc::Fail(const char* text) const {
  desktop::MessageBox(page_, text, "Error", desktop::BoxIcon::Error);
}

// Uses Flare() unchecked, as the other button methods do: Command has made sure that there is one.
void ReflectionGroupDlgProc::NewGroup() {
  const int set = Flare()->AddReflectionSet();
  if (set == -1) return Fail("Could not create Group !");
  RefreshSet(set);
  Services().RedrawPreview();
}

// RefreshSet selects the group and not the new reflection, so pressing the button again adds to
// the same group.
void ReflectionGroupDlgProc::NewReflection() {
  if (set_ < 0) return;
  if (!Flare()->AddReflection(set_)) return Fail("Could not create Reflection !");
  RefreshSet(set_);
  Services().RedrawPreview();
}

void ReflectionGroupDlgProc::CopySelection() {
  if (set_ < 0) return;
  LensFlareObject& flare = *Flare();
  if (reflection_ < 0) {
    const int copy = flare.CopyReflectionSet(set_);
    if (copy == -1) return Fail("Could not copy Group !");
    RefreshSet(copy);
  } else {
    const int set = set_;
    // The target set comes first and the source set second. Here they are the same, while Drop
    // passes two different ones.
    if (flare.CopyReflection(set, set, reflection_) == -1) {
      return Fail("Could not copy Reflection !");
    }
    RefreshSet(set);
  }
  Services().RedrawPreview();
}

void ReflectionGroupDlgProc::DeleteSelection() {
  if (set_ < 0) return;
  LensFlareObject& flare = *Flare();
  // Copied because RefreshSet, and messages that run during the question below, can change the
  // members.
  const int set = set_, reflection = reflection_;
  if (reflection >= 0) {
    // The map leaves the reflection before it goes.
    ShowReflection(-1, -1);
    flare.RemoveReflection(set, reflection);
    RefreshSet(set);
  } else {
    if (desktop::MessageBox(page_, "Do you really want to delete the whole Group ?", "Request",
                            desktop::BoxIcon::Warning,
                            desktop::BoxButtons::YesNo) != desktop::BoxAnswer::Yes) {
      return;
    }
    // The flare may have gone while the question was open.
    if (!Flare()) return;
    ShowReflection(-1, -1);
    flare.RemoveReflectionSet(set);
    // The items hold set indices, and removing a set can shift those behind it, so refreshing one
    // group would not be enough.
    Fill();
  }
  Services().RedrawPreview();
}

// Works in two ways. A selected reflection is copied along the range by SpreadReflectionCopies; a
// selected group goes to CreateAutoReflections, with its first two reflections as the sources.
void ReflectionGroupDlgProc::CreateAutoReflectionsCommand(WindowHandle parent) {
  // Kept between calls, so the values last confirmed are offered the next time, for any flare.
  static AutoSettings settings;
  LensFlareObject* flare = Flare();
  if (!flare || set_ < 0) {
    desktop::MessageBox(parent, "You have to select a Reflection or Group", "Information",
                        desktop::BoxIcon::Warning);
    return;
  }
  const int set = set_, reflection = reflection_;
  const bool single = reflection >= 0;
  // Reflections 0 and 1 are passed as sources below, so both have to exist.
  if (!single && flare->NumReflectionsInSet(set) < 2) {
    desktop::MessageBox(parent, "You have to move two Reflections to the Group", "Information",
                        desktop::BoxIcon::Warning);
    return;
  }
  if (!AskAutoSettings(parent, settings, single)) return;
  // The dialog may have outlived the flare.
  flare = Flare();
  if (!flare) return;
  const ReflectionSpread spread{settings.count, settings.start, settings.end};
  const int result =
      single ? flare->SpreadReflectionCopies(set, reflection, spread)
             : flare->CreateAutoReflections(set, 0, 1, spread, settings.seed, settings.position);
  if (result == -1) return Fail("Could not create Group !");
  // The result is a set index. When it is a new set, RefreshSet adds the missing root before it
  // fills it.
  RefreshSet(result);
  Services().RedrawPreview();
}

// The item's text changes only after the flare has taken the name, so tree and flare agree. A note
// without text, or a refused name, leaves both as they were.
void ReflectionGroupDlgProc::EndRename(const desktop::Notification& note) {
  LensFlareObject* flare = Flare();
  if (!note.text || !flare) return;
  const desktop::LParam value = Tree().Value(note.item);
  const int set = SetOf(value), index = IndexOf(value);
  const bool renamed = index == kNoReflection ? flare->SetReflectionSetName(set, *note.text)
                                              : flare->SetReflectionName(set, index, *note.text);
  if (renamed) Tree().SetText(note.item, *note.text);
}

// Mouse positions arrive relative to the page, which holds the capture, while HitTest needs them
// relative to the tree, so they are converted by way of the screen.
TreeItem ReflectionGroupDlgProc::ItemAt(desktop::Point pageAt) const {
  const desktop::TreeView tree = Tree();
  return tree.HitTest(
      desktop::ScreenToClient(tree.Window(), desktop::ClientToScreen(page_, pageAt)));
}

// Starts dragging a reflection; groups cannot be dragged. drag_ keeps its own set and index
// because scrolling during the drag selects other items and so changes set_ and reflection_.
void ReflectionGroupDlgProc::BeginDrag(TreeItem item) {
  const desktop::LParam value = Tree().Value(item);
  if (IndexOf(value) == kNoReflection) return;
  drag_.emplace(SetOf(value), IndexOf(value));
  drag_->image.emplace(Tree().CreateDragImage(item), desktop::Point{});
  // With the capture on the page, mouse moves and the release reach DlgProc even when the pointer
  // is over the tree or outside the window.
  desktop::SetCapture(page_);
  desktop::SetTimer(page_, kScrollTimer, kScrollMilliseconds);
}

void ReflectionGroupDlgProc::DragOver(desktop::Point at) const {
  Tree().SetDropHighlight(ItemAt(at));
}

// Called at each timer tick. Scrolling is done by selecting an item at the edge, which the tree
// then brings into view; an item highlighted in the middle does nothing.
void ReflectionGroupDlgProc::ScrollWhileDragging() const {
  const desktop::TreeView tree = Tree();
  const TreeItem over = tree.DropHighlight();
  if (over == desktop::kNoItem) return;
  if (over == tree.FirstVisible()) {
    // The highlight moves up along with the selection, so a pointer at rest on the top row goes on
    // scrolling with the next ticks.
    if (const TreeItem above = tree.Above(over); above != desktop::kNoItem) {
      tree.Select(above);
      tree.SetDropHighlight(above);
    }
  } else if (over == tree.Below(tree.LastVisible())) {
    // The highlighted item lies just below the last visible one, so selecting it moves the list
    // down.
    tree.Select(over);
  }
}

// Ends the drag before anything else, so that timer, image and capture are gone when the error box
// opens. The reflection is copied to the target group and stays in its own.
void ReflectionGroupDlgProc::Drop(desktop::Point at) {
  const Drag dragged{drag_->set, drag_->index, std::nullopt};
  desktop::KillTimer(page_, kScrollTimer);
  drag_.reset();
  desktop::ReleaseCapture();
  const desktop::TreeView tree = Tree();
  tree.SetDropHighlight(desktop::kNoItem);

  LensFlareObject* flare = Flare();
  const TreeItem target = ItemAt(at);
  if (!flare || target == desktop::kNoItem) return;
  // A drop on a reflection counts for its group: an item value of 196613, which is set 3 and index
  // 5, gives set 3.
  const int targetSet = SetOf(tree.Value(target));
  // Within one group there is nothing to do; the copy button makes copies there.
  if (targetSet == dragged.set) return;
  if (flare->CopyReflection(targetSet, dragged.set, dragged.index) == -1) {
    return Fail("Could not copy Reflection !");
  }
  RefreshSet(targetSet);
  Services().RedrawPreview();
}

// Without a flare no command runs, so the methods called from here may use Flare() directly, until
// they open a dialog.
void ReflectionGroupDlgProc::Command(int id) {
  if (!Flare()) return;
  switch (id) {
    case ids::kNewGroup:
      return NewGroup();
    case ids::kNewReflection:
      return NewReflection();
    case ids::kCopyReflection:
      return CopySelection();
    case ids::kDeleteReflection:
      return DeleteSelection();
    case ids::kAutoReflections:
      return CreateAutoReflectionsCommand(page_);
    case ids::kSetSwitch:
      // This switch is shown only for a group; a single reflection has kReflectionSwitch in its
      // place.
      if (set_ >= 0 && reflection_ < 0) {
        const TimeValue t = GetCOREInterface()->GetTime();
        Flare()->SetSetReflectionsOn(set_, desktop::IsDlgButtonChecked(page_, id), t);
        if (norvik::ParamMap* map = reflectionMap_())
          map->map(Index(ReflectionParam::ReflectionOn));
        Services().RedrawPreview();
      }
      return;
    case ids::kMarkInPreview:
      markInPreview_ = desktop::IsDlgButtonChecked(page_, id);
      return MarkInPreview();
  }
}

int ReflectionGroupDlgProc::DlgProc(TimeValue, norvik::ParamMap*, WindowHandle dialog,
                                    unsigned message, desktop::WParam wParam,
                                    desktop::LParam lParam) {
  using namespace desktop::msg;
  switch (message) {
    case kInitDialog: {
      // Set before anything else here, because Tree() and Fill work through page_.
      page_ = dialog;
      Tree().SetImageList(TreePictures());
      const desktop::ImageList pictures = GroupButtonPictures();
      const int buttons[] = {ids::kNewGroup, ids::kNewReflection, ids::kCopyReflection,
                             ids::kDeleteReflection};
      // The pictures lie in the order of the buttons array, and each serves all four button
      // states. The button's own text becomes its tooltip.
      for (int i = 0; i < 4; ++i) {
        if (const auto button = GetICustButton(desktop::GetDlgItem(dialog, buttons[i]))) {
          button->SetImage(pictures, i, i, i, i);
          button->SetTooltip(desktop::GetWindowText(button->GetHwnd()));
        }
      }
      // Read before Fill, whose selection runs SelectionChanged, which looks at this flag.
      markInPreview_ = desktop::IsDlgButtonChecked(dialog, ids::kMarkInPreview);
      Fill();
      return norvik::kHandled;
    }
    case kDestroy:
      // A drag can still be running when the page goes, and its capture must not outlast the
      // window.
      if (drag_) desktop::ReleaseCapture();
      drag_.reset();
      // From here on Fill, RefreshSet and Enable return at once, until another kInitDialog.
      page_ = desktop::kNoWindow;
      return norvik::kIgnored;
    case kCommand:
      if (desktop::HighWord(wParam) != desktop::kClicked) return norvik::kIgnored;
      Command(desktop::LowWord(wParam));
      return norvik::kHandled;
    case kNotify: {
      const auto& note = *desktop::PointerOf<const desktop::Notification>(lParam);
      if (note.id != ids::kTree) return norvik::kIgnored;
      switch (note.code) {
        case desktop::NotifyCode::TreeSelectionChanged:
          SelectionChanged(note.item);
          break;
        case desktop::NotifyCode::TreeBeginEdit:
          // Set again at the start of each edit, so a name is held to kNameLimit as it is typed.
          Tree().SetEditLimit(kNameLimit);
          break;
        case desktop::NotifyCode::TreeEndEdit:
          EndRename(note);
          break;
        case desktop::NotifyCode::TreeBeginDrag:
          if (Flare()) BeginDrag(note.item);
          break;
        default:
          return norvik::kIgnored;
      }
      return norvik::kHandled;
    }
    case kMouseMove:
      if (!drag_) return norvik::kIgnored;
      DragOver(desktop::PointOf(lParam));
      return norvik::kHandled;
    case kTimer:
      // wParam holds the timer's id; ticks of other timers, or one that arrives after the drop,
      // are left alone.
      if (!drag_ || wParam != kScrollTimer) return norvik::kIgnored;
      ScrollWhileDragging();
      return norvik::kHandled;
    case kLeftUp:
      if (!drag_) return norvik::kIgnored;
      Drop(desktop::PointOf(lParam));
      return norvik::kHandled;
    default:
      return norvik::kIgnored;
  }
}

}  // namespace glintfx
