/*
 * Describes the "Z-Adav" rollup as a table of controls bound to parameters, and reacts to what the
 * user does in it. One layout is built and shared; BeginEdit shows it on the system's parameters
 * and then attaches a dialog handler, which switches spinners on and off and decides which changes
 * redraw the viewports. The rollup remembers the system shown, so that Remap refreshes the page
 * for that one alone.
 */
#include "emberveil/ui/zadav_rollup.h"

#include "desktop/controls.h"
#include "host/sdk/controls.h"

namespace emberveil {
namespace {

using namespace norvik::items;
using norvik::MapRow, norvik::MapRows, norvik::SpinnerRange, norvik::kNoLimit;
using enum ZAdavParam;

// Each range gives the lowest value, the highest and the step: kPercent runs from 0 to 100 by 1.
// kRate stops short of zero, while kFine and kDegrees take negative values too.
constexpr SpinnerRange kSeconds{0, kNoLimit, 0.01f}, kFine{-kNoLimit, kNoLimit, 0.01f},
    kPercent{0, 100, 1}, kRate{0.001, kNoLimit, 1}, kDegrees{-kNoLimit, kNoLimit, 1};
constexpr desktop::ColorRef kFireHighlight = desktop::Rgb(255, 192, 192);
// The switches that change what the viewports draw.
constexpr int kHideEmitterId = 1020, kRadialId = 1021;
constexpr int kFlakesId = 3052, kDotsId = 1023, kTicksId = 1024;

// A setting and its variation in percent, side by side under their headings.
MapRows Varied(const char* label, MapRow value, ZAdavParam variation, int variationEdit,
               int variationSpinner) {
  // Exactly three cells, to fill one row of the three-column grid. The spinner's own text is empty
  // because the label has a cell to itself.
  return {Label(label), std::move(value),
          FloatSpinner(variation, "", variationEdit, variationSpinner, kPercent)};
}

// A row for a setting without a variation. The empty label at the end holds the third column;
// without it the cells of the next row would move up by one.
MapRows Plain(ZAdavParam value, const char* label, int edit, int spinner, SpinnerRange range) {
  return {Label(label), FloatSpinner(value, "", edit, spinner, range), Label("")};
}

// Joins rows into one list of cells in the order given. The cells are copied, since the elements
// of an initializer list are const and can't be moved from.
MapRows Concat(std::initializer_list<MapRows> parts) {
  MapRows all;
  for (const MapRows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The spinner ids of the "Amount" group are repeated in kCountSpinnerIds (3037 and 3061) and
// kRateSpinnerIds (3090 and 3092). A change on one side alone would make SetSpinnerStates address
// the wrong controls.
norvik::MapLayout Layout() {
  return {
      1075,
      "Z-Adav",
      {Line({ImageButton(Fire, "FIRE", kFireButtonId).Size(100, 26), Stretch()}),
       Group("Time [s]:", {FloatSpinner(AttackTime, "Attack", 3101, 3102, kSeconds),
                           FloatSpinner(SustainTime, "Sustain", 3103, 3104, kSeconds)}),
       Group("Amount",
             {CheckBox(ConstantRate, "Constant:", kConstantRateId),
              Grid(3, {Label(""), Label("Viewport"), Label("Render"), Label("Count:"),
                       IntSpinner(ViewportCount, "", 3036, 3037, 1, 32767),
                       IntSpinner(RenderCount, "", 3060, 3061, 1, 32767), Label("Part. / s:"),
                       FloatSpinner(ViewportRate, "", 3089, 3090, kRate),
                       FloatSpinner(RenderRate, "", 3091, 3092, kRate)})}),
       Group("Particles",
             {Grid(3, Concat({{Label(""), Label(""), Label("Var. [%]")},
                              // The life is read at time 0 alone, so it has no keys.
                              Varied("Life [s]:",
                                     FloatSpinner(LifeTime, "", 3042, 3043, {0, kNoLimit, 0.1f})
                                         .NotAnimated(),
                                     LifeVar, 3075, 3076),
                              Plain(Size, "Particle Size:", 3038, 3039, {0, kNoLimit, 0.1f}),
                              Varied("Speed:", FloatSpinner(Speed, "", 3048, 3049, kFine), SpeedVar,
                                     3050, 3051),
                              Varied("E Angle:", FloatSpinner(EmitAngle, "", 3083, 3084, kDegrees),
                                     EmitAngleVar, 3085, 3086),
                              Varied("Start Bal:",
                                     FloatSpinner(StartBalance, "", 3056, 3057, {0, 1, 0.01f}),
                                     StartBalanceVar, 3087, 3088),
                              Varied("C Drift:", FloatSpinner(CenterDrift, "", 3058, 3059, kFine),
                                     CenterDriftVar, 3077, 3078),
                              Varied("D Drift:", FloatSpinner(DirDrift, "", 3070, 3074, kFine),
                                     DirDriftVar, 3079, 3080),
                              Varied("R Speed:", FloatSpinner(RotationSpeed, "", 3062, 3064, kFine),
                                     RotationSpeedVar, 3066, 3067),
                              Plain(RotationLifeVar, "R Life:", 3081, 3082, {0, kNoLimit, 0.01f}),
                              Plain(Friction, "Friction:", 3063, 3065, {0, 1, 0.01f}),
                              Plain(ParticleFriction, "P Friction:", 3068, 3069, kFine)}))}),
       Group("Emitter", {FloatSpinner(EmitterWidth, "Width:", 3044, 3045, {0, kNoLimit, 0.01f}),
                         FloatSpinner(EmitterHeight, "Length:", 3046, 3047, {0, kNoLimit, 0.01f}),
                         Line({CheckBox(HideEmitter, "Hide", kHideEmitterId).NotAnimated(),
                               CheckBox(Radial, "Radial", kRadialId).NotAnimated(), Stretch()})}),
       Group("Display", {RadioLine(DisplayType,
                                   {{"Flakes", kFlakesId}, {"Dots", kDotsId}, {"Ticks", kTicksId}})
                             .NotAnimated()}),
       Group("Render",
             {RadioLine(RenderType, {{"Six Point", 3071}, {"Triangle", 3072}, {"Facing", 3073}})
                  .NotAnimated()})}};
}

// Takes the state from the check box in the dialog, not from the parameter block. Checked, it
// enables 3037 and 3061 and disables 3090 and 3092; unchecked, the reverse.
void SetSpinnerStates(desktop::WindowHandle dialog) {
  const bool constant = desktop::IsDlgButtonChecked(dialog, kConstantRateId);
  for (const int id : kCountSpinnerIds) desktop::EnableDlgItem(dialog, id, constant);
  for (const int id : kRateSpinnerIds) desktop::EnableDlgItem(dialog, id, !constant);
}

// Keeps no state of its own: each message brings the dialog, and the check box in it tells the
// rest.
class ZAdavDlgProc final : public norvik::ParamMapUserDlg {
 public:
  int DlgProc(TimeValue, norvik::ParamMap*, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam) override {
    switch (message) {
      case desktop::msg::kInitDialog:
        SetSpinnerStates(dialog);
        if (const auto fire = GetICustButton(desktop::GetDlgItem(dialog, kFireButtonId))) {
          fire->SetHighlightColor(kFireHighlight);
        }
        return norvik::kHandled;
      case desktop::msg::kCommand:
        switch (desktop::LowWord(wParam)) {
          // The check box needs both steps: the other pair of spinners takes over, and the
          // viewports have to show the new births.
          case kConstantRateId:
            SetSpinnerStates(dialog);
            return norvik::kRedrawViews;
          case kHideEmitterId:
          case kRadialId:
          case kFlakesId:
          case kDotsId:
          case kTicksId:
          // The radio buttons of the render type, 3071 to 3073, are not among these cases. They
          // reach the default, so choosing one asks for no redraw here.
          case kFireButtonId:
            return norvik::kRedrawViews;
          default:
            return norvik::kHandled;
        }
      // Asks for a redraw whichever spinner moved, as the id is not looked at.
      case msg::kSpinnerChange:
        return norvik::kRedrawViews;
      // The "Constant:" box is not marked as NotAnimated, so its state may differ at the new time
      // and the spinners must follow it.
      case norvik::PM_TIME_CHANGED:
        SetSpinnerStates(dialog);
        return norvik::kHandled;
      default:
        return norvik::kHandled;
    }
  }
};

}  // namespace

const norvik::MapLayout& ZAdavLayout() {
  // Built at the first call and kept until the program ends, so the reference handed out stays
  // valid for the page that uses it.
  static const norvik::MapLayout kLayout = Layout();
  return kLayout;
}

ZAdavRollup::ZAdavRollup() : page_(ZAdavLayout(), kRollupOpen) {}

void ZAdavRollup::BeginEdit(ZAdavSystem& system) {
  shown_ = &system;
  page_.Show({&system.Params()});
  // The handler can be attached only to an open page, so Show comes first and its outcome is
  // tested.
  if (page_.IsOpen()) page_->setUserDlgClass(std::make_shared<ZAdavDlgProc>());
}

void ZAdavRollup::EndEdit(bool removeUI) {
  // When the interface is to stay, both the page and the remembered system are left alone, and a
  // following BeginEdit can point the page at another system.
  if (!removeUI) return;
  page_.Close();
  shown_ = nullptr;
}

void ZAdavRollup::Remap(ZAdavSystem& system) {
  // A change in a system that is not on show needs no refresh. After a closing EndEdit nothing is
  // remembered, so no system matches.
  if (shown_.get() == &system) page_.Refresh();
}

}  // namespace emberveil
