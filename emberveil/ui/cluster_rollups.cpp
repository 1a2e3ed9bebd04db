#include "emberveil/ui/cluster_rollups.h"

#include "desktop/message_box.h"
#include "emberveil/registry_values.h"
#include "emberveil/ui/button_pictures.h"
#include "emberveil/ui/settings_files.h"
#include "host/sdk/controls.h"
#include "host/sdk/interface.h"

namespace emberveil {
namespace {

using namespace norvik::items;
using norvik::MapLayout, norvik::MapRow, norvik::Pid;
using enum ClusterParam;

constexpr unsigned kAlphaOnly = norvik::GCS_ALPHA;
// What a spinner steps by, unless its row says otherwise.
constexpr float kStep = 0.1f, kWholeStep = 1;

// A float spinner over the limits of its parameter's row.
MapRow Spin(ClusterParam pid, std::string label, int edit, int spinner, float step = kStep) {
  const norvik::ParameterLimits limits = norvik::FindRow(kClusterRows, pid)->limits;
  return FloatSpinner(pid, std::move(label), edit, spinner, {limits.min, limits.max, step});
}

// The preview and its switches stand below the settings that it shows.
constexpr int kPreviewWidth = 150, kPreviewHeight = 125;

MapLayout GlobalsLayout() {
  return {1062,
          "Globals",
          {CheckBox(Use, "ON:", 1720).Static(1726),
           Spin(ParticleRadius, "Radius:", 1681, 1682).Static(1736),
           Spin(ParticleLuminous, "Luminous:", 1689, 1690).Static(1728),
           GradientBar(ParticleGradient, "Particle:", 1175).Static(1729),
           Group("Rotation", {CheckBox(UseRotation, "Use Particle Rotation", 1710).Static(1738),
                              Spin(StretchFactor, "Stretch Factor:", 1688, 1711).Static(1738)}),
           Group("Effects",
                 {CheckBox(UseFractal, "Use FractalTempest", 1697).Static(1737),
                  CheckBox(UseAgeEffects, "Use Age Effects", 1692).Static(1730),
                  CheckBox(UseDistanceEffects, "Use Distance Effects", 1700).Static(1740).Redraw(),
                  CheckBox(UseRadialEffects, "Use Rad.Dist. Effects", 1702).Static(1743).Redraw(),
                  CheckBox(UseForAtmospheric, "Use for Atmospheric", 1698).Static(1741),
                  CheckBox(UseForVideoPost, "Use for Videopost", 1701).Static(1742)}),
           Group("Settings",
                 {Line({CustButton("Load", kLoadSettingsId), CustButton("Save", kSaveSettingsId),
                        CustButton("Reset", kResetId), Stretch()})})}};
}

MapLayout AgeEffectsLayout() {
  return {1082,
          "Particle Age Effects",
          {CheckBox(UseAgeEffects, "Use", 1692).Static(1730),
           Spin(ParticleRadius, "Start - Rad.:", 1741, 1742).Static(1758),
           Spin(LifeEndRadius, "End - Rad.:", 1743, 1744).Static(1745),
           Spin(ParticleLuminous, "Start - Lum.:", 1746, 1747).Static(1748),
           Spin(LifeEndParticleLuminous, "End - Lum.:", 1749, 1750).Static(1751),
           GradientBar(ColorMixGradient, "Color Mix:", 1752, kAlphaOnly).Static(1753),
           GradientBar(LifeGradient, "Life:", 1755).Static(1754)}};
}

MapLayout DistanceEffectsLayout() {
  return {1083,
          "Particle Distance Effects",
          {Group("Emitter Distance",
                 {CheckBox(UseDistanceEffects, "Use Emitter Distance", 1759).Static(1739).Redraw(),
                  CheckBox(UseEmitterPlane, "Use Emitter Plane ", 1772).Static(1747).Redraw(),
                  Spin(NearDistance, "Near Range:", 1760, 1762, kWholeStep).Static(1737).Redraw(),
                  Spin(FarDistance, "Far Range:", 1761, 1763, kWholeStep).Static(1738).Redraw(),
                  Spin(ParticleRadius, "Start Radius:", 1764, 1765).Static(1766),
                  Spin(DistanceEndRadius, "End Radius:", 1688, 1691).Static(1740),
                  Spin(ParticleLuminous, "Start Lum.:", 1767, 1768).Static(1769),
                  Spin(DistanceEndLuminous, "End Lum.:", 1692, 1694).Static(1730),
                  GradientBar(DistanceColorMix, "Color Mix:", 1176, kAlphaOnly).Static(1731),
                  GradientBar(DistanceGradient, "Gradient:", 1770).Static(1732)}),
           Group("Radial Distance",
                 {CheckBox(UseRadialEffects, "Use Emitter Rad. Dist.", 1771).Static(1741).Redraw(),
                  RadioColumn(RadialAxis, {{"Emitter Direction X", 1776},
                                           {"Emitter Direction Y", 1777},
                                           {"Emiiter Direction Z", 1778}})
                      .Static(1746)
                      .Redraw(),
                  Spin(NearRadial, "Near Range:", 1696, 1697, kWholeStep).Static(1743).Redraw(),
                  Spin(FarRadial, "Far Range:", 1700, 1701, kWholeStep).Static(1744).Redraw(),
                  Spin(ParticleRadius, "Start Radius:", 1687, 1689).Static(1742),
                  Spin(RadialEndRadius, "End Radius:", 1702, 1703).Static(1745),
                  Spin(ParticleLuminous, "Start Lum.:", 1690, 1695).Static(1728),
                  Spin(RadialEndLuminous, "End Lum.:", 1704, 1705).Static(1733),
                  GradientBar(RadialColorMix, "Color Mix:", 1177, kAlphaOnly).Static(1734),
                  GradientBar(RadialGradient, "Gradient:", 1175).Static(1735)})}};
}

MapLayout FractalLayout() {
  return {
      1074,
      "Fractal-Tempest",
      {ComboBox(FractalType, "Type:", 1307, {"Gaseous", "Fire", "Electric"}).Static(1725),
       Spin(Intensity, "Intensity:", 1245, 1246).Static(1724),
       Spin(Scale, "Scale:", 1247, 1248).Static(1717),
       Spin(PeakBlend, "Peak.Blend:", 1249, 1250).Static(1718),
       Spin(Detail, "Detail:", 1256, 1257, kWholeStep).Static(1719),
       Spin(Phase, "Phase:", 1254, 1255).Static(1720),
       Spin(Density, "Density:", 1262, 1263).Static(1712),
       Spin(ExpBlend, "Exp.Blend:", 1268, 1269).Static(1715),
       Field(CheckBox(ColorOn, "Color:", 1302), GradientBar(FractalGradient, "", 1296))
           .Static(1716),
       CheckBox(StaticPosition, "Static Pos.:", 1304).Static(1723),
       Group("Preview",
             {Line({Stretch(), Canvas(kPreviewAreaId, kPreviewWidth, kPreviewHeight), Stretch()}),
              Line({FlatButton(PreviewOn, "Preview-Switch", 1726)
                        .NotAnimated()
                        .Pictures(PreviewSwitchPictures()),
                    FlatButton(ChessOn, "Chess-Background", 1727)
                        .NotAnimated()
                        .Pictures(CheckerSwitchPictures()),
                    ColorSwatch(PreviewColor, "", 1774), Stretch()})})}};
}

MapLayout IlluminationLayout() {
  return {
      1076,
      "Illumination",
      {Group(
           "Light",
           {CheckBox(UseLight, "Light Illumination", 1721).Static(1725),
            RadioLine(IlluminationMode, {{"Normal", 1740}, {"Ultra Realistic", 1741}}).Static(1725),
            Spin(SelfIllumination, "Self Illumination:", 1722, 1723, kWholeStep).Static(1725),
            Spin(IlluminationTransparency, "Trans Illum.:", 1736, 1737, kWholeStep).Static(1725)}),
       Group("Darken", {CheckBox(UseDarken, "Darken opacity", 1732).Static(1733),
                        Spin(DarkenFactor, "Dark factor:", 1730, 1731).Static(1733),
                        Spin(DarkenBrightness, "Brightness:", 1734, 1735).Static(1733)}),
       Group("Shadows", {CheckBox(CastShadows, "Cast Shadows", 1724).Static(1726),
                         Spin(ShadowBrightness, "Shadow Bright.:", 1727, 1728).Static(1726),
                         CheckBox(ShadowColorFilter, "Shadow Color Filter", 1729),
                         CheckBox(ReceiveShadows, "Receive Shadows", 1738).Static(1739)})}};
}

constexpr unsigned kPageFlags[kClusterPages] = {kRollupOpen, kRollupClosed, kRollupClosed,
                                                kRollupClosed, kRollupClosed};

// The help key reaches a rollup from the main window's hook, or straight from the page's controls
// where the panel is a window of its own.
bool IsHelpKey(unsigned message) {
  return message == norvik::PM_HELP_REQUEST || message == desktop::msg::kHelp;
}

// The user's code of the rollups that have nothing but the help key.
class HelpOnlyDlg final : public norvik::ParamMapUserDlg {
 public:
  explicit HelpOnlyDlg(ClusterRollups& rollups) : rollups_(rollups) {}

  int DlgProc(TimeValue, norvik::ParamMap*, desktop::WindowHandle, unsigned message,
              desktop::WParam, desktop::LParam) override {
    if (message == desktop::msg::kInitDialog) return norvik::kHandled;
    if (!IsHelpKey(message)) return norvik::kIgnored;
    if (rollups_.Served()) ShowHelp();
    return norvik::kHandled;
  }

 private:
  ClusterRollups& rollups_;
};

class GlobalsDlg final : public norvik::ParamMapUserDlg {
 public:
  explicit GlobalsDlg(ClusterRollups& rollups) : rollups_(rollups) {}

  int DlgProc(TimeValue t, norvik::ParamMap*, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam) override {
    switch (message) {
      case desktop::msg::kInitDialog:
        SetUpButtons(dialog);
        return norvik::kHandled;
      case desktop::msg::kCommand:
        return Command(dialog, desktop::LowWord(wParam));
      case norvik::PM_ITEM_REMAPPED:
        if (static_cast<int>(wParam) == static_cast<int>(ParticleGradient) && rollups_.Preview()) {
          rollups_.Preview()->PreviewRequest(FractalPreviewDlg::kRender, t);
        }
        return norvik::kIgnored;
      case norvik::PM_HELP_REQUEST:
      case desktop::msg::kHelp:
        ShowHelp();
        return norvik::kHandled;
      default:
        return norvik::kIgnored;
    }
  }

 private:
  static void SetUpButtons(desktop::WindowHandle dialog) {
    const desktop::ImageList pictures = SettingsButtonPictures();
    const std::pair<int, const char*> buttons[] = {{kLoadSettingsId, "Load a Setting"},
                                                   {kSaveSettingsId, "Save a Setting"},
                                                   {kResetId, "Set to default values"}};
    for (int i = 0; const auto& [id, tip] : buttons) {
      if (const auto button = GetICustButton(desktop::GetDlgItem(dialog, id))) {
        button->SetType(ButtonType::Push);
        button->SetImage(pictures, i, i, i, i);
        button->SetTooltip(tip);
      }
      ++i;
    }
  }

  int Command(desktop::WindowHandle dialog, int id) {
    ClusterHelper* helper = rollups_.Served();
    switch (id) {
      case kSaveSettingsId:
        if (helper) SaveSettingsFile(*helper);
        return norvik::kIgnored;
      case kLoadSettingsId:
        if (helper) LoadSettingsFile(*helper, dialog);
        return norvik::kIgnored;
      case kResetId:
        if (helper && desktop::MessageBox(dialog, "Do you really want to reset all Parameters ?",
                                          "Request", desktop::BoxIcon::Warning,
                                          desktop::BoxButtons::YesNo) == desktop::BoxAnswer::Yes) {
          helper->ResetParams();
        }
        return norvik::kHandled;
      default:
        return norvik::kIgnored;
    }
  }

  ClusterRollups& rollups_;
};

ClusterRollups* current = nullptr;

}  // namespace

const MapLayout& ClusterLayout(ClusterPage page) {
  static const MapLayout kLayouts[] = {GlobalsLayout(), AgeEffectsLayout(), DistanceEffectsLayout(),
                                       FractalLayout(), IlluminationLayout()};
  return kLayouts[static_cast<int>(page)];
}

ClusterRollups::ClusterRollups()
    : pages_{norvik::Rollup(ClusterLayout(ClusterPage::Globals), kPageFlags[0]),
             norvik::Rollup(ClusterLayout(ClusterPage::AgeEffects), kPageFlags[1]),
             norvik::Rollup(ClusterLayout(ClusterPage::DistanceEffects), kPageFlags[2]),
             norvik::Rollup(ClusterLayout(ClusterPage::Fractal), kPageFlags[3]),
             norvik::Rollup(ClusterLayout(ClusterPage::Illumination), kPageFlags[4])} {
  current = this;
}

ClusterRollups::~ClusterRollups() {
  Close();
  if (current == this) current = nullptr;
}

ClusterRollups* ClusterRollups::Current() { return current; }

void ClusterRollups::BeginEdit(ClusterHelper& helper, Interface&) {
  served_ = &helper;
  if (!Page(ClusterPage::Globals).IsOpen()) Open(helper);
  Rebind(helper);
}

void ClusterRollups::Open(ClusterHelper& helper) {
  Close();
  served_ = &helper;
  const norvik::MapSet::Arrays arrays = {helper.GetPBlock()};
  for (int i = 0; i < kClusterPages; ++i) {
    norvik::Rollup& page = pages_[i];
    if (!page.Show(arrays)) continue;
    switch (static_cast<ClusterPage>(i)) {
      case ClusterPage::Globals:
        page->setUserDlgClass(std::make_shared<GlobalsDlg>(*this));
        break;
      case ClusterPage::Fractal:
        preview_ = std::make_shared<FractalPreviewDlg>(&helper);
        page->setUserDlgClass(preview_);
        break;
      default:
        page->setUserDlgClass(std::make_shared<HelpOnlyDlg>(*this));
        break;
    }
  }
}

void ClusterRollups::Rebind(ClusterHelper& helper) {
  served_ = &helper;
  if (preview_) preview_->SetHelper(&helper);
  for (norvik::Rollup& page : pages_) page.Rebind({helper.GetPBlock()});
  if (preview_) preview_->PreviewRequest(FractalPreviewDlg::kRender, GetCOREInterface()->GetTime());
}

void ClusterRollups::EndEdit(ClusterHelper&, bool removeUI) {
  if (removeUI) Close();
}

void ClusterRollups::Close() {
  for (norvik::Rollup& page : pages_) page.Close();
  preview_.reset();
  served_ = nullptr;
}

void ClusterRollups::ParameterChanged(ClusterHelper& helper, int pid) {
  for (norvik::Rollup& page : pages_) {
    if (norvik::ParamMap* map = page.Map()) map->map(Pid(pid));
  }
  // The preview's own controls ask for a picture when they are shown again; this one is elsewhere.
  if (preview_ && served_.get() == &helper && pid == static_cast<int>(ParticleGradient)) {
    preview_->PreviewRequest(FractalPreviewDlg::kRender, GetCOREInterface()->GetTime());
  }
}

void ClusterRollups::BlockReplaced(ClusterHelper& helper) {
  if (served_.get() == &helper) Rebind(helper);
}

}  // namespace emberveil
