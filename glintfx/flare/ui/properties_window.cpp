/*
 * Runs the Properties window: a frame dialog with tabbed pages, whose parameter maps are attached
 * to the flare being edited. Creating the dialog calls Proc, which stores the handle through Init;
 * Open then makes the tabs and after them the maps. SetObject and Refresh point existing maps at
 * the flare through Bind and end in Enable, which turns off what has nothing to show. The flare is
 * held weakly, so Object() is asked again after a call that may run messages. Destroying the
 * window closes the maps and clears window_, after which Open can start again.
 */
#include "glintfx/flare/ui/properties_window.h"

#include "desktop/dialog.h"
#include "desktop/screen.h"
#include "glintfx/flare/ui/button_pictures.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/flare/ui/properties_pages.h"
#include "host/sdk/controls.h"

namespace glintfx {
namespace {

namespace ids = properties_ids;

constexpr int kPropertiesItem = 1;

// Keeps the order of PropertiesPages(). The tabs, pageMaps_ and constants such as kStarFilterPage
// share one index, so page 9 has to be the same page in all of them.
std::vector<TabPageHelper::Page> TabPages() {
  std::vector<TabPageHelper::Page> pages;
  for (const PropertiesPage& page : PropertiesPages()) {
    pages.push_back({page.label, page.layout.dialog});
  }
  return pages;
}

// Star and reflection parts start with the first one: star 0, or reflection 0 of set 0. The
// reflection list replaces its block as the selection changes. Without a flare the result is null
// for every kind of part.
IParamArray* ArrayOf(LensFlareObject* flare, const PagePart& part) {
  if (!flare) return nullptr;
  switch (part.array) {
    case PageArray::Object:
      return flare;
    case PageArray::Block:
      return flare->GetParamBlock(part.block);
    case PageArray::Star:
      return flare->GetStarBlock(FlareBlock::Star, 0);
    case PageArray::Reflection:
      return flare->GetReflectionBlock(FlareBlock::Reflection, 0, 0);
  }
  return nullptr;
}

// One entry a part, nulls included, so that position k belongs to part k. Without a flare a page
// of three parts gets three nulls, not an empty list.
norvik::MapSet::Arrays ArraysOf(LensFlareObject* flare, const PropertiesPage& page) {
  norvik::MapSet::Arrays arrays;
  for (const PagePart& part : page.parts) arrays.push_back(ArrayOf(flare, part));
  return arrays;
}

}  // namespace

// The lists get a function that looks their map up when called, not the map itself, because a map
// is there only while the window is open. The functions keep this, which holds because the object
// cannot be copied.
PropertiesWindow::PropertiesWindow()
    : tabs_(ids::kTabs, TabPages()),
      windowMaps_(PropertiesWindowLayout()),
      showUse_(std::make_shared<ShowUseDlgProc>(
          std::vector{ShowUseDlgProc::Attenuation(ids::kShowAttenuation, ids::kUseAttenuation),
                      ShowUseDlgProc::Radius(ids::kShowRadius, ids::kUseRadius)})),
      stars_(std::make_shared<StarListDlgProc>([this] { return Map(kStarFilterPage, kStarPart); })),
      reflections_(std::make_shared<ReflectionGroupDlgProc>(
          [this] { return Map(kReflectionsPage, kReflectionPart); })) {
  for (const PropertiesPage& page : PropertiesPages()) pageMaps_.emplace_back(page.layout);
}

// The procedure made in Open captures this, so the dialog has to go before the object does.
PropertiesWindow::~PropertiesWindow() { Close(); }

norvik::ParamMap* PropertiesWindow::Map(int page, int part) const {
  return page >= 0 && page < std::ssize(pageMaps_) ? pageMaps_[page].Map(part) : nullptr;
}

void PropertiesWindow::Open(desktop::WindowHandle parent) {
  if (IsOpen()) {
    desktop::ShowWindow(window_, true);
    return;
  }
  // The handle is not taken from the return value: Init stores it when kInitDialog arrives, so
  // IsOpen() right after this call tells whether the dialog was made.
  desktop::CreateDialogParam(
      PropertiesWindowLayout().dialog, parent,
      [this](desktop::WindowHandle window, unsigned message, desktop::WParam wParam,
             desktop::LParam lParam) { return Proc(window, message, wParam, lParam); });
  if (!IsOpen()) return;
  // The tabs come first, since CreateMaps attaches maps to the page windows and returns early
  // without them.
  tabs_.Init(window_);
  CreateMaps();
  // The pages have made the window larger since it was placed: it is placed again, on the screen.
  desktop::CenterWindow(window_, parent);
  desktop::ShowWindow(window_, true);
}

// window_ is cleared by the kDestroy case of Proc, which runs inside DestroyWindow, so a window
// that goes down with its parent ends in the same state.
void PropertiesWindow::Close() {
  if (!IsOpen()) return;
  const desktop::WindowHandle window = window_;
  desktop::DestroyWindow(window);
}

void PropertiesWindow::Init(desktop::WindowHandle window) {
  window_ = window;
  const desktop::ImageList pictures = FileButtonPictures();
  const struct {
    int id, image;
    const char* tip;
  } buttons[] = {{ids::kLoad, 0, "Loads a Lensflare-Setting"},
                 {ids::kSave, 1, "Saves a Lensflare-Setting"}};
  for (const auto& button : buttons) {
    if (const auto control = GetICustButton(desktop::GetDlgItem(window, button.id))) {
      control->SetImage(pictures, button.image, button.image, button.image, button.image);
      control->SetTooltip(button.tip);
    }
  }
}

// Runs from Open, and from SetObject while windowMaps_ is not open. Once the maps are attached it
// does nothing, and Bind takes over.
void PropertiesWindow::CreateMaps() {
  LensFlareObject* flare = Object();
  if (!IsOpen() || !tabs_.HasPages() || windowMaps_.IsOpen()) return;
  windowMaps_.Attach(window_, {flare});
  const std::vector<PropertiesPage>& pages = PropertiesPages();
  for (int i = 0; i < std::ssize(pages); ++i) {
    norvik::MapSet& maps = pageMaps_[i];
    maps.Attach(tabs_.PageWindow(i), ArraysOf(flare, pages[i]));
    for (int part = 0; part < std::ssize(pages[i].parts); ++part) {
      norvik::ParamMap* map = maps.Map(part);
      if (map && pages[i].parts[part].previewFollows) map->setUserValProc(PreviewParamCallback);
    }
  }
  // The lists fill themselves as they are installed, and they show through the maps above.
  showUse_->SetObject(flare);
  stars_->SetObject(flare);
  reflections_->SetObject(flare);
  // Installed after SetObject: the reflection list fills its tree on kInitDialog and needs its
  // flare by then.
  if (norvik::ParamMap* map = Map(kGlobalsPage, 0)) map->setUserDlgClass(showUse_);
  if (norvik::ParamMap* map = Map(kStarFilterPage, kElementGlobalsPart)) {
    map->setUserDlgClass(stars_);
  }
  if (norvik::ParamMap* map = Map(kReflectionsPage, kElementGlobalsPart)) {
    map->setUserDlgClass(reflections_);
  }
  Enable(flare != nullptr);
}

void PropertiesWindow::Bind() {
  LensFlareObject* flare = Object();
  windowMaps_.Rebind({flare});
  const std::vector<PropertiesPage>& pages = PropertiesPages();
  for (int i = 0; i < std::ssize(pages); ++i) pageMaps_[i].Rebind(ArraysOf(flare, pages[i]));
  // The lists fill themselves again and choose their first star and reflection.
  showUse_->SetObject(flare);
  stars_->SetObject(flare);
  reflections_->SetObject(flare);
  // Comes last because the lists may just have put another block into their maps than Rebind did,
  // or none.
  windowMaps_.Refresh();
  for (norvik::MapSet& maps : pageMaps_) maps.Refresh();
}

void PropertiesWindow::Enable(bool on) {
  if (!IsOpen()) return;
  desktop::EnableDlgItem(window_, ids::kLoad, on);
  desktop::EnableDlgItem(window_, ids::kSave, on);
  windowMaps_.Enable(on);
  for (norvik::MapSet& maps : pageMaps_) maps.Enable(on);
  showUse_->Enable(on);
  stars_->Enable(on);
  reflections_->Enable(on);
  if (!on) return;
  // Without a star or a reflection to show, those maps stay off.
  if (norvik::ParamMap* map = Map(kStarFilterPage, kStarPart))
    map->enable(map->getIPBlock() != nullptr);
  // With a group selected in the tree, ShowReflection has left this map without a block, and the
  // loop above has just enabled it.
  if (norvik::ParamMap* map = Map(kReflectionsPage, kReflectionPart)) {
    map->enable(map->getIPBlock() != nullptr);
  }
}

void PropertiesWindow::SetObject(LensFlareObject* flare) {
  // The live flare handed in again changes nothing; Refresh is the way to show it anew. Null
  // returns here only when flare_ tests empty too.
  if (flare == Object() && (flare || !flare_)) return;
  flare_ = flare;
  if (!IsOpen()) return;
  if (!windowMaps_.IsOpen()) {
    CreateMaps();
    return;
  }
  Bind();
  Enable(flare != nullptr);
}

void PropertiesWindow::Refresh() {
  if (!IsOpen() || !windowMaps_.IsOpen()) return;
  Bind();
  Enable(Object() != nullptr);
}

void PropertiesWindow::LoadFile() {
  LensFlareObject* flare = Object();
  if (!flare) return;
  // Keeps the buttons and maps from being used while the file dialog runs messages.
  Enable(false);
  const bool changed = Services().LoadFlareFile(*flare, window_, 0);
  // The file dialog may have outlived the flare, or the window.
  flare = Object();
  if (changed && flare) {
    Refresh();
    flare->RefreshRollups();
  }
  // Also reached when nothing was loaded, to give the controls back. If the window was closed
  // meanwhile, Enable returns at once.
  Enable(flare != nullptr);
}

void PropertiesWindow::SaveFile() {
  LensFlareObject* flare = Object();
  if (!flare) return;
  Enable(false);
  Services().SaveFlareFile(*flare, window_, 0);
  Enable(Object() != nullptr);
}

desktop::LResult PropertiesWindow::Proc(desktop::WindowHandle window, unsigned message,
                                        desktop::WParam wParam, desktop::LParam lParam) {
  tabs_.Proc(window, message, wParam, lParam);
  switch (message) {
    case desktop::msg::kInitDialog:
      Init(window);
      return 1;
    case desktop::msg::kCommand:
      if (desktop::HighWord(wParam) != desktop::kClicked) return 0;
      switch (desktop::LowWord(wParam)) {
        case ids::kLoad:
          LoadFile();
          return 1;
        // kNewReflection has the number 1061 too, but its button sits on a page, whose commands go
        // to ReflectionGroupDlgProc.
        case ids::kSave:
          SaveFile();
          return 1;
        case desktop::kIdOk:
        case desktop::kIdCancel:
          Close();
          return 1;
      }
      return 0;
    case desktop::msg::kDestroy:
      // The maps are closed before window_ is cleared, and attached again by CreateMaps at the
      // next Open.
      windowMaps_.Close();
      for (norvik::MapSet& maps : pageMaps_) maps.Close();
      window_ = desktop::kNoWindow;
      return 0;
  }
  return 0;
}

void PropertiesMenu::Init(RightClickMenuManager& manager, desktop::WindowHandle parent) {
  parent_ = parent;
  manager.AddSeparator();
  manager.AddMenu(this, kPropertiesItem, "Properties...");
}

void PropertiesMenu::Selected(int id) {
  // flare_ is weak, so open_ gets null when the flare has gone.
  if (id == kPropertiesItem) open_(flare_.get(), parent_);
}

}  // namespace glintfx
