/*
 * Runs the gradient editor's dialog, its file dialogs and the copy-or-swap question. Dialog
 * messages reach EditorProc, which finds the Editor object by window handle and lets it handle
 * them. Retarget points a dialog at a control by handing that control's lists to the preview and
 * the two key bars, while spinner, swatch and smooth-button changes go to the active gradient
 * control. Two tables hold the shared state: Open() tells which dialog serves which control,
 * EditorObjects() which object stands behind a dialog. Both are cleaned up on the destroy message,
 * and the opening functions rely on that.
 */
#include "norvik/controls/gradient_editor.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "common/little_endian.h"
#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/drawing.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "desktop/registry.h"
#include "host/sdk/controls.h"
#include "norvik/controls/custom_button.h"
#include "norvik/controls/gradient_control.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/gradient/gradient_file.h"

namespace norvik {
namespace {

using namespace desktop;
using host::ICustButton, host::IColorSwatch, host::ISpinnerControl;

constexpr unsigned kPreviewStyle = GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY | GCS_CHECKER;
constexpr Size kSmoothPictureSize{24, 14}, kFilePictureSize{18, 16};
constexpr Size kFilePreviewSize{150, 24};
constexpr ColorRef kCurveInk = Rgb(40, 40, 40), kCurveHighlight = Rgb(200, 40, 40);
constexpr ColorRef kFolderInk = Rgb(214, 170, 60), kDiskInk = Rgb(60, 90, 160);

// ---- The buttons' pictures

Picture Curve(ColorRef ink) {
  return Picture(kSmoothPictureSize.width, kSmoothPictureSize.height)
      .Polyline({{2, 12}, {7, 11}, {11, 7}, {15, 3}, {21, 2}}, ink, 1.5f);
}

// Built at first use and kept. Init names the pictures by index, 0 plain, 1 highlighted and 2
// greyed, so the order here and there must agree.
const ImageList& SmoothPictures() {
  static const ImageList pictures = {Curve(kCurveInk), Curve(kCurveHighlight),
                                     Curve(kCurveInk).Greyed()};
  return pictures;
}

Picture OpenFolder() {
  // The paler back goes first, the front flap covers its lower part, and the outline comes last so
  // that neither fill hides it.
  return Picture(kFilePictureSize.width, kFilePictureSize.height)
      .FillPolygon({{1, 4}, {6, 4}, {8, 6}, {15, 6}, {15, 14}, {1, 14}}, {kFolderInk, 0.7f})
      .FillPolygon({{3, 8}, {17, 8}, {15, 14}, {1, 14}}, kFolderInk)
      .Polyline({{1, 14}, {1, 4}, {6, 4}, {8, 6}, {15, 6}, {15, 8}}, colors::kDarkShadow);
}

// A floppy disk: a shutter at the top and a label below it.
Picture Disk() {
  return Picture(kFilePictureSize.width, kFilePictureSize.height)
      .FillPolygon({{2, 1}, {14, 1}, {16, 3}, {16, 15}, {2, 15}}, kDiskInk)
      .FillRect({5, 1}, {12, 6}, colors::kButtonShadow)
      .FillRect({9, 2}, {11, 5}, kDiskInk)
      .FillRect({4, 9}, {14, 15}, colors::kWhite);
}

// Open, open disabled, save, save disabled.
const ImageList& FilePictures() {
  static const ImageList pictures = {OpenFolder(), OpenFolder().Greyed(), Disk(), Disk().Greyed()};
  return pictures;
}
// Indices into FilePictures: 0 and 1 are the folder and its greyed form, 2 and 3 the disk's.
// Reordering that list means changing these too.
constexpr WParam kLoadPictures = CustButtonImages(0, 0, 1, 1);
constexpr WParam kSavePictures = CustButtonImages(2, 2, 3, 3);

Row FileButton(const char* tip, int id) { return CustomButton(tip, id); }

// ---- The registry

RegistryKey Settings() { return RegistryKey(kGradientRegistryKey); }

// Only the first character counts: "1" and "10" both give an editor per control, while "0", an
// empty or a missing value means the shared one.
bool EditorsPerControl() {
  const auto value = Settings().ReadString(kEditorPerControlValue);
  return value && !value->empty() && (*value)[0] == '1';
}

// A rectangle that was written whole and can still be seen.
std::optional<Rect> RememberedPlace() {
  const auto bytes = Settings().ReadBinary(kEditorPlaceValue);
  // The value must be exactly 16 bytes, four sides of 4 bytes. Whatever is refused here or below
  // leaves the dialog where it was created.
  if (!bytes || bytes->size() != 4 * sizeof(std::int32_t)) return {};
  std::array<std::int32_t, 4> sides;
  // Read in the order RememberPlace writes: left, top, right, bottom. The cast back to signed
  // restores negative sides: -8 is stored as 0xFFFFFFF8 and comes out as -8 again.
  for (std::size_t i = 0; i < 4; ++i)
    sides[i] = static_cast<std::int32_t>(common::WordAt(*bytes, 4 * i));
  const Rect place{sides[0], sides[1], sides[2], sides[3]};
  if (place.Width() <= 0 || place.Height() <= 0 || !IsOnScreen(place)) return {};
  return place;
}

void RememberPlace(const Rect& place) {
  std::vector<std::uint8_t> bytes;
  for (const int side : {place.left, place.top, place.right, place.bottom}) {
    common::AppendWord(bytes, static_cast<std::uint32_t>(side));
  }
  (void)Settings().WriteBinary(kEditorPlaceValue, bytes);
}

std::string SettingPath() { return Settings().ReadString(kSettingPathValue).value_or(""); }
void RememberFolder(const std::string& path) {
  (void)Settings().WriteString(kSettingPathValue, FolderOf(path));
}

// ---- The editor

struct Editors {
  WindowHandle shared = kNoWindow;
  // A control's own editor, when each has one.
  std::map<WindowHandle, WindowHandle> own;
};
// Kept in a function, so it is built at first use. Destroyed takes a dialog out again; the
// IsWindow tests in OpenGradientEditor guard against a handle that has outlived its window.
Editors& Open() {
  static Editors editors;
  return editors;
}

// One object per dialog, made by EditorProc on the init message and dropped after the destroy
// message. It owns the spinners, swatch and button that the key bars see through plain pointers.
class Editor {
 public:
  explicit Editor(WindowHandle dialog) : dialog_(dialog) {}

  LResult Handle(unsigned message, WParam wParam, LParam lParam);

  WindowHandle Edited() const { return edited_; }
  void Retarget(WindowHandle control);

 private:
  WindowHandle Item(int id) const { return GetDlgItem(dialog_, id); }

  // The order matters: the spinners and the swatch must exist before Link can hand them out, and
  // Retarget fills the bars from the control before they are linked.
  void Init(WindowHandle control) {
    using namespace editor;
    position_ = host::SetupFloatSpinner(dialog_, kPositionSpinner, kPositionEdit, 0, 1, 0, 0.1f);
    multiplier_ =
        host::SetupFloatSpinner(dialog_, kMultiplierSpinner, kMultiplierEdit, 0, 1e30f, 1, 0.1f);
    inTangent_ =
        host::SetupFloatSpinner(dialog_, kInTangentSpinner, kInTangentEdit, -1e30f, 1e30f, 0);
    outTangent_ =
        host::SetupFloatSpinner(dialog_, kOutTangentSpinner, kOutTangentEdit, -1e30f, 1e30f, 0);
    swatch_ = host::GetIColorSwatch(Item(kSwatch), colors::kBlack, "Color");
    smooth_ = host::GetICustButton(Item(kSmooth));
    if (smooth_) {
      smooth_->SetType(host::ButtonType::Check);
      smooth_->SetImage(SmoothPictures(), 0, 1, 2, 2);
    }
    // The buttons get the address of a static list, which is still valid after this function
    // returns.
    for (const int id : {kLoadAll, kLoadColors, kLoadAlphas}) {
      SendMessage(Item(id), CUSTBTN_SETIMAGES, kLoadPictures, ToParam(&FilePictures()));
    }
    for (const int id : {kSaveAll, kSaveColors, kSaveAlphas}) {
      SendMessage(Item(id), CUSTBTN_SETIMAGES, kSavePictures, ToParam(&FilePictures()));
    }
    Retarget(control);
    for (const int id : {kColors, kAlphas}) Link(Item(id), true);
    // Only the shared editor goes back to the remembered place; a control's own editor stays where
    // it was created. The test works because OpenGradientEditor records the handle before Init
    // runs.
    if (Open().shared == dialog_) {
      if (const auto place = RememberedPlace()) MoveWindow(dialog_, *place);
    }
  }

  // Hands over plain pointers that do not keep the objects alive. The bars must therefore be
  // unlinked, with 0 sent for each pointer, before this Editor lets go of them; Destroyed does so.
  void Link(WindowHandle control, bool on) const {
    const auto pointer = [on](const auto& link) { return on ? ToParam(link.get()) : 0; };
    SendMessage(control, GC_LINKPOSITION, pointer(position_));
    SendMessage(control, GC_LINKMULTIPLIER, pointer(multiplier_));
    SendMessage(control, GC_LINKTANGENTS, pointer(inTangent_), pointer(outTangent_));
    SendMessage(control, GC_LINKSWATCH, pointer(swatch_));
    SendMessage(control, GC_LINKTYPEBUTTON, pointer(smooth_));
  }

  // Switches a bar together with its load and save buttons. The check box is left out, since the
  // user needs it to switch the list on again.
  void EnableList(bool color, bool on) const {
    using namespace editor;
    for (const int id : color ? std::array{kColors, kLoadColors, kSaveColors}
                              : std::array{kAlphas, kLoadAlphas, kSaveAlphas}) {
      EnableDlgItem(dialog_, id, on);
    }
  }

  // The spinners, the swatch and the smooth button speak to the control whose key is selected.
  void PassOn(unsigned message, LParam link) const {
    const WindowHandle active = GetActiveGradientControl();
    if (active == kNoWindow) return;
    SendMessage(active, message, 0, link);
  }

  // A message may carry the id of the spinner or of its edit field, and both lead to the same
  // spinner. For other ids the result is null and Handle passes nothing on.
  ISpinnerControl* SpinnerOf(int id) const {
    using namespace editor;
    if (id == kPositionSpinner || id == kPositionEdit) return position_.get();
    if (id == kMultiplierSpinner || id == kMultiplierEdit) return multiplier_.get();
    if (id == kInTangentSpinner || id == kInTangentEdit) return inTangent_.get();
    if (id == kOutTangentSpinner || id == kOutTangentEdit) return outTangent_.get();
    return nullptr;
  }

  void Command(int id, int code);
  void Destroyed();

  const WindowHandle dialog_;
  // The control whose gradient is shown, by which FindGradientEditor finds the dialog. It is
  // kNoWindow until Retarget accepts a control and again once the dialog is destroyed.
  WindowHandle edited_ = kNoWindow;
  std::shared_ptr<ISpinnerControl> position_, multiplier_, inTangent_, outTangent_;
  std::shared_ptr<IColorSwatch> swatch_;
  std::shared_ptr<ICustButton> smooth_;
};

std::map<WindowHandle, std::shared_ptr<Editor>>& EditorObjects() {
  static std::map<WindowHandle, std::shared_ptr<Editor>> editors;
  return editors;
}

// Null for a handle without an editor, kNoWindow included, so callers can pass a search result
// straight in. The pointer holds until the dialog is destroyed.
Editor* EditorOf(WindowHandle dialog) {
  const auto found = EditorObjects().find(dialog);
  return found == EditorObjects().end() ? nullptr : found->second.get();
}

void Editor::Retarget(WindowHandle control) {
  using namespace editor;
  const ShownLists lists = GetShownLists(control);
  // Anything but a gradient control is refused, and the dialog keeps the target it had.
  if (!IsGradientControl(control)) return;
  edited_ = control;
  // The backup is a copy taken at this moment, and Reset returns to it. Calling Retarget again for
  // the same control therefore moves the point that Reset goes back to.
  SendMessage(Item(kBackup), GC_COPYFROM, static_cast<WParam>(control));
  // The preview and the bars get the lists themselves by pointer, not a copy as the backup does.
  // Each bar gets 0 for the list it does not edit.
  SendMessage(Item(kPreview), GC_SHARELISTS, ToParam(lists.colors), ToParam(lists.alphas));
  SendMessage(Item(kColors), GC_SHARELISTS, ToParam(lists.colors), 0);
  SendMessage(Item(kAlphas), GC_SHARELISTS, 0, ToParam(lists.alphas));
  SetChecked(Item(kColorEnabled), SendMessage(control, GC_ISCOLORENABLED) != 0);
  SetChecked(Item(kAlphaEnabled), SendMessage(control, GC_ISALPHAENABLED) != 0);
  EnableDlgItem(dialog_, kColorEnabled, lists.colors);
  EnableDlgItem(dialog_, kAlphaEnabled, lists.alphas);
  // Reads the boxes set just above, so it must come after them. A control that shows only colors
  // gets a disabled alpha box and a disabled alpha bar, whether or not its alpha is switched on.
  EnableList(true, lists.colors && IsChecked(Item(kColorEnabled)));
  EnableList(false, lists.alphas && IsChecked(Item(kAlphaEnabled)));
}

void Editor::Command(int id, int code) {
  using namespace editor;
  const WindowHandle edited = edited_;
  switch (id) {
    case kClose:
    case kIdCancel:
      // The destroy message is handled inside this call and removes the editor from both tables.
      // The object itself lives on through the pointer EditorProc holds, but there is nothing left
      // to do here.
      DestroyWindow(dialog_);
      return;
    case kColorEnabled:
    case kAlphaEnabled: {
      const bool color = id == kColorEnabled, on = IsChecked(Item(id));
      EnableList(color, on);
      SendMessage(Item(color ? kColors : kAlphas), color ? GC_ENABLECOLOR : GC_ENABLEALPHA, on);
      return;
    }
    case kSmooth:
      if (const WindowHandle active = GetActiveGradientControl(); active != kNoWindow) {
        // Sent as the click the active control would get from a button of its own, with the
        // button's id and handle.
        SendMessage(active, desktop::msg::kCommand, MakeWParam(kSmooth, kClicked),
                    ToParam(Item(kSmooth)));
      }
      return;
    case kReset:
      if (!IsGradientControl(edited)) return;
      SendMessage(edited, GC_COPYFROM, static_cast<WParam>(Item(kBackup)));
      // Told after the copy, so that whoever reads the gradient in answer finds the restored one.
      SendCommand(edited, GCN_GRADIENTREPLACED, ToParam(Item(kBackup)));
      return;
  }
  // The ids left are the file buttons. They act when the left button is released, so the other
  // codes they send are ignored, and so is a click once the edited control is gone.
  if (code != CUSTBTN_LEFTUP || !IsGradientControl(edited)) return;
  // Each button works on one of the dialog's own controls, not on the edited one. kColors and
  // kAlphas hold a single list, which keeps their buttons to that half of the gradient.
  const std::map<int, int> loads{
      {kLoadAll, kPreview}, {kLoadColors, kColors}, {kLoadAlphas, kAlphas}};
  const std::map<int, int> saves{
      {kSaveAll, kPreview}, {kSaveColors, kColors}, {kSaveAlphas, kAlphas}};
  if (const auto load = loads.find(id); load != loads.end()) {
    LoadGradientDialog(dialog_, Item(load->second), Item(kScratch));
  } else if (const auto save = saves.find(id); save != saves.end()) {
    SaveGradientDialog(dialog_, Item(save->second));
  }
}

// Runs while the dialog's children still exist, so the bars can be told to forget the links and
// the window's rectangle can still be read. The place is stored for a control's own editor too,
// though only the shared one reads it.
void Editor::Destroyed() {
  using namespace editor;
  for (const int id : {kColors, kAlphas}) Link(Item(id), false);
  Editors& open = Open();
  if (open.shared == dialog_) open.shared = kNoWindow;
  std::erase_if(open.own, [&](const auto& entry) { return entry.second == dialog_; });
  RememberPlace(GetWindowRect(dialog_));
  // From here on FindGradientEditor no longer finds this dialog, even though its object is still
  // in the table.
  edited_ = kNoWindow;
}

LResult Editor::Handle(unsigned message, WParam wParam, LParam lParam) {
  switch (message) {
    case desktop::msg::kInitDialog:
      Init(static_cast<WindowHandle>(lParam));
      return 1;
    case desktop::msg::kCommand:
      Command(LowWord(wParam), HighWord(wParam));
      return 1;
    case host::msg::kSpinnerChange:
    case host::msg::kEditEnter:
      if (ISpinnerControl* spinner = SpinnerOf(LowWord(wParam))) {
        // Enter in an edit field is passed on as a spinner change, so the active control has one
        // message to deal with for both.
        PassOn(host::msg::kSpinnerChange, ToParam(spinner));
      }
      return 1;
    case host::msg::kColorChange:
      if (LowWord(wParam) == editor::kSwatch)
        PassOn(host::msg::kColorChange, ToParam(swatch_.get()));
      return 1;
    case desktop::msg::kDestroy:
      Destroyed();
      return 0;
  }
  return 0;
}

// Messages that arrive before the init message or after the destroy message find no object and are
// answered with 0, as not handled.
LResult EditorProc(WindowHandle dialog, unsigned message, WParam wParam, LParam lParam) {
  if (message == desktop::msg::kInitDialog)
    EditorObjects()[dialog] = std::make_shared<Editor>(dialog);
  const auto found = EditorObjects().find(dialog);
  if (found == EditorObjects().end()) return 0;
  // Kept alive for the length of the message, which may destroy the dialog.
  const std::shared_ptr<Editor> editor = found->second;
  const LResult result = editor->Handle(message, wParam, lParam);
  // Erased after Handle, since Destroyed still needs the object. It goes by handle and not through
  // found, which a nested destroy message may have made invalid.
  if (message == desktop::msg::kDestroy) EditorObjects().erase(dialog);
  return result;
}

// The control is passed twice: as the dialog's owner and as the init parameter that Handle turns
// back into the control to edit.
WindowHandle CreateEditor(WindowHandle control) {
  return CreateDialogParam(GradientEditorTemplate(), control, EditorProc, ToParam(control));
}

// ---- The file dialogs

const DialogTemplate& FileExtension(int id) {
  const auto make = [](int templateId) {
    return DialogTemplate{
        templateId,
        "",
        {desktop::rows::Canvas(kFilePreview, kFilePreviewSize.width, kFilePreviewSize.height),
         desktop::rows::Label("", kFileContents).Size(kFilePreviewSize.width, 0)}};
  };
  // Both templates are static because GradientFileOptions hands out their address, which must
  // outlast the call. Any id other than kSaveGradientId gives the load template.
  static const DialogTemplate save = make(kSaveGradientId), load = make(kLoadGradientId);
  return id == kSaveGradientId ? save : load;
}

FileDialogOptions GradientFileOptions(WindowHandle owner, const char* title, int templateId) {
  return {.owner = owner,
          .title = title,
          .filters = {{"Gradients (*.grd)", "*.grd"}, {"All Files (*.*)", "*.*"}},
          .folder = SettingPath(),
          .defaultExtension = "grd",
          .extension = &FileExtension(templateId)};
}

// Gives the same bits that loading a file answers with, so ContentsText can describe a control and
// a file alike.
unsigned ShownContents(WindowHandle control) {
  const ShownLists lists = GetShownLists(control);
  return (lists.colors ? kGradientFileColor : 0) | (lists.alphas ? kGradientFileAlpha : 0);
}

}  // namespace

const DialogTemplate& GradientEditorTemplate() {
  using namespace host::rows;
  using namespace editor;
  const auto bar = [](int id, unsigned style) {
    return Custom(kGradientControlClass, id).Style(style).Size(200, 0);
  };
  const auto pair = [](int load, int save) {
    return Joined({FileButton("Load", load), FileButton("Save", save)});
  };
  // The two hidden bars are working copies: kBackup holds the gradient for Reset, and kScratch the
  // file being looked at in the load dialog.
  static const DialogTemplate kEditor{
      kGradientEditorId,
      "Gradient Control",
      {
          Field("Gradient:", bar(kPreview, kPreviewStyle)).With(pair(kLoadAll, kSaveAll)),
          Field(Check("Color:", kColorEnabled), bar(kColors, GCS_COLOR | GCS_KEYS).Size(0, 24))
              .With(pair(kLoadColors, kSaveColors)),
          Field(Check("Alpha:", kAlphaEnabled), bar(kAlphas, GCS_ALPHA | GCS_KEYS).Size(0, 24))
              .With(pair(kLoadAlphas, kSaveAlphas)),
          bar(kBackup, kPreviewStyle).Hidden(),
          bar(kScratch, kPreviewStyle).Hidden(),
          Grid(2, {Spinner("Position", kPositionEdit, kPositionSpinner),
                   Spinner("Multiplier", kMultiplierEdit, kMultiplierSpinner),
                   Spinner("In Tan.", kInTangentEdit, kInTangentSpinner),
                   Spinner("Out Tan.", kOutTangentEdit, kOutTangentSpinner)}),
          Line({Swatch("Color", kSwatch), CustButton("Inter", kSmooth), Stretch(),
                Button("Reset", kReset), Button("Close", kClose)}),
      }};
  return kEditor;
}

void OpenGradientEditor(WindowHandle control) {
  if (!IsGradientControl(control)) return;
  Editors& open = Open();
  if (EditorsPerControl()) {
    // Looking up a new control adds an empty entry, which does not count as a window, so an editor
    // is created and stored in it.
    if (IsWindow(open.own[control])) return ShowWindow(open.own[control]);
    open.own[control] = CreateEditor(control);
    ShowWindow(open.own[control]);
    return;
  }
  if (IsWindow(open.shared)) {
    // A control that is already shown is not retargeted, because that would overwrite the backup
    // and lose the state Reset returns to.
    if (Editor* editor = EditorOf(open.shared); editor && editor->Edited() != control) {
      editor->Retarget(control);
    }
    return ShowWindow(open.shared);
  }
  open.shared = kNoWindow;
  // The shared editor is known as such before it looks for its place.
  const WindowHandle made = CreateDialogParam(
      GradientEditorTemplate(), control,
      [](WindowHandle dialog, unsigned message, WParam wParam, LParam lParam) {
        // The init message comes while CreateDialogParam is still running, before made has a
        // value. Setting the handle only afterwards would be too late for Init, which compares it
        // to decide about the remembered place.
        if (message == desktop::msg::kInitDialog) Open().shared = dialog;
        return EditorProc(dialog, message, wParam, lParam);
      },
      ToParam(control));
  open.shared = made;
  ShowWindow(made);
}

// Searches by edited control, not through Open(), so it works alike for the shared editor and for
// a control's own.
WindowHandle FindGradientEditor(WindowHandle control) {
  for (const auto& [dialog, editor] : EditorObjects()) {
    if (editor->Edited() == control && IsWindow(dialog)) return dialog;
  }
  return kNoWindow;
}

// Does nothing when the control has no editor. Otherwise the backup is renewed as well, so Reset
// then returns to the gradient as it is now.
void RefreshGradientEditor(WindowHandle control) {
  const WindowHandle dialog = FindGradientEditor(control);
  if (Editor* editor = EditorOf(dialog)) editor->Retarget(control);
}

void CloseGradientEditor(WindowHandle control) {
  // Searches afresh each time, because destroying a dialog removes its entry from the table being
  // searched. That removal is also what ends the loop.
  for (WindowHandle dialog; (dialog = FindGradientEditor(control)) != kNoWindow;) {
    DestroyWindow(dialog);
  }
}

DropAnswer AskCopyOrSwap(WindowHandle target) {
  static const DialogTemplate kQuestion{
      kCopyOrSwapId,
      "Copy or Swap Gradients",
      {desktop::rows::Text("Copy the dragged gradient here, or swap the two?"),
       desktop::rows::Line({desktop::rows::Button("Copy", kIdOk).Default(),
                            desktop::rows::Button("Swap", 3),
                            desktop::rows::Button("Cancel", kIdCancel)})}};
  const LResult answer = DialogBoxParam(
      kQuestion, target, [](WindowHandle dialog, unsigned message, WParam wParam, LParam) {
        if (message != desktop::msg::kCommand || HighWord(wParam) != kClicked) return LResult{0};
        const int id = LowWord(wParam);
        // Copy ends the dialog with 1, Swap, whose id is 3, with 2, and the rest with 0. The
        // caller takes every result but 1 and 2 as Cancel, a dialog that could not be shown among
        // them.
        EndDialog(dialog, id == kIdOk ? 1 : id == 3 ? 2 : 0);
        return LResult{1};
      });
  return answer == 1 ? DropAnswer::Copy : answer == 2 ? DropAnswer::Swap : DropAnswer::Cancel;
}

// No bits give an empty text, which is what the load dialog shows for a file that could not be
// read.
std::string ContentsText(unsigned contents) {
  const bool color = contents & kGradientFileColor, alpha = contents & kGradientFileAlpha;
  if (color && alpha) return "Color and Alpha";
  if (color) return "Color";
  return alpha ? "Alpha" : "";
}

bool SaveGradientDialog(WindowHandle owner, WindowHandle control) {
  FileDialogOptions options = GradientFileOptions(owner, "Save Gradient-File", kSaveGradientId);
  // The text is set once, when the dialog opens, but the preview is drawn on each paint message,
  // because GC_DRAWINTO leaves nothing behind that could redraw it.
  options.hook = [control](WindowHandle hook, unsigned message, WParam, LParam) -> LResult {
    if (message == desktop::msg::kInitDialog) {
      SetDlgItemText(hook, kFileContents, ContentsText(ShownContents(control)));
    } else if (message == desktop::msg::kPaint) {
      SendMessage(control, GC_DRAWINTO, static_cast<WParam>(GetDlgItem(hook, kFilePreview)));
    }
    return 0;
  };
  const std::optional<std::string> path = GetSaveFileName(options);
  // Cancelling ends quietly; only a failed save shows a message. The folder is remembered after
  // success alone, so neither case changes where the next dialog opens.
  if (!path) return false;
  if (!SendMessage(control, GC_SAVEFILE, static_cast<WParam>(ToParam(path->c_str())))) {
    MessageBox(owner, "File couldn't be saved !", "Error", BoxIcon::Error);
    return false;
  }
  RememberFolder(*path);
  return true;
}

bool LoadGradientDialog(WindowHandle owner, WindowHandle control, WindowHandle scratch) {
  FileDialogOptions options = GradientFileOptions(owner, "Load Gradient-File", kLoadGradientId);
  // Carries the result from the message that names a file to the paint messages after it. It is
  // shared because the hook keeps its captures constant and may be copied.
  auto loaded = std::make_shared<bool>(false);
  options.hook = [scratch, loaded](WindowHandle hook, unsigned message, WParam,
                                   LParam lParam) -> LResult {
    const WindowHandle preview = GetDlgItem(hook, kFilePreview);
    // Each file picked is loaded into scratch, so looking around leaves the edited gradient as it
    // is. The answer is the contents bits, and 0, also used for a missing path, means there is
    // nothing to show.
    if (message == desktop::msg::kFileNameChanged) {
      const auto* path = PointerOf<const std::string>(lParam);
      const LResult contents =
          path ? SendMessage(scratch, GC_LOADFILE, static_cast<WParam>(ToParam(path->c_str()))) : 0;
      *loaded = contents != 0;
      SetDlgItemText(hook, kFileContents, ContentsText(static_cast<unsigned>(contents)));
      InvalidateRect(hook);
    } else if (message == desktop::msg::kPaint) {
      if (*loaded) {
        SendMessage(scratch, GC_DRAWINTO, static_cast<WParam>(preview));
      } else {
        // Clears the gradient of the file picked before, which would otherwise stay visible beside
        // an empty text.
        DeviceContext(preview).Erase();
      }
    }
    return 0;
  };
  const std::optional<std::string> path = GetOpenFileName(options);
  if (!path) return false;
  // The chosen file is read again, this time into the real control; what scratch holds served the
  // preview only.
  if (!SendMessage(control, GC_LOADFILE, static_cast<WParam>(ToParam(path->c_str())))) {
    MessageBox(owner, "File couldn't be loaded !", "Error", BoxIcon::Error);
    return false;
  }
  RememberFolder(*path);
  return true;
}

}  // namespace norvik
