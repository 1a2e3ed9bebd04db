/*
 * Paints the fractal preview in a thread of its own, so that the panel stays usable during a slow
 * picture. The dialog's side puts a request into one port and waits at the other for the answer,
 * which the thread sends as soon as it has copied the parameters. The helper is therefore read
 * only while the requester stands still, and painting goes on from the copy. Start makes the ports
 * and the drawing area before the thread that uses them, and Stop ends the thread before it frees
 * them.
 */
#include "emberveil/ui/fractal_preview.h"

#include <optional>
#include <vector>

#include "desktop/messages.h"
#include "desktop/system.h"
#include "desktop/window.h"
#include "emberveil/registry_values.h"
#include "emberveil/ui/preview_picture.h"

namespace emberveil {
namespace {

constexpr const char* kSendPort = "TempestPrev Send";
constexpr const char* kReceivePort = "TempestPrev Recv";
// Between the control's edge and the picture.
constexpr int kBorder = 2;

// The display's gamma table is the identity.
int Channel(float value) { return static_cast<int>(value * 255); }

// Channels are cut, not rounded: 0.5 becomes 127, from 127.5.
desktop::ColorRef ToPixel(Color c) {
  return desktop::Rgb(Channel(c.r), Channel(c.g), Channel(c.b));
}

// Nothing when there is nothing to draw: no helper, no block, or the preview switched off.
std::optional<PreviewPicture> ReadPicture(ClusterHelper* helper, TimeValue t) {
  norvik::ParameterBlock* block = helper ? helper->GetPBlock() : nullptr;
  if (!block) return std::nullopt;
  PreviewPicture picture = PreviewPicture::Read(ClusterReader(*block, t));
  if (!picture.on) return std::nullopt;
  return picture;
}

}  // namespace

// Returns once the request is answered, not when the picture is finished. The result is false,
// without any waiting, when the ports don't exist or no message can be made.
bool FractalPreviewDlg::PreviewRequest(Command command, TimeValue t) {
  if (!send_ || !receive_) return false;
  norvik::MessagePtr request = norvik::AllocMsg(command, t);
  if (!request) return false;
  norvik::PutMsg(*send_, std::move(request));
  // Waiting can end with no message in the port, so the loop goes on until there is one.
  for (;;) {
    norvik::WaitPort(*receive_);
    if (norvik::MessagePtr answer = norvik::GetMsg(*receive_)) {
      norvik::ReplyMsg(std::move(answer));
      return true;
    }
  }
}

int FractalPreviewDlg::DlgProc(TimeValue t, norvik::ParamMap*, desktop::WindowHandle dialog,
                               unsigned message, desktop::WParam, desktop::LParam) {
  switch (message) {
    case desktop::msg::kInitDialog:
      Start(dialog);
      return norvik::kHandled;
    case desktop::msg::kPaint:
    case norvik::PM_ITEM_MAPPED:
    case norvik::PM_ITEM_REMAPPED:
      PreviewRequest(kRender, t);
      return norvik::kIgnored;
    case norvik::PM_HELP_REQUEST:
    case desktop::msg::kHelp:
      if (helper_) ShowHelp();
      return norvik::kHandled;
    case desktop::msg::kDestroy:
      Stop();
      return norvik::kIgnored;
    default:
      return norvik::kIgnored;
  }
}

void FractalPreviewDlg::Start(desktop::WindowHandle dialog) {
  // Assigning to a std::thread that still runs would end the program, so an earlier thread is
  // stopped first.
  Stop();
  send_.reset(norvik::CreateMsgPort(kSendPort));
  receive_.reset(norvik::CreateMsgPort(kReceivePort));
  if (!send_ || !receive_) return;
  area_ = std::make_unique<desktop::DeviceContext>(desktop::GetDlgItem(dialog, kPreviewAreaId));
  thread_ = std::thread(&FractalPreviewDlg::Run, this);
}

void FractalPreviewDlg::Stop() {
  // With no thread running nobody would answer the request, and the wait would never end.
  if (thread_.joinable()) {
    PreviewRequest(kQuit);
    thread_.join();
  }
  send_.reset();
  receive_.reset();
  area_.reset();
}

void FractalPreviewDlg::Acknowledge() { norvik::PutMsg(*receive_, norvik::AllocMsg(kAcknowledge)); }

void FractalPreviewDlg::Run() {
  desktop::LowerThreadPriority();
  for (bool running = true; running;) {
    norvik::WaitPort(*send_);
    // One wait may stand for several messages, so the port is emptied before the next wait.
    while (norvik::MessagePtr request = norvik::GetMsg(*send_)) {
      if (request->code == kQuit) {
        running = false;
        Acknowledge();
      } else if (request->code == kRender) {
        // Draw answers the request itself, early on. It returns false if it met a quit request
        // while painting, and &= keeps an earlier false.
        running &= Draw(static_cast<TimeValue>(request->value));
      } else {
        Acknowledge();
      }
    }
  }
}

bool FractalPreviewDlg::Draw(TimeValue t) {
  bool running = true;
  // Each pass paints one picture. A newer render request abandons the pass and starts another,
  // which reads the parameters afresh and only then answers that request.
  for (bool restart = true; restart;) {
    restart = false;
    const std::optional<PreviewPicture> picture = ReadPicture(helper_.get(), t);
    // From here on the requester goes its way, and the thread sees nothing but its copies.
    Acknowledge();
    if (!picture) return running;

    const desktop::Rect bounds = area_->Bounds();
    const PreviewArea area{bounds.left + kBorder, bounds.top + kBorder, bounds.right - kBorder,
                           bounds.bottom - kBorder};
    if (area.Width() <= 0 || area.Height() <= 0) return running;
    area_->FillRect({area.left, area.top, area.right, area.bottom}, ToPixel(picture->background));
    std::vector<desktop::ColorRef> row(area.Width());
    for (int y = area.top; y < area.bottom && !restart; ++y) {
      // Looking once per row means that a requester waits for one row of pixels at most.
      if (norvik::MessagePtr next = norvik::GetMsg(*send_)) {
        if (next->code == kQuit) {
          // The picture is still finished.
          running = false;
          Acknowledge();
        } else if (next->code == kRender) {
          t = static_cast<TimeValue>(next->value);
          restart = true;
          // Skips this row, and the loop's condition then ends the picture.
          continue;
        } else {
          Acknowledge();
        }
      }
      for (int x = area.left; x < area.right; ++x) {
        row[x - area.left] = ToPixel(PreviewPixel(*picture, area, x, y));
      }
      area_->SetPixels(area.left, y, row);
      std::this_thread::yield();
    }
    // Counts completed pictures only, not those given up for a newer request.
    if (!restart) ++finished_;
  }
  return running;
}

}  // namespace emberveil
