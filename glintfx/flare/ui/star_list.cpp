#include "glintfx/flare/ui/star_list.h"

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/flare/ui/properties_pages.h"

namespace glintfx {
namespace {

namespace ids = properties_ids;

ParamBlock* StarList(const LensFlareObject& flare) {
  return flare.Params() ? flare.Params()->GetChild(Index(FlareChild::StarList)) : nullptr;
}

}  // namespace

void StarListDlgProc::SetObject(LensFlareObject* flare) {
  FlareDialog::SetObject(flare);
  Fill();
}

void StarListDlgProc::Enable(bool on) const {
  if (page_ == desktop::kNoWindow) return;
  for (int id : {ids::kStarList, ids::kAddStar, ids::kCopyStar, ids::kDeleteStar}) {
    desktop::EnableDlgItem(page_, id, on);
  }
}

void StarListDlgProc::Fill() {
  if (page_ == desktop::kNoWindow) return;
  const desktop::WindowHandle list = desktop::GetDlgItem(page_, ids::kStarList);
  desktop::ResetContent(list);
  const LensFlareObject* flare = Flare();
  const ParamBlock* stars = flare ? StarList(*flare) : nullptr;
  if (stars) {
    for (int i = 0; i < flare->NumStars(); ++i) {
      desktop::AddString(list, stars->GetChildName(kFirstListItem + i));
    }
  }
  MakeCurrent(0);
}

void StarListDlgProc::ShowStar(int star) const {
  norvik::ParamMap* map = starMap_();
  if (!map) return;
  IParamBlock* block = Flare() ? Flare()->GetStarBlock(FlareBlock::Star, star) : nullptr;
  map->setIPBlock(block);
  map->enable(block != nullptr);
}

void StarListDlgProc::MakeCurrent(int star) {
  current_ = star;
  if (page_ != desktop::kNoWindow) {
    desktop::SetCurSel(desktop::GetDlgItem(page_, ids::kStarList), star);
  }
  ShowStar(star);
  // Setting the object again has the preview draw it anew.
  if (Services().IsPreviewOpen()) Services().SetPreviewObject(Flare());
}

void StarListDlgProc::Add() {
  LensFlareObject* flare = Flare();
  if (!flare || !flare->AddStar()) return;
  const int star = flare->NumStars() - 1;
  desktop::AddString(desktop::GetDlgItem(page_, ids::kStarList),
                     StarList(*flare)->GetChildName(kFirstListItem + star));
  MakeCurrent(star);
}

void StarListDlgProc::Copy() {
  LensFlareObject* flare = Flare();
  ParamBlock* stars = flare ? StarList(*flare) : nullptr;
  if (!stars || current_ < 0 || current_ >= flare->NumStars()) return;
  const int source = kFirstListItem + current_;
  const std::string name = stars->GetChildName(source);
  ParamBlock* copy = CloneAlone(*stars->GetChild(source));
  if (!copy || !stars->AddChild(copy, name)) return;
  desktop::AddString(desktop::GetDlgItem(page_, ids::kStarList), name);
  MakeCurrent(flare->NumStars() - 1);
}

void StarListDlgProc::Delete() {
  LensFlareObject* flare = Flare();
  const int count = flare ? flare->NumStars() : 0;
  if (count < 2 || current_ < 0 || current_ >= count) return;
  const int star = current_;
  const bool last = star == count - 1;
  // The map leaves the star before it goes, for the one that takes its place in the list.
  ShowStar(last ? star - 1 : star + 1);
  if (!flare->RemoveStar(star)) {
    ShowStar(star);
    return;
  }
  desktop::DeleteString(desktop::GetDlgItem(page_, ids::kStarList), star);
  MakeCurrent(last ? star - 1 : star);
}

int StarListDlgProc::DlgProc(TimeValue, norvik::ParamMap*, desktop::WindowHandle dialog,
                             unsigned message, desktop::WParam wParam, desktop::LParam) {
  if (message == desktop::msg::kInitDialog) {
    page_ = dialog;
    Fill();
    return norvik::kHandled;
  }
  if (message == desktop::msg::kDestroy) page_ = desktop::kNoWindow;
  if (message != desktop::msg::kCommand) return norvik::kIgnored;
  const int id = desktop::LowWord(wParam), code = desktop::HighWord(wParam);
  if (id == ids::kStarList && code == desktop::kSelectionChanged) {
    const int selected = desktop::GetCurSel(desktop::GetDlgItem(page_, ids::kStarList));
    if (selected >= 0) MakeCurrent(selected);
    return norvik::kHandled;
  }
  if (code != desktop::kClicked) return norvik::kIgnored;
  switch (id) {
    case ids::kAddStar:
      Add();
      return norvik::kHandled;
    case ids::kCopyStar:
      Copy();
      return norvik::kHandled;
    case ids::kDeleteStar:
      Delete();
      return norvik::kHandled;
    default:
      return norvik::kIgnored;
  }
}

}  // namespace glintfx
