// A live picture of the flare being edited, drawn by the flare engine row by row on a thread of its
// own, either in a top-level window "Preview" or in a window that it is given, such as a control
// of the file dialogs.
//
// The user-interface thread and the preview thread talk only through two message ports, and every
// request waits until the thread has taken it in. The thread reads the flare only then, while the
// user interface waits, into a picture of its own; afterwards the flare may change or go.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "desktop/types.h"
#include "glintfx/namespace.h"
#include "host/sdk/reference.h"
#include "host/sdk/time.h"
#include "norvik/base/message_port.h"

namespace glintfx {

class LensFlareObject;

inline constexpr const char* kPreviewClass = "PreviewWndClass";

enum class PreviewRequest : std::uint32_t {
  Quit = 1,
  Redraw = 2,
  Resize = 3,  // Width in the low 16 bits, height in the high 16.
  Time = 4,
  Show = 5,  // The object, or 0 for none.
  Acknowledge = 6,
};

class PreviewWindow {
 public:
  PreviewWindow() = default;
  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;
  ~PreviewWindow() { Stop(); }

  // Draws into the window, or opens a top-level one of its own when there is none. False when it
  // is being closed or could not start.
  bool Start(LensFlareObject* object, desktop::WindowHandle window = desktop::kNoWindow);
  // Ends the thread, and then closes the window if it is its own. It may be started again.
  void Stop();

  // False when the request could not be made.
  bool Send(PreviewRequest request, std::intptr_t value = 0);
  bool Redraw() { return Send(PreviewRequest::Redraw); }
  void SetObject(LensFlareObject* object);
  void SetTime(TimeValue t);
  // Counted through all sets; -1 marks none.
  void MarkReflection(int index);

  desktop::WindowHandle Window() const { return window_; }
  bool OwnsWindow() const { return ownWindow_; }
  bool IsRunning() const { return thread_.joinable(); }
  LensFlareObject* Object() const { return object_.get(); }

  desktop::LResult WindowProc(desktop::WindowHandle window, unsigned message,
                              desktop::WParam wParam, desktop::LParam lParam);

 private:
  bool CreateOwnWindow();
  // Sends without starting anything.
  bool Post(PreviewRequest request, std::intptr_t value);
  void ThreadMain(desktop::WindowHandle window, int width, int height, TimeValue t);

  desktop::WindowHandle window_ = desktop::kNoWindow;
  bool ownWindow_ = false;
  bool closing_ = false;
  norvik::OwnedPort sendPort_, replyPort_;
  std::thread thread_;
  Weak<LensFlareObject> object_;
  // What the thread was last told to show. It is told of none before it could see a deleted one.
  LensFlareObject* shown_ = nullptr;
  TimeValue time_ = 0;
  std::atomic<int> markedReflection_{-1};
};

// The preview that has the top-level window, or null.
PreviewWindow* GetCurrentPreview();

// The class of the top-level window, registered while the module is attached.
void RegisterPreviewClass();
void UnregisterPreviewClass();
// The top-level preview, opened when there is none, shows the flare.
PreviewWindow* OpenPreview(LensFlareObject& flare);
// Closes the top-level preview, if there is one.
void ClosePreview();

}  // namespace glintfx
