// The pixels behind a device context, shared between the threads that draw and the one that shows
// them. Private to the desktop layer.
#pragma once

#include <atomic>
#include <mutex>

#include "desktop/picture.h"
#include "desktop/types.h"

namespace desktop::core {

constexpr std::uint32_t ToPixel(ColorRef color) {
  return 0xFF000000u | Rgb(BlueOf(color), GreenOf(color), RedOf(color));
}

class Surface {
 public:
  Surface(Size size, ColorRef background);

  // Both run their function on the picture, under the lock.
  template <class Look>
  auto Read(Look look) const {
    const std::lock_guard lock(mutex_);
    return look(picture_);
  }
  template <class Change>
  void Write(Change change) {
    {
      const std::lock_guard lock(mutex_);
      change(picture_);
    }
    MarkChanged();
  }

  void Erase();
  // A new size erases it.
  void Resize(Size size);

  // Whether it was written since the last call.
  bool TakeChanged() { return changed_.exchange(false); }

  // A descriptor that becomes readable when any surface is written. Worker threads wake the
  // user-interface thread through it and so never enter the toolkit.
  static int WakeDescriptor();

 private:
  void MarkChanged();

  const ColorRef background_;
  mutable std::mutex mutex_;
  Picture picture_;
  // Starts set, so that a surface which nobody shows wakes nobody.
  std::atomic<bool> changed_ = true;
};

}  // namespace desktop::core
