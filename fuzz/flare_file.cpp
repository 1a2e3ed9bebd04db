// A flare settings file (.gwf) read into a flare with all its sections, as the Load dialog does,
// then drawn as the preview beside it draws it.
#include "glintfx/flare/io/flare_file.h"
#include "fuzz/harness.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/render/preview_engine.h"
#include "glintfx/module.h"
#include "host/core/core.h"

namespace fuzz {
namespace {

using glintfx::LensFlareObject;

constexpr int kPreviewWidth = 48, kPreviewHeight = 36;

std::vector<std::uint8_t> All(const LensFlareObject& flare) {
  return glintfx::EncodeFlareFile(flare, 0, glintfx::section::kAll);
}

void StartHost() {
  // It lives until the process ends; see EndProcess.
  static host::Core* const core = [] {
    ScratchFolder();
    QuietMessageBoxes();
    auto* made = new host::Core;
    made->AddModule("glintfx", glintfx::Exports());
    return made;
  }();
  (void)core;
}

}  // namespace

void ReadOne(std::span<const std::uint8_t> input) {
  StartHost();
  const host::Ref<LensFlareObject> flare = new glintfx::Lensflare;
  static const std::vector<std::uint8_t> fresh = All(*flare);
  if (!glintfx::DecodeFlareFile(input, *flare, 0, glintfx::section::kAll)) {
    Expect(All(*flare) == fresh, "a refused file left the flare");
    return;
  }

  const std::vector<std::uint8_t> saved = All(*flare);
  const host::Ref<LensFlareObject> again = new glintfx::Lensflare;
  Expect(static_cast<bool>(glintfx::DecodeFlareFile(saved, *again, 0, glintfx::section::kAll)),
         "a saved flare reads back");
  Expect(All(*again) == saved, "a saved flare reads back the same");

  glintfx::FlarePreviewEngine preview(*flare, 0, kPreviewWidth, kPreviewHeight);
  for (int y = 0; y < kPreviewHeight; ++y) {
    Expect(preview.DrawPreviewRow(y).size() == kPreviewWidth, "the preview draws whole rows");
  }
}

std::vector<Seed> Seeds() {
  StartHost();
  const host::Ref<LensFlareObject> lens = new glintfx::Lensflare;
  const host::Ref<LensFlareObject> highlight = new glintfx::HighLight;
  // Named sets and reflections, and more stars than a new flare has.
  const host::Ref<LensFlareObject> rich = new glintfx::Lensflare;
  rich->AddStar();
  rich->SetReflectionSetName(0, "Near");
  const int far = rich->AddReflectionSet();
  rich->SetReflectionSetName(far, "Far");
  rich->AddReflection(far);
  rich->SetReflectionName(far, 0, "Ghost");
  return {{"lensflare.gwf", All(*lens)},
          {"highlight.gwf", All(*highlight)},
          {"named-sets.gwf", All(*rich)},
          {"globals-only.gwf", glintfx::EncodeFlareFile(*lens, 0, glintfx::section::kGlobals)},
          {"stars-only.gwf", glintfx::EncodeFlareFile(*rich, 0, glintfx::section::kStarFilter)}};
}

}  // namespace fuzz
