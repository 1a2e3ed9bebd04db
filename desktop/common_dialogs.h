// The desktop's own dialogs: choosing a file, a colour or an entry of a menu.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/types.h"

namespace desktop {

struct FileFilter {
  std::string label;    // "Gradients (*.grd)"
  std::string pattern;  // "*.grd"; "*.*" is every file.
};

struct FileDialogOptions {
  WindowHandle owner = kNoWindow;
  std::string title;
  std::vector<FileFilter> filters;  // The first is selected.
  std::string folder;               // Where it starts; the desktop chooses when empty.
  std::string fileName;             // What the name field starts with.
  // Such as "grd": added to a name without an extension, before the question about overwriting.
  std::string defaultExtension;
  // A child dialog beside the file controls, and its procedure, which gets msg::kFileNameChanged
  // besides a dialog's usual messages. It is destroyed before the file dialog returns.
  const DialogTemplate* extension = nullptr;
  WindowProc hook;
};

// The full path chosen; nothing after Cancel or without a display. The file to open need not exist.
// Saving asks before it names one that does.
std::optional<std::string> GetOpenFileName(const FileDialogOptions& options);
std::optional<std::string> GetSaveFileName(const FileDialogOptions& options);

// A modeless colour picker, open until the user closes it or the object goes.
class ColorPicker {
 public:
  struct Target {
    std::string title;
    ColorRef color = 0;
    // One or more changes in progress, then a final one when the user lets go.
    std::function<void(ColorRef color, bool final)> changed;
    // The user closed the picker, or its owner was destroyed. This may delete the picker.
    std::function<void()> closed;
  };

  ColorPicker(WindowHandle owner, Target target);
  ColorPicker(const ColorPicker&) = delete;
  ColorPicker& operator=(const ColorPicker&) = delete;
  ~ColorPicker();

  bool IsOpen() const;
  // Neither calls a callback.
  void Retarget(Target target);
  void SetColor(ColorRef color);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// An entry without a text is a separator.
struct MenuItem {
  std::string text;
  int id = 0;
};

// Shows a menu at a point of the screen and answers the id chosen.
std::optional<int> TrackPopupMenu(const std::vector<MenuItem>& items, Point at);

}  // namespace desktop
