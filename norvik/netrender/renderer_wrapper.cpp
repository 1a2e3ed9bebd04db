/*
 * Passes a renderer's work on to the one it wraps and adds image filters around it. Open makes the
 * filters, Render runs them over each frame that the wrapped renderer has finished, and Close
 * deletes them. The render dialog follows the same pattern through WrapperParamDlg, which joins
 * both sets of pages. The derived class supplies the filters through virtual methods, so the order
 * of the steps is fixed here.
 */
#include "norvik/netrender/renderer_wrapper.h"

#include <utility>

#include "desktop/message_box.h"
#include "host/sdk/interface.h"

namespace norvik {

// The wrapped renderer's pages, and those of the wrapper's filters after them.
class WrapperParamDlg final : public RendParamDlg {
 public:
  WrapperParamDlg(RendererWrapper& wrapper, IRendParams& dialog,
                  std::unique_ptr<RendParamDlg> wrapped)
      : wrapper_(&wrapper), dialog_(dialog), wrapped_(std::move(wrapped)) {
    wrapper.AddPages(dialog);
  }
  WrapperParamDlg(const WrapperParamDlg&) = delete;
  WrapperParamDlg& operator=(const WrapperParamDlg&) = delete;
  ~WrapperParamDlg() override {
    wrapped_.reset();
    if (wrapper_) wrapper_->DeletePages(dialog_);
  }

  void AcceptParams() override {
    if (wrapper_) wrapper_->AcceptPages();
    if (wrapped_) wrapped_->AcceptParams();
  }

 private:
  Ref<RendererWrapper> wrapper_;
  IRendParams& dialog_;
  std::unique_ptr<RendParamDlg> wrapped_;
};

// Done here because NumRefs, GetReference and SetReference still dispatch to this class; in a base
// destructor these overrides would be gone.
RendererWrapper::~RendererWrapper() { DeleteAllRefsFromMe(); }

void RendererWrapper::Wrap(Renderer* renderer) {
  Ref<Renderer> inner = renderer;
  // Called from the derived constructor's body, so ClassID() already resolves to the derived
  // class.
  if (!renderer || renderer->ClassID() == ClassID()) {
    inner = static_cast<Renderer*>(
        GetCOREInterface()->CreateInstance(kRendererSuperClass, kDefaultRendererClassID));
  }
  ReplaceReference(0, inner.get());
}

std::string RendererWrapper::GetClassName() const {
  return wrapped_ ? wrapped_->GetClassName() : OwnName();
}

void RendererWrapper::SetReference(int i, ReferenceTarget* target) {
  if (i != 0) return;
  // Null empties the slot. A target that is no renderer leaves it as it was, since the cast relies
  // on the superclass.
  if (!target || target->SuperClassID() == kRendererSuperClass) {
    wrapped_ = static_cast<Renderer*>(target);
  }
}

ReferenceTarget* RendererWrapper::Clone(RemapDir&) {
  const Ref<Renderer> inner = wrapped_ ? CloneAlone(*wrapped_) : nullptr;
  return MakeAround(inner.get());
}

bool RendererWrapper::Open(const RendParams& params) {
  if (!wrapped_) return false;
  MakeFilters();
  return wrapped_->Open(params);
}

bool RendererWrapper::Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) {
  if (!wrapped_) return false;
  const unsigned present = bitmap.ChannelsPresent(), required = ChannelsRequired();
  // Adds what is missing and keeps what is there: present 0b0011 with required 0b0110 asks for
  // 0b0111.
  if ((present & required) != required) bitmap.CreateChannels(present | required);
  SetSource(&bitmap);
  // The filters run only on a frame that was rendered, and a filter's failure fails the frame.
  const bool rendered = wrapped_->Render(t, bitmap, progress) && RunFilters(t, progress);
  // The picture is the caller's, and goes before the filters do.
  SetSource(nullptr);
  if (rendered) bitmap.RefreshWindow();
  return rendered;
}

void RendererWrapper::Close() {
  DeleteFilters();
  if (wrapped_) wrapped_->Close();
}

std::unique_ptr<RendParamDlg> RendererWrapper::CreateParamDialog(IRendParams& dialog,
                                                                 bool progressive) {
  if (!wrapped_) return nullptr;
  // A progressive dialog gets no filter pages, so no filters are made for it either.
  if (progressive) return wrapped_->CreateParamDialog(dialog, true);
  MakeFilters();
  // The wrapped renderer's pages are made as an argument, before the constructor's body adds those
  // of the filters.
  return std::make_unique<WrapperParamDlg>(*this, dialog,
                                           wrapped_->CreateParamDialog(dialog, false));
}

void RendererWrapper::ResetParams() {
  if (wrapped_) wrapped_->ResetParams();
  ResetFilters();
}

Renderer* FindWrapper(Renderer* renderer, Class_ID wrapperClass) {
  // Wrappers of other modules are known by their one reference, not by their type.
  while (renderer && renderer->ClassID() != wrapperClass) {
    ReferenceTarget* inner = renderer->NumRefs() == 1 ? renderer->GetReference(0) : nullptr;
    renderer = inner && inner->SuperClassID() == kRendererSuperClass ? static_cast<Renderer*>(inner)
                                                                     : nullptr;
  }
  return renderer;
}

void ReportFilterFailure(const std::string& description, TimeValue t) {
  // The division drops part frames: at 160 ticks per frame, t = 500 is reported as frame 3.
  const std::string text =
      "Error Executing " + description + " in Frame " + std::to_string(t / GetTicksPerFrame());
  Interface& core = *GetCOREInterface();
  if (core.IsNetServer()) {
    core.WriteNetworkLog(text);
  } else {
    desktop::MessageBox(core.GetMAXHWnd(), text, "Error");
  }
}

}  // namespace norvik
