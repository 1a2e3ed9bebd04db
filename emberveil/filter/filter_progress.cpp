/*
 * Sends progress to the renderer's callback or, without one, as messages to the window, and
 * refreshes the bitmap's display in strips. refreshedRow_ carries the end of the last strip from
 * call to call.
 */
#include "emberveil/filter/filter_progress.h"

#include "desktop/window.h"
#include "host/sdk/image_filter.h"

namespace emberveil {

void FilterProgress::Announce() const {
  if (callback_) {
    callback_->SetTitle("Rendering Emberveil");
  } else {
    desktop::SendMessage(window_, kFilterText, 0, reinterpret_cast<desktop::LParam>("Emberveil"));
  }
}

bool FilterProgress::Report(int row, int lastRow) const {
  if (callback_) return callback_->Progress(row, lastRow);
  int abort = 0;
  desktop::SendMessage(window_, kFilterProgress, row, lastRow);
  // The answer comes back through the pointer to a local, so it must be written before this call
  // returns.
  desktop::SendMessage(window_, kFilterCheckAbort, 0, reinterpret_cast<desktop::LParam>(&abort));
  return abort == 0;
}

bool FilterProgress::RowDone(int row, int parity) {
  constexpr int kRowsPerRefresh = 40;
  const int lastRow = bitmap_.Height() - 1;
  const bool goOn = Report(row, lastRow);
  // With parity 1 these are rows 1, 41, 81 and so on, since that field has no row 40.
  if (row % kRowsPerRefresh == parity || row == lastRow) {
    // A second field starts at the top again.
    bitmap_.RefreshWindow({0, row < refreshedRow_ ? 0 : refreshedRow_, bitmap_.Width(), row});
    refreshedRow_ = row;
  }
  return goOn;
}

}  // namespace emberveil
