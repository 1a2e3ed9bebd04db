// The live picture of one particle in the "Fractal-Tempest" rollup. A thread of the lowest priority
// draws it, so that editing stays quick; the rollup asks for a picture through a message port and
// waits until the thread has copied what it needs. A newer request restarts the drawing.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "desktop/drawing.h"
#include "emberveil/cluster/cluster_helper.h"
#include "norvik/base/message_port.h"
#include "norvik/maps/user_dialog.h"

namespace emberveil {

inline constexpr int kPreviewAreaId = 1773;

class FractalPreviewDlg final : public norvik::ParamMapUserDlg {
 public:
  enum Command : std::uint32_t { kQuit = 0, kRender = 1 };
  static constexpr std::uint32_t kAcknowledge = 99;

  explicit FractalPreviewDlg(ClusterHelper* helper) : helper_(helper) {}
  ~FractalPreviewDlg() override { Stop(); }

  void SetHelper(ClusterHelper* helper) { helper_ = helper; }
  // Blocks until the thread has taken the request. False without a thread to ask.
  bool PreviewRequest(Command command, TimeValue t = 0);
  // The pictures that have been drawn to the end, for whoever waits for one.
  int PicturesFinished() const { return finished_.load(); }

  int DlgProc(TimeValue t, norvik::ParamMap* map, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam lParam) override;

 private:
  void Start(desktop::WindowHandle dialog);
  // Waits for the picture being drawn.
  void Stop();
  void Run();
  // Draws at the time asked, and again for each newer request. False once it was told to quit.
  bool Draw(TimeValue t);
  void Acknowledge();

  // The helper served. The thread reads it, and the block, only while the requester waits.
  Weak<ClusterHelper> helper_;
  norvik::OwnedPort send_, receive_;
  std::unique_ptr<desktop::DeviceContext> area_;
  std::thread thread_;
  std::atomic<int> finished_ = 0;
};

}  // namespace emberveil
