/*
 * Describes the cluster helper's five rollups as tables of rows and runs the one set of them that
 * is shown. BeginEdit opens the pages for the first helper and afterwards only points them at the
 * next one, while EndEdit closes them when the panel is to be cleared. The pages share the helper
 * in served_, a weak reference that the dialog code asks for anew at each command. The fractal
 * page has a live preview, which also has to be told of changes made on other pages.
 */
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

// For the three colour mix gradients. The other bars keep Bar's default style, with colour and
// alpha.
constexpr unsigned kAlphaOnly = norvik::GCS_ALPHA;

// The result of the search is dereferenced at once, so every pid given here needs a row in
// kClusterRows.
const norvik::ParameterDesc& RowOf(ClusterParam pid) { return *norvik::FindRow(kClusterRows, pid); }

// A float spinner over the limits and step of its parameter's row. The label is the page's own
// where several pages show the parameter.
MapRow Spin(ClusterParam pid, std::string label, int edit, int spinner) {
  // The limits and the step come from the parameter's row, so a parameter has the same range on
  // each page that shows it.
  const norvik::ParameterDesc& row = RowOf(pid);
  return FloatSpinner(pid, std::move(label), edit, spinner,
                      {row.limits.min, row.limits.max, row.step});
}
MapRow Spin(ClusterParam pid, int edit, int spinner) {
  return Spin(pid, RowOf(pid).label, edit, spinner);
}

// Takes the label from the parameter's row. Pages that word a switch in their own way call
// CheckBox directly.
MapRow Toggle(ClusterParam pid, int box) { return CheckBox(pid, RowOf(pid).label, box); }

MapRow Bar(ClusterParam pid, int id, unsigned style = norvik::GCS_COLOR | norvik::GCS_ALPHA) {
  return GradientBar(pid, RowOf(pid).label, id, style);
}

// The preview and its switches stand below the settings that it shows.
constexpr int kPreviewWidth = 150, kPreviewHeight = 125;

// Control ids need to be unique within a page only: 1688 is the stretch factor here and the end
// radius on the distance page. A parameter may stand on several pages, as the particle's radius
// does, each time with controls of its own.
MapLayout GlobalsLayout() {
  return {1062,
          "Globals",
          {Toggle(Use, 1720).Static(1726),
           // Each page has its own word for the particle's radius and luminosity.
           Spin(ParticleRadius, "Radius:", 1681, 1682).Static(1736),
           Spin(ParticleLuminous, "Luminous:", 1689, 1690).Static(1728),
           Bar(ParticleGradient, 1175).Static(1729),
           Group("Rotation", {Toggle(UseRotation, 1710).Static(1738),
                              Spin(StretchFactor, 1688, 1711).Static(1738)}),
           Group("Effects",
                 {Toggle(UseFractal, 1697).Static(1737),
                  // The effects' own pages name their switches otherwise.
                  CheckBox(UseAgeEffects, "Use Age Effects", 1692).Static(1730),
                  CheckBox(UseDistanceEffects, "Use Distance Effects", 1700).Static(1740).Redraw(),
                  CheckBox(UseRadialEffects, "Use Rad.Dist. Effects", 1702).Static(1743).Redraw(),
                  Toggle(UseForAtmospheric, 1698).Static(1741),
                  Toggle(UseForVideoPost, 1701).Static(1742)}),
           Group("Settings",
                 {Line({CustButton("Load", kLoadSettingsId), CustButton("Save", kSaveSettingsId),
                        CustButton("Reset", kResetId), Stretch()})})}};
}

// The start values are the particle's general radius and luminosity, the same parameters as on the
// "Globals" page, so a change here shows there too. Only the end values belong to the age effects.
MapLayout AgeEffectsLayout() {
  return {
      1082,
      "Particle Age Effects",
      {// This page's own words for the switch and for the particle's radius and luminosity.
       CheckBox(UseAgeEffects, "Use", 1692).Static(1730),
       Spin(ParticleRadius, "Start - Rad.:", 1741, 1742).Static(1758),
       Spin(LifeEndRadius, 1743, 1744).Static(1745),
       Spin(ParticleLuminous, "Start - Lum.:", 1746, 1747).Static(1748),
       Spin(LifeEndParticleLuminous, 1749, 1750).Static(1751),
       Bar(ColorMixGradient, 1752, kAlphaOnly).Static(1753), Bar(LifeGradient, 1755).Static(1754)}};
}

// Both groups begin with the particle's radius and luminosity, so these two parameters appear
// twice on this one page, under different control ids: the radius at 1764 and again at 1687.
MapLayout DistanceEffectsLayout() {
  return {1083,
          "Particle Distance Effects",
          {Group("Emitter Distance",
                 {// This page's own words for the switch and for the particle's radius and
                  // luminosity.
                  CheckBox(UseDistanceEffects, "Use Emitter Distance", 1759).Static(1739).Redraw(),
                  Toggle(UseEmitterPlane, 1772).Static(1747).Redraw(),
                  Spin(NearDistance, 1760, 1762).Static(1737).Redraw(),
                  Spin(FarDistance, 1761, 1763).Static(1738).Redraw(),
                  Spin(ParticleRadius, "Start Radius:", 1764, 1765).Static(1766),
                  Spin(DistanceEndRadius, 1688, 1691).Static(1740),
                  Spin(ParticleLuminous, "Start Lum.:", 1767, 1768).Static(1769),
                  Spin(DistanceEndLuminous, 1692, 1694).Static(1730),
                  Bar(DistanceColorMix, 1176, kAlphaOnly).Static(1731),
                  Bar(DistanceGradient, 1770).Static(1732)}),
           Group("Radial Distance",
                 {// As above, in the words of this page.
                  CheckBox(UseRadialEffects, "Use Emitter Rad. Dist.", 1771).Static(1741).Redraw(),
                  RadioColumn(RadialAxis, {{"Emitter Direction X", 1776},
                                           {"Emitter Direction Y", 1777},
                                           {"Emiiter Direction Z", 1778}})
                      .Static(1746)
                      .Redraw(),
                  Spin(NearRadial, 1696, 1697).Static(1743).Redraw(),
                  Spin(FarRadial, 1700, 1701).Static(1744).Redraw(),
                  Spin(ParticleRadius, "Start Radius:", 1687, 1689).Static(1742),
                  Spin(RadialEndRadius, 1702, 1703).Static(1745),
                  Spin(ParticleLuminous, "Start Lum.:", 1690, 1695).Static(1728),
                  Spin(RadialEndLuminous, 1704, 1705).Static(1733),
                  Bar(RadialColorMix, 1177, kAlphaOnly).Static(1734),
                  Bar(RadialGradient, 1175).Static(1735)})}};
}

// FractalPreviewDlg finds the canvas by kPreviewAreaId and paints into it, so the id must stay the
// same in both places. The picture lists of the two switches hold the off face first and the on
// face second.
MapLayout FractalLayout() {
  return {
      1074,
      "Fractal-Tempest",
      {ComboBox(FractalType, RowOf(FractalType).label, 1307, {"Gaseous", "Fire", "Electric"})
           .Static(1725),
       Spin(Intensity, 1245, 1246).Static(1724), Spin(Scale, 1247, 1248).Static(1717),
       Spin(PeakBlend, 1249, 1250).Static(1718), Spin(Detail, 1256, 1257).Static(1719),
       Spin(Phase, 1254, 1255).Static(1720), Spin(Density, 1262, 1263).Static(1712),
       Spin(ExpBlend, 1268, 1269).Static(1715),
       Field(Toggle(ColorOn, 1302), Bar(FractalGradient, 1296)).Static(1716),
       Toggle(StaticPosition, 1304).Static(1723),
       Group("Preview",
             {Line({Stretch(), Canvas(kPreviewAreaId, kPreviewWidth, kPreviewHeight), Stretch()}),
              Line({FlatButton(PreviewOn, RowOf(PreviewOn).label, 1726)
                        .NotAnimated()
                        .Pictures(PreviewSwitchPictures()),
                    FlatButton(ChessOn, RowOf(ChessOn).label, 1727)
                        .NotAnimated()
                        .Pictures(CheckerSwitchPictures()),
                    ColorSwatch(PreviewColor, RowOf(PreviewColor).label, 1774), Stretch()})})}};
}

// The rows of a group mostly share one static id, such as 1725 for all four rows of "Light".
// ShadowColorFilter has none.
MapLayout IlluminationLayout() {
  return {
      1076,
      "Illumination",
      {Group(
           "Light",
           {Toggle(UseLight, 1721).Static(1725),
            RadioLine(IlluminationMode, {{"Normal", 1740}, {"Ultra Realistic", 1741}}).Static(1725),
            Spin(SelfIllumination, 1722, 1723).Static(1725),
            Spin(IlluminationTransparency, 1736, 1737).Static(1725)}),
       Group("Darken",
             {Toggle(UseDarken, 1732).Static(1733), Spin(DarkenFactor, 1730, 1731).Static(1733),
              Spin(DarkenBrightness, 1734, 1735).Static(1733)}),
       Group(
           "Shadows",
           {Toggle(CastShadows, 1724).Static(1726), Spin(ShadowBrightness, 1727, 1728).Static(1726),
            Toggle(ShadowColorFilter, 1729), Toggle(ReceiveShadows, 1738).Static(1739)})}};
}

// In the order of ClusterPage: "Globals" starts open and the others closed.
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
    // Claims the set-up message, though there are no controls to prepare.
    if (message == desktop::msg::kInitDialog) return norvik::kHandled;
    if (!IsHelpKey(message)) return norvik::kIgnored;
    // Help is shown only while a helper is edited, but the message counts as handled either way.
    if (rollups_.Served()) ShowHelp();
    return norvik::kHandled;
  }

 private:
  // A plain reference: the ClusterRollups must outlive the page that holds this object.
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
        // The particle gradient is edited on this page, but the preview that is redrawn for it
        // stands on the fractal page. Preview() is null when that page could not be shown.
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
    // The index goes up even when a button is not found, so the buttons after it still get their
    // own pictures.
    for (int i = 0; const auto& [id, tip] : buttons) {
      if (const auto button = GetICustButton(desktop::GetDlgItem(dialog, id))) {
        button->SetType(ButtonType::Push);
        // One picture serves all four of the button's states.
        button->SetImage(pictures, i, i, i, i);
        button->SetTooltip(tip);
      }
      ++i;
    }
  }

  int Command(desktop::WindowHandle dialog, int id) {
    // Null when nothing is edited or the helper has been deleted, and then none of the three
    // buttons does anything. It is fetched for each command, not kept, as the rollups may have
    // moved on to another helper.
    ClusterHelper* helper = rollups_.Served();
    switch (id) {
      case kSaveSettingsId:
        if (helper) SaveSettingsFile(*helper);
        return norvik::kIgnored;
      case kLoadSettingsId:
        if (helper) LoadSettingsFile(*helper, dialog);
        return norvik::kIgnored;
      case kResetId:
        // The question is asked only when there is a helper to reset, and any answer but Yes
        // leaves the parameters as they are.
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

// The set made last, for Current(). It does not own the object.
ClusterRollups* current = nullptr;

}  // namespace

const MapLayout& ClusterLayout(ClusterPage page) {
  // Built at the first call and kept until the program ends, so the returned reference stays good.
  // The order must be that of ClusterPage, whose value is the index.
  static const MapLayout kLayouts[] = {GlobalsLayout(), AgeEffectsLayout(), DistanceEffectsLayout(),
                                       FractalLayout(), IlluminationLayout()};
  return kLayouts[static_cast<int>(page)];
}

// Prepares the pages without showing them; Open does that. Layouts and flags must be listed in the
// order of ClusterPage, because Page() and Open turn a page into an index and back.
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
  // A set made after this one may have taken its place in current, and that one must stay.
  if (current == this) current = nullptr;
}

ClusterRollups* ClusterRollups::Current() { return current; }

void ClusterRollups::BeginEdit(ClusterHelper& helper, Interface&) {
  served_ = &helper;
  // The "Globals" page stands for the whole set: if it is open, the rollups are still there from
  // the helper before and need only be pointed at this one.
  if (!Page(ClusterPage::Globals).IsOpen()) Open(helper);
  // Also needed right after Open, as this is what asks for the preview's first picture.
  Rebind(helper);
}

void ClusterRollups::Open(ClusterHelper& helper) {
  // Clears whatever is left of an earlier set, so that no old preview goes on beside the new one.
  Close();
  served_ = &helper;
  const norvik::MapSet::Arrays arrays = {helper.GetPBlock()};
  for (int i = 0; i < kClusterPages; ++i) {
    norvik::Rollup& page = pages_[i];
    // A page that can't be shown is passed over and gets no dialog code. For the fractal page this
    // also means that preview_ stays null, which is why its users test it.
    if (!page.Show(arrays)) continue;
    switch (static_cast<ClusterPage>(i)) {
      case ClusterPage::Globals:
        page->setUserDlgClass(std::make_shared<GlobalsDlg>(*this));
        break;
      case ClusterPage::Fractal:
        // Shared between the page, which sends it messages, and this class, which asks it for
        // pictures when something changes elsewhere.
        preview_ = std::make_shared<FractalPreviewDlg>(&helper);
        page->setUserDlgClass(preview_);
        break;
      default:
        page->setUserDlgClass(std::make_shared<HelpOnlyDlg>(*this));
        break;
    }
  }
}

// The order matters. The preview learns of the new helper before the pages are rebound, so a
// picture asked for in the meantime is already read from the right block. The request at the end
// then draws with every page in place.
void ClusterRollups::Rebind(ClusterHelper& helper) {
  served_ = &helper;
  if (preview_) preview_->SetHelper(&helper);
  for (norvik::Rollup& page : pages_) page.Rebind({helper.GetPBlock()});
  if (preview_) preview_->PreviewRequest(FractalPreviewDlg::kRender, GetCOREInterface()->GetTime());
}

void ClusterRollups::EndEdit(ClusterHelper&, bool removeUI) {
  // Without removeUI the pages stay, still bound to the helper just left, until the next BeginEdit
  // rebinds them. Reusing them spares the panel from being rebuilt at each change of selection.
  if (removeUI) Close();
}

// Can be called when nothing is open, as Open and the destructor may do. The pages go first, while
// preview_ still keeps the preview's dialog code alive; afterwards Served() and Preview() both
// return null.
void ClusterRollups::Close() {
  for (norvik::Rollup& page : pages_) page.Close();
  preview_.reset();
  served_ = nullptr;
}

void ClusterRollups::ParameterChanged(ClusterHelper& helper, int pid) {
  // Every page is told, since several may show the same parameter. A page that isn't open has no
  // map and is skipped.
  for (norvik::Rollup& page : pages_) {
    if (norvik::ParamMap* map = page.Map()) map->map(Pid(pid));
  }
  // The preview's own controls ask for a picture when they are shown again; this one is elsewhere.
  if (preview_ && served_.get() == &helper && pid == static_cast<int>(ParticleGradient)) {
    preview_->PreviewRequest(FractalPreviewDlg::kRender, GetCOREInterface()->GetTime());
  }
}

void ClusterRollups::BlockReplaced(ClusterHelper& helper) {
  // The pages are bound to the block itself, not to the helper, so a new block means binding them
  // again. A helper that is not being edited needs nothing now, because BeginEdit will fetch its
  // current block.
  if (served_.get() == &helper) Rebind(helper);
}

}  // namespace emberveil
