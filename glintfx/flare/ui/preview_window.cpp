/*
 * Draws a flare into a window from a second thread, which takes requests from one port and answers
 * on another. Start gets the window, the ports and the thread in that order; Stop sends Quit,
 * joins the thread and then gives up the ports and the window. In between, changes go through
 * Send, which blocks until the thread has replied, so requests cannot overtake each other. The
 * top-level preview is kept in current and topLevel; a preview in a given window appears in
 * neither.
 */
#include "glintfx/flare/ui/preview_window.h"

#include <memory>

#include "desktop/drawing.h"
#include "desktop/screen.h"
#include "glintfx/flare/model/flare_object.h"
#include "glintfx/flare/render/preview_engine.h"
#include "host/sdk/interface.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using norvik::MessagePtr;

PreviewWindow* current = nullptr;
// The top-level preview of the flare being edited. It goes when the user closes its window.
std::unique_ptr<PreviewWindow> topLevel;
// Where the top-level window was when it was last closed; empty until then.
desktop::Rect rememberedRect{0, 0, -1, -1};

constexpr desktop::Size kDefaultSize{200, 180};

TimeValue CoreTime() {
  const Interface* core = GetCOREInterface();
  return core ? core->GetTime() : 0;
}

desktop::LResult PreviewWndProc(WindowHandle window, unsigned message, desktop::WParam wParam,
                                desktop::LParam lParam) {
  // Kept in a local, because handling kDestroy clears current. While Stop destroys the window,
  // current still names the preview, so the test below fails and the object is not deleted under
  // Stop.
  PreviewWindow* preview = current;
  if (!preview) return desktop::DefWindowProc(window, message, wParam, lParam);
  const desktop::LResult result = preview->WindowProc(window, message, wParam, lParam);
  // Closed by the user rather than stopped.
  if (message == desktop::msg::kDestroy && current != preview && topLevel.get() == preview) {
    topLevel.reset();
  }
  return result;
}

}  // namespace

PreviewWindow* GetCurrentPreview() { return current; }

void RegisterPreviewClass() {
  desktop::RegisterClass({.name = kPreviewClass,
                          .proc = PreviewWndProc,
                          .size = kDefaultSize,
                          .background = desktop::colors::kBlack});
}

void UnregisterPreviewClass() {
  ClosePreview();
  desktop::UnregisterClass(kPreviewClass);
}

PreviewWindow* OpenPreview(LensFlareObject& flare) {
  if (current) {
    current->SetObject(&flare);
    return current;
  }
  topLevel = std::make_unique<PreviewWindow>();
  // If Start fails, deleting the preview also closes a window that it had opened.
  if (!topLevel->Start(&flare)) topLevel.reset();
  return topLevel.get();
}

void ClosePreview() {
  if (PreviewWindow* preview = current) {
    preview->Stop();
    if (topLevel.get() == preview) topLevel.reset();
  }
}

bool PreviewWindow::Start(LensFlareObject* object, WindowHandle window) {
  if (closing_) return false;
  if (IsRunning()) {
    SetObject(object);
    return true;
  }
  object_ = object;
  if (window != desktop::kNoWindow) {
    window_ = window;
    ownWindow_ = false;
  } else if (!CreateOwnWindow()) {
    return false;
  }
  time_ = CoreTime();
  sendPort_.reset(norvik::CreateMsgPort("PreviewOne Send"));
  replyPort_.reset(norvik::CreateMsgPort("PreviewOne Recv"));
  if (!sendPort_ || !replyPort_) {
    sendPort_.reset();
    replyPort_.reset();
    return false;
  }
  const desktop::Rect client = desktop::GetClientRect(window_);
  thread_ = std::thread(&PreviewWindow::ThreadMain, this, window_, client.Width(), client.Height(),
                        time_);
  // The new thread shows nothing yet; SetObject tells it what to show and waits until the first
  // picture is set up.
  shown_ = nullptr;
  SetObject(object);
  return true;
}

bool PreviewWindow::CreateOwnWindow() {
  if (window_ != desktop::kNoWindow) return true;
  const Interface* core = GetCOREInterface();
  desktop::TopLevelOptions options{.title = "Preview",
                                   .owner = core ? core->GetMAXHWnd() : desktop::kNoWindow,
                                   .size = kDefaultSize,
                                   .topmost = true};
  // The empty rectangle has right -1 and left 0, so the first window keeps its default place.
  const bool remembered = rememberedRect.right >= rememberedRect.left;
  window_ = desktop::CreateWindow(kPreviewClass, options);
  if (window_ == desktop::kNoWindow) return false;
  if (remembered) desktop::MoveWindow(window_, rememberedRect);
  ownWindow_ = true;
  // Messages sent during creation went to DefWindowProc. From here on they reach WindowProc, where
  // a request finds no ports yet and is dropped.
  current = this;
  desktop::ShowWindow(window_);
  desktop::UpdateWindow(window_);
  return true;
}

void PreviewWindow::Stop() {
  if (IsRunning()) {
    Post(PreviewRequest::Quit, 0);
    thread_.join();
  }
  // Not before the join: the thread uses both ports up to its last reply.
  sendPort_.reset();
  replyPort_.reset();
  shown_ = nullptr;
  if (window_ == desktop::kNoWindow) return;
  // While the window is destroyed, closing_ keeps messages from starting the preview again through
  // Send. With window_ cleared as well, WindowProc ignores the kDestroy that follows.
  closing_ = true;
  const WindowHandle window = window_;
  window_ = desktop::kNoWindow;
  if (ownWindow_) desktop::DestroyWindow(window);
  if (current == this) current = nullptr;
  closing_ = false;
}

bool PreviewWindow::Send(PreviewRequest request, std::intptr_t value) {
  // After Stop, a request opens the preview anew with the last object, in a top-level window of
  // its own.
  if (window_ == desktop::kNoWindow && !IsRunning() && !closing_) Start(object_.get());
  return Post(request, value);
}

bool PreviewWindow::Post(PreviewRequest request, std::intptr_t value) {
  if (!sendPort_ || !replyPort_) return false;
  // A flare that has been deleted is taken off the thread before it could set up from it.
  if (shown_ && !object_ && request != PreviewRequest::Show) {
    shown_ = nullptr;
    if (!Post(PreviewRequest::Show, 0)) return false;
  }
  MessagePtr message = norvik::AllocMsg(static_cast<std::uint32_t>(request), value);
  if (!message) return false;
  if (request == PreviewRequest::Show) shown_ = reinterpret_cast<LensFlareObject*>(value);
  norvik::PutMsg(*sendPort_, std::move(message));
  // This wait is what lets the thread read the flare without a lock. A wait that brings no message
  // is repeated.
  for (;;) {
    norvik::WaitPort(*replyPort_);
    if (MessagePtr reply = norvik::GetMsg(*replyPort_)) {
      norvik::ReplyMsg(std::move(reply));
      return true;
    }
  }
}

void PreviewWindow::SetObject(LensFlareObject* object) {
  object_ = object;
  Send(PreviewRequest::Show, reinterpret_cast<std::intptr_t>(object));
}

void PreviewWindow::SetTime(TimeValue t) {
  time_ = t;
  Send(PreviewRequest::Time, t);
}

void PreviewWindow::MarkReflection(int index) {
  // Not sent with the request: the thread loads it when it sets up the next picture, hence the
  // atomic.
  markedReflection_.store(index);
  Redraw();
}

desktop::LResult PreviewWindow::WindowProc(WindowHandle window, unsigned message,
                                           desktop::WParam wParam, desktop::LParam lParam) {
  switch (message) {
    case desktop::msg::kDestroy: {
      if (window != window_) return 0;
      rememberedRect = desktop::GetWindowRect(window);
      if (!closing_) {
        // The thread ends before the window goes, and the window is not opened again.
        closing_ = true;
        // With no window left, Stop ends the thread but does not destroy a window that is going
        // already.
        window_ = desktop::kNoWindow;
        Stop();
        closing_ = false;
        if (current == this) current = nullptr;
        if (LensFlareObject* flare = object_.get())
          EditorOf(*flare).SettingChanged(*flare, kPreviewId);
        object_ = nullptr;
      }
      return 0;
    }
    case desktop::msg::kSize:
      Send(PreviewRequest::Resize, static_cast<std::intptr_t>(lParam));
      return 0;
    case desktop::msg::kPaint:
      Redraw();
      return 0;
    default:
      return ownWindow_ ? desktop::DefWindowProc(window, message, wParam, lParam) : 0;
  }
}

// The parameters are the thread's own copies and change as requests arrive. The port is looked at
// before each row, so a request that comes during drawing waits for about one row.
void PreviewWindow::ThreadMain(WindowHandle window, int width, int height, TimeValue t) {
  desktop::DeviceContext dc(window);
  dc.SetPen(desktop::colors::kBlack);
  dc.SetBrush(desktop::colors::kBlack);
  const LensFlareObject* shown = nullptr;
  bool running = true;

  const auto acknowledge = [this] {
    norvik::PutMsg(*replyPort_, norvik::AllocMsg(Index(PreviewRequest::Acknowledge)));
  };
  // Takes a request in; answers whether it changes the picture.
  const auto take = [&](const norvik::Message& message) {
    switch (static_cast<PreviewRequest>(message.code)) {
      case PreviewRequest::Quit:
        running = false;
        return false;
      case PreviewRequest::Resize:
        // A size of 200 by 180 comes as 180 * 65536 + 200 = 11796680: the low 16 bits give 200,
        // the next 16 give 180.
        width = static_cast<int>(message.value & 0xFFFF);
        height = static_cast<int>((message.value >> 16) & 0xFFFF);
        return true;
      case PreviewRequest::Time:
        t = static_cast<TimeValue>(message.value);
        return true;
      case PreviewRequest::Show:
        shown = reinterpret_cast<const LensFlareObject*>(message.value);
        return true;
      case PreviewRequest::Redraw:
        return true;
      default:
        return false;
    }
  };

  while (running) {
    norvik::WaitPort(*sendPort_);
    const MessagePtr message = norvik::GetMsg(*sendPort_);
    if (!message) continue;
    if (!take(*message)) {
      acknowledge();
      continue;
    }
    // Each request that changes the picture is acknowledged once its set-up is done.
    for (bool restart = true; restart;) {
      restart = false;
      if (!shown) {
        acknowledge();
        dc.Rectangle({0, 0, width, height});
        break;
      }
      // The flare is read while the user interface waits for the acknowledgement.
      FlarePreviewEngine engine(*shown, t, width, height, markedReflection_.load());
      acknowledge();
      for (int y = 0; y < height; ++y) {
        if (const MessagePtr next = norvik::GetMsg(*sendPort_)) {
          // Quit is acknowledged here and ends the loops. A request that changes the picture is
          // acknowledged in the next round, after the new set-up. Any other is acknowledged at
          // once and the drawing goes on.
          restart = take(*next);
          if (!running) {
            acknowledge();
            break;
          }
          if (restart) break;
          acknowledge();
        }
        dc.SetPixels(0, y, engine.DrawPreviewRow(y));
        std::this_thread::yield();
      }
    }
  }
}

}  // namespace glintfx
