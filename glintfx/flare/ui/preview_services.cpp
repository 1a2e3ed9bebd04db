/*
 * Connects the flare dialogs to the file dialogs and to the top-level preview. The class keeps no
 * state: each call looks up the current preview afresh, because the user may have closed its
 * window since the last one.
 */
#include "glintfx/flare/ui/preview_services.h"

#include "glintfx/flare/model/flare_object.h"
#include "glintfx/flare/ui/flare_file_dialogs.h"
#include "glintfx/flare/ui/preview_window.h"

namespace glintfx {
namespace {

class FilesAndPreview final : public FlareServices {
 public:
  bool LoadFlareFile(LensFlareObject& flare, desktop::WindowHandle parent, TimeValue t) override {
    return LoadLensflareFile(flare, t, parent);
  }
  bool SaveFlareFile(LensFlareObject& flare, desktop::WindowHandle parent, TimeValue t) override {
    return SaveLensflareFile(flare, t, parent);
  }

  bool IsPreviewOpen() const override { return GetCurrentPreview() != nullptr; }
  void ShowPreview(LensFlareObject& flare, bool open) override {
    // Already as asked: another flare may be shown, but the dialogs get no notice.
    if (open == IsPreviewOpen()) {
      if (open) SetPreviewObject(&flare);
      return;
    }
    if (open) {
      OpenPreview(flare);
    } else {
      ClosePreview();
    }
    // A window closed by ClosePreview gives no notice of its own, unlike one that the user closes,
    // so it is sent here.
    EditorOf(flare).SettingChanged(flare, kPreviewId);
  }
  void SetPreviewObject(LensFlareObject* flare) override {
    // Showing the same flare again would start the picture over, so it is left out.
    if (PreviewWindow* preview = GetCurrentPreview(); preview && preview->Object() != flare) {
      preview->SetObject(flare);
    }
  }
  void SetPreviewTime(TimeValue t) override {
    if (PreviewWindow* preview = GetCurrentPreview()) preview->SetTime(t);
  }
  void RedrawPreview() override {
    if (PreviewWindow* preview = GetCurrentPreview()) preview->Redraw();
  }
  void MarkPreviewReflection(int globalIndex) override {
    if (PreviewWindow* preview = GetCurrentPreview()) preview->MarkReflection(globalIndex);
  }
};

}  // namespace

std::shared_ptr<FlareServices> MakeFlareServices() { return std::make_shared<FilesAndPreview>(); }

}  // namespace glintfx
