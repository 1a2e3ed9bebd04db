// A renderer that stands around the user's own and runs image filters over every frame that it
// renders, so that an ordinary render, or a render server without Video Post, gets the filters'
// effects. Each plug-in derives one for its own filters.
#pragma once

#include <memory>
#include <string>

#include "host/sdk/renderer.h"
#include "norvik/api.h"

namespace norvik {

class NORVIK_API RendererWrapper : public Renderer {
 public:
  RendererWrapper(const RendererWrapper&) = delete;
  RendererWrapper& operator=(const RendererWrapper&) = delete;
  ~RendererWrapper() override;

  Renderer* GetWrappedRenderer() const { return wrapped_; }

  std::string GetClassName() const override;
  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == 0 ? wrapped_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

  bool Open(const RendParams& params) override;
  bool Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) override;
  void Close() override;
  std::unique_ptr<RendParamDlg> CreateParamDialog(IRendParams& dialog, bool progressive) override;
  void ResetParams() override;

 protected:
  RendererWrapper() = default;
  // For the derived constructor. A null renderer, or a wrapper of this same class, gives way to a
  // new default renderer, so that a wrapper never wraps its like directly.
  void Wrap(Renderer* renderer);

  // The name when nothing is wrapped.
  virtual std::string OwnName() const = 0;
  virtual RendererWrapper* MakeAround(Renderer* renderer) const = 0;

  // The filters exist from Open, or from the dialog, to Close.
  virtual void MakeFilters() = 0;
  virtual void DeleteFilters() = 0;
  virtual unsigned ChannelsRequired() const = 0;
  virtual void SetSource(Bitmap* source) = 0;
  // False after a failure, which the filters have reported by then.
  virtual bool RunFilters(TimeValue t, RendProgressCallback* progress) = 0;
  virtual void ResetFilters() = 0;

  // The filters' pages in the render dialog.
  virtual void AddPages(IRendParams& dialog) = 0;
  virtual void AcceptPages() = 0;
  virtual void DeletePages(IRendParams& dialog) = 0;

 private:
  friend class WrapperParamDlg;

  Renderer* wrapped_ = nullptr;
};

// The wrapper of that class in the chain of wrappers that begins with this renderer; null when
// there is none.
NORVIK_API Renderer* FindWrapper(Renderer* renderer, Class_ID wrapperClass);

// Tells the user of a filter that failed on a frame, or a render server's log.
NORVIK_API void ReportFilterFailure(const std::string& description, TimeValue t);

}  // namespace norvik
