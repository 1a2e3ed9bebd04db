// The connection to the display. While there is none, no window can be put on the screen: whatever
// would make one answers kNoWindow. Everything that touches the screen belongs to the thread that
// made the Application, except where a header says otherwise.
#pragma once

#include <memory>

namespace desktop {

class Application {
 public:
  // Whether the environment names a display. If that one then cannot be reached, the constructor
  // says so in a line and ends the process with status 1.
  static bool DisplayIsNamed();

  Application();
  // Destroys the windows that are still on the screen.
  ~Application();

  // Handles events until the last top-level window is closed.
  void Run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether an Application exists.
bool HasDisplay();

// Handles the events that are waiting and repaints what is due.
void ProcessEvents();

}  // namespace desktop
