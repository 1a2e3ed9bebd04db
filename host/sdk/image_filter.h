// A step of the Video Post queue, which works on the finished picture in place.
#pragma once

#include <span>
#include <string>

#include "desktop/types.h"
#include "host/sdk/bitmap.h"
#include "host/sdk/reference.h"

namespace host {

// Messages that a filter sends to the Video Post window.
inline constexpr unsigned kFilterProgress = 0x420;    // wParam of lParam lines are done.
inline constexpr unsigned kFilterCheckAbort = 0x421;  // lParam is an int*, set nonzero to abort.
inline constexpr unsigned kFilterText = 0x422;        // lParam is the next step's const char*.

inline constexpr unsigned kFilterCapMask = 1;
inline constexpr unsigned kFilterCapControl = 2;
inline constexpr unsigned kFilterCapFilter = 4;

class ImageFilter : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() const override { return kFilterSuperClass; }

  virtual std::string Description() const = 0;
  virtual std::string AuthorName() const = 0;
  virtual std::string CopyrightMessage() const = 0;
  virtual unsigned Version() const = 0;
  virtual unsigned Capability() const = 0;

  virtual void ShowAbout(desktop::WindowHandle /*parent*/) {}
  // The set-up dialog; true when it was accepted.
  virtual bool ShowControl(desktop::WindowHandle /*parent*/) { return false; }

  // Both are borrowed, and may be null.
  virtual void SetSource(Bitmap* source) { source_ = source; }
  virtual void SetMask(Bitmap* mask) { mask_ = mask; }
  virtual unsigned ChannelsRequired() { return 0; }
  // The filter has joined the queue, or the scene's tracks have changed.
  virtual void FilterUpdate() {}
  // True also after an abort.
  virtual bool Render(desktop::WindowHandle videoPost) = 0;

  // The record that the host keeps for the filter. Its buffers have exactly the size asked for.
  virtual std::size_t EvaluateConfigure() const { return 0; }
  virtual bool LoadConfigure(const void*) { return true; }
  virtual bool SaveConfigure(void*) const { return true; }

  // These two keep that record in the scene file.
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  Interface& Max() const;

 protected:
  Bitmap* source_ = nullptr;
  Bitmap* mask_ = nullptr;
};

}  // namespace host
