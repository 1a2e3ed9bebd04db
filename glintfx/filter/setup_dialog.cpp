/*
 * Builds the layout of the lens filter's settings and moves values between its controls and a
 * FilterConfig. SetupControls does the moving for two hosts: the modal dialog here and the page in
 * the render dialog. Open has to come first, as it creates the spinners and the swatch that Apply
 * reads, and Close lets go of them. The labels and limits come from kConfigFields, while the
 * control ids come from the tables here and from kScopeBoxes, so layout and code agree as long as
 * both look them up there.
 */
#include "glintfx/filter/setup_dialog.h"

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "glintfx/filter/lens_filter.h"
#include "glintfx/filter/settings_page.h"
#include "glintfx/passes/blur/blur_object.h"
#include "host/sdk/controls.h"
#include "host/sdk/interface.h"
#include "host/sdk/node.h"
#include "norvik/base/scan_tree.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;

// These controls have ids of their own because they need special handling: the colour group is
// enabled as one, the list is filled from the scene, and the luminous spinner shows a mirrored
// value.
constexpr int kColorBox = 1128, kColorSwatch = 1033, kVariationEdit = 1034,
              kVariationSpinner = 1054, kVariationLabel = 1155, kViewList = 1131,
              kLuminousEdit = 1038, kLuminousSpinner = 1057;

// The controls of the settings. Their labels and limits are the fields' own, in kConfigFields.
struct Switch {
  std::int32_t FilterConfig::*field;
  int box;
};
// Open and Apply both walk this table, so an entry here is enough to have its box filled and read
// back; SetupRows still has to place it.
constexpr Switch kSwitches[] = {
    {&FilterConfig::autoGlowUseColor, kColorBox},
    {&FilterConfig::useNonClampedColors, 1141},
    {&FilterConfig::glowEdgesAlphaMask, 1142},
    {&FilterConfig::flareAlphaMask, 1143},
};

struct SpinnerField {
  float FilterConfig::*field;
  int edit, spinner;
};
// The order matters: Open creates the spinners in this order and Apply finds them again by index.
// The variation and luminous spinners come after these ten, at 10 and 11.
constexpr SpinnerField kFloats[] = {
    {&FilterConfig::autoGlowFaceIntensity, 1030, 1050},
    {&FilterConfig::autoGlowMaxIntensity, 1031, 1051},
    {&FilterConfig::autoFlareLightIntensity, 1027, 1047},
    {&FilterConfig::autoHighlightFaceIntensity, 1026, 1046},
    {&FilterConfig::autoHighlightMinIntensity, 1029, 1049},
    {&FilterConfig::autoHighlightMaxIntensity, 1032, 1052},
    {&FilterConfig::highlightFaceIntensity, 1035, 1053},
    {&FilterConfig::highlightMinIntensity, 1036, 1055},
    {&FilterConfig::highlightMaxIntensity, 1037, 1056},
    {&FilterConfig::lensflareMinIntensity, 1028, 1048},
};

// The row of a field that the user sets, which every such field has.
template <class Kind, class Member>
const ConfigField& RowOf(Member FilterConfig::*member) {
  // The result is dereferenced unchecked, so the member needs a row of this Kind in kConfigFields.
  // Kind has to be named because scopes, switches and integers all have members of the same type,
  // std::int32_t.
  return *std::ranges::find_if(kConfigFields, [member](const ConfigField& row) {
    const Kind* kind = std::get_if<Kind>(&row.kind);
    return kind && kind->member == member;
  });
}
template <class Kind, class Member>
const Kind& KindOf(Member FilterConfig::*member) {
  // The get cannot throw, since RowOf only matches rows that hold this Kind.
  return std::get<Kind>(RowOf<Kind>(member).kind);
}

desktop::Row SpinnerOf(float FilterConfig::*field) {
  // The field must be in kFloats, which is why luminous, with its mirrored value, is laid out by
  // hand in SetupRows.
  const SpinnerField& item = *std::ranges::find(kFloats, field, &SpinnerField::field);
  return host::rows::Spinner(RowOf<FloatField>(field).label, item.edit, item.spinner);
}
desktop::Row CheckOf(std::int32_t FilterConfig::*field) {
  const Switch& item = *std::ranges::find(kSwitches, field, &Switch::field);
  return desktop::rows::Check(RowOf<SwitchField>(field).label, item.box);
}

// An effect's group: its two boxes, as the render dialog's page has them, and its own controls.
desktop::Row ScopeGroup(Scope FilterConfig::*scope, std::vector<desktop::Row> more = {}) {
  using namespace desktop::rows;
  const ScopeBoxes& boxes = *std::ranges::find(kScopeBoxes, scope, &ScopeBoxes::scope);
  std::vector<desktop::Row> rows = {Check("Render Objects", boxes.objects),
                                    Check("Render Hidden Objects", boxes.hiddenObjects)};
  // The effect's own controls follow the two boxes that every group begins with.
  rows.insert(rows.end(), more.begin(), more.end());
  return Group(std::string(boxes.title), rows);
}

// Carries the controls from one message to the next while the modal dialog is open. It refers to
// the caller's filter and does not own it.
class SetupDialog {
 public:
  explicit SetupDialog(NVKLensIMF& filter) : filter_(filter) {}

  desktop::LResult Proc(WindowHandle dialog, unsigned message, desktop::WParam wParam) {
    switch (message) {
      case desktop::msg::kInitDialog:
        controls_.Open(dialog, filter_.config);
        return 1;
      case desktop::msg::kCommand:
        Command(dialog, desktop::LowWord(wParam), desktop::HighWord(wParam));
        return 1;
      case desktop::msg::kDestroy:
        controls_.Close();
        return 0;
      default:
        return 0;
    }
  }

 private:
  void Command(WindowHandle dialog, int id, int code) {
    if (id == desktop::kIdOk) {
      // Apply reads the controls, so it has to run before the dialog is ended.
      controls_.Apply(dialog, filter_);
      desktop::EndDialog(dialog, 1);
    } else if (id == desktop::kIdCancel) {
      desktop::EndDialog(dialog, 0);
    } else {
      controls_.Command(dialog, id, code, filter_.config);
    }
  }

  NVKLensIMF& filter_;
  SetupControls controls_;
};

}  // namespace

void SetupControls::Open(WindowHandle dialog, FilterConfig& config) {
  ShowScopes(dialog, config);
  for (const Switch& item : kSwitches) {
    desktop::CheckDlgButton(dialog, item.box, config.*item.field != 0);
  }
  // Starting from an empty list keeps the indices right when Open runs again on the same object.
  spinners_.clear();
  for (const SpinnerField& item : kFloats) {
    const FloatField& field = KindOf<FloatField>(item.field);
    spinners_.push_back(SetupFloatSpinner(dialog, item.spinner, item.edit, field.min, field.max,
                                          config.*item.field));
  }
  const IntField& variation = KindOf<IntField>(&FilterConfig::autoGlowColorVariation);
  spinners_.push_back(SetupIntSpinner(dialog, kVariationSpinner, kVariationEdit, variation.min,
                                      variation.max, config.autoGlowColorVariation));
  // The spinner shows 1 minus the field, so its limits are those of the field mirrored.
  const FloatField& luminous = KindOf<FloatField>(&FilterConfig::luminous);
  // The limits swap places: a field from 0.2 to 1 would give a spinner from 0 to 0.8. A luminous
  // of 0.25 is shown as 0.75.
  spinners_.push_back(SetupFloatSpinner(dialog, kLuminousSpinner, kLuminousEdit, 1 - luminous.max,
                                        1 - luminous.min, 1 - config.luminous));
  swatch_ =
      GetIColorSwatch(desktop::GetDlgItem(dialog, kColorSwatch), config.autoGlowColor, "Color");
  // This reads the colour box, so it comes after the loop that ticks the boxes.
  EnableColor(dialog);
  // Filling the list also writes the chosen name back, so opening the controls can already change
  // config.viewName.
  FillViews(dialog, config);
}

void SetupControls::Command(WindowHandle dialog, int id, int code, FilterConfig& config) {
  // Only the colour box and the view list need a reaction at once. The other controls keep their
  // state until Apply reads them.
  if (id == kColorBox) {
    config.autoGlowUseColor = desktop::IsDlgButtonChecked(dialog, kColorBox);
    EnableColor(dialog);
  } else if (id == kViewList && code == desktop::kSelectionChanged) {
    TakeView(dialog, config);
  }
}

void SetupControls::Apply(WindowHandle dialog, NVKLensIMF& filter) {
  // The list is empty before Open and after Close. Without this test the code below would index
  // into an empty vector and use a swatch that is not there.
  if (spinners_.empty()) return;
  FilterConfig& config = filter.config;
  for (const Switch& item : kSwitches) {
    config.*item.field = desktop::IsDlgButtonChecked(dialog, item.box);
  }
  // Spinner i belongs to entry i of kFloats, as Open pushed them.
  for (std::size_t i = 0; i < std::size(kFloats); ++i) {
    config.*kFloats[i].field = spinners_[i]->GetFVal();
  }
  config.autoGlowColorVariation = spinners_[std::size(kFloats)]->GetIVal();
  // Undoes the mirroring of Open: 0.75 in the spinner is stored as 0.25.
  config.luminous = 1 - spinners_[std::size(kFloats) + 1]->GetFVal();
  config.autoGlowColor = swatch_->GetColor();
  // The record may not be the one that the controls were filled from.
  TakeView(dialog, config);

  // The automatic effects and the distance blur get their helpers, or are switched off.
  ApplyScopes(dialog, filter);
}

void SetupControls::Close() {
  // An empty list also tells Apply that there are no controls to read.
  spinners_.clear();
  swatch_.reset();
}

// The colour's own controls follow its box.
void SetupControls::EnableColor(WindowHandle dialog) {
  const bool on = desktop::IsDlgButtonChecked(dialog, kColorBox);
  // The swatch, the variation and its label mean something only when glow uses a fixed colour, so
  // all four ids go on and off together.
  for (const int id : {kColorSwatch, kVariationEdit, kVariationSpinner, kVariationLabel}) {
    desktop::EnableDlgItem(dialog, id, on);
  }
}

// The perspective view, the cameras and the Distance Blur helpers, which the stored name picks.
void SetupControls::FillViews(WindowHandle dialog, FilterConfig& config) {
  const WindowHandle list = desktop::GetDlgItem(dialog, kViewList);
  // Old entries go first, so that filling the list again does not double them.
  desktop::ResetContent(list);
  desktop::AddString(list, "Perspective");
  // Entry 0 stands when no node bears the stored name, for instance after the camera was deleted
  // or renamed.
  int chosen = 0;
  if (Interface* core = GetCOREInterface()) {
    norvik::ScanTree scan;
    // Cameras are listed before the Distance Blur helpers.
    for (const bool cameras : {true, false}) {
      if (cameras) {
        scan.ScanBySClassID(core->GetRootNode(), kCameraSuperClass);
      } else {
        scan.ScanByClassID(core->GetRootNode(), kDistanceBlurClass.id);
      }
      for (INode* node : scan) {
        const int index = desktop::AddString(list, node->GetName());
        // The search does not stop at a match, so the last one wins: if a camera and a helper
        // share the stored name, the helper is chosen.
        if (node->GetName() == config.viewName) chosen = index;
      }
    }
  }
  desktop::SetCurSel(list, chosen);
  // Stores the entry that is now selected, so the record and the list agree even when the old name
  // was not found.
  TakeView(dialog, config);
}

void SetupControls::TakeView(WindowHandle dialog, FilterConfig& config) {
  const WindowHandle list = desktop::GetDlgItem(dialog, kViewList);
  // The text is stored instead of the index, because the list is built anew from the scene each
  // time and positions can shift.
  config.SetViewName(desktop::GetString(list, desktop::GetCurSel(list)));
}

std::vector<desktop::Row> SetupRows() {
  using namespace desktop::rows;
  using host::rows::Spinner;
  using host::rows::Swatch;
  // A new float setting needs its row in kConfigFields, its ids in kFloats and a place in this
  // layout. The lookups behind the rows do not check for a missing entry.
  return {
      Line({
          Column({
              Group("Globals",
                    {Spinner(RowOf<FloatField>(&FilterConfig::luminous).label, kLuminousEdit,
                             kLuminousSpinner),
                     Text("for Lensflares && Highlights"), CheckOf(&FilterConfig::flareAlphaMask)}),
              ScopeGroup(&FilterConfig::lensflareScope,
                         {SpinnerOf(&FilterConfig::lensflareMinIntensity)}),
              ScopeGroup(&FilterConfig::highlightScope,
                         {SpinnerOf(&FilterConfig::highlightFaceIntensity),
                          SpinnerOf(&FilterConfig::highlightMinIntensity),
                          SpinnerOf(&FilterConfig::highlightMaxIntensity)}),
              ScopeGroup(&FilterConfig::glowScope),
              ScopeGroup(&FilterConfig::glowEdgesScope,
                         {CheckOf(&FilterConfig::glowEdgesAlphaMask)}),
              ScopeGroup(&FilterConfig::motionBlurScope),
          }),
          Column({
              ScopeGroup(&FilterConfig::autoFlareScope,
                         {SpinnerOf(&FilterConfig::autoFlareLightIntensity)}),
              ScopeGroup(&FilterConfig::autoHighlightScope,
                         {SpinnerOf(&FilterConfig::autoHighlightFaceIntensity),
                          SpinnerOf(&FilterConfig::autoHighlightMinIntensity),
                          SpinnerOf(&FilterConfig::autoHighlightMaxIntensity)}),
              ScopeGroup(&FilterConfig::autoGlowScope,
                         {SpinnerOf(&FilterConfig::autoGlowFaceIntensity),
                          SpinnerOf(&FilterConfig::autoGlowMaxIntensity),
                          Field(CheckOf(&FilterConfig::autoGlowUseColor), Swatch(kColorSwatch)),
                          Field(Label(RowOf<IntField>(&FilterConfig::autoGlowColorVariation).label,
                                      kVariationLabel),
                                Spinner(kVariationEdit, kVariationSpinner))}),
              ScopeGroup(&FilterConfig::distanceBlurScope,
                         {Field("View or Camera:", Combo(kViewList).Size(110, 0)),
                          CheckOf(&FilterConfig::useNonClampedColors)}),
          }),
      }),
  };
}

const desktop::DialogTemplate& SetupDialogTemplate() {
  // The template is built once, on the first call. The lambda lets OK and Cancel be added to the
  // rows that the render dialog's page uses without them.
  static const desktop::DialogTemplate layout = [] {
    std::vector<desktop::Row> rows = SetupRows();
    rows.push_back(desktop::rows::OkCancel());
    return desktop::DialogTemplate{115, "Glintwerk", std::move(rows)};
  }();
  return layout;
}

const desktop::DialogTemplate& AboutDialogTemplate() {
  using namespace desktop::rows;
  static const desktop::DialogTemplate layout{
      111,
      "About Glintwerk Filter",
      {
          Heading("Glintwerk"),
          Text("Version 1.0"),
          Text("Lens flares, highlights, glows, glowing edges, motion blur and distance blur "
               "for the rendered frame."),
          Text("Written by the Glintwerk authors."),
          OkCancel(),
      }};
  return layout;
}

bool RunSetupDialog(NVKLensIMF& filter, WindowHandle parent) {
  // The dialog works on the filter's own record: the colour switch and the view take effect at
  // once, the rest on OK.
  SetupDialog setup(filter);
  // Only OK ends the dialog with 1, so Cancel's 0 and any other result give false. The callback
  // holds setup by reference, which works because setup lives until this call returns.
  return desktop::DialogBoxParam(
             SetupDialogTemplate(), parent,
             [&setup](WindowHandle dialog, unsigned message, desktop::WParam wParam,
                      desktop::LParam) { return setup.Proc(dialog, message, wParam); }) == 1;
}

void RunAboutBox(WindowHandle parent) {
  desktop::DialogBoxParam(AboutDialogTemplate(), parent,
                          [](WindowHandle dialog, unsigned message, desktop::WParam wParam,
                             desktop::LParam) -> desktop::LResult {
                            // Everything but commands is left to the default handling.
                            if (message != desktop::msg::kCommand) return 0;
                            const int id = desktop::LowWord(wParam);
                            if (id == desktop::kIdOk || id == desktop::kIdCancel) {
                              // Either button closes the box; the result is not used by the
                              // caller.
                              desktop::EndDialog(dialog, id == desktop::kIdOk);
                            }
                            return 1;
                          });
}

}  // namespace glintfx
