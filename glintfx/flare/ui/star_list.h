// The list of stars on the Star Filter page: adding, copying and deleting stars, and choosing the
// one that the page's star map shows.
#pragma once

#include <functional>

#include "glintfx/flare/ui/flare_dialogs.h"

namespace glintfx {

class StarListDlgProc final : public FlareDialog {
 public:
  // The map that shows the current star; null while there is none.
  explicit StarListDlgProc(std::function<norvik::ParamMap*()> starMap)
      : starMap_(std::move(starMap)) {}

  // Fills the list again and makes the first star current.
  void SetObject(LensFlareObject* flare) override;
  void Enable(bool on) const;
  int Current() const { return current_; }

  int DlgProc(TimeValue t, norvik::ParamMap* map, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam lParam) override;

 private:
  void Fill();
  void MakeCurrent(int star);
  void ShowStar(int star) const;
  void Add();
  void Copy();
  void Delete();

  std::function<norvik::ParamMap*()> starMap_;
  desktop::WindowHandle page_ = desktop::kNoWindow;
  int current_ = 0;
};

}  // namespace glintfx
