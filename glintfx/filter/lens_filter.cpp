/*
 * Turns one settings record into a run of the stages. The scopes decide which channels the
 * renderer is asked to keep, and Render passes source, mask, record and progress target on to
 * RunStages. The set-up dialog edits that same record and calls back here for the helpers that
 * some effects need.
 */
#include "glintfx/filter/lens_filter.h"

#include "glintfx/filter/setup_dialog.h"

#include <cstring>

#include "glintfx/filter/stage_driver.h"
#include "host/sdk/interface.h"
#include "host/sdk/object.h"
#include "norvik/base/scan_tree.h"

namespace glintfx {

unsigned NVKLensIMF::ChannelsRequired() {
  // Depth is asked for whatever the scopes say. With glowScope at 1 and every other scope at 0,
  // the answer is Z, MtlID and NodeID, without RealPixel.
  unsigned channels = kChannelZ;
  if (config.autoHighlightScope > 0 || config.autoGlowScope > 0 || config.highlightScope > 0 ||
      config.distanceBlurScope > 0) {
    channels |= kChannelRealPixel;
  }
  if (config.GlowIsOn() || config.glowEdgesScope > 0 || config.highlightScope > 0) {
    channels |= kChannelMtlID | kChannelNodeID;
  }
  if (config.motionBlurScope > 0) channels |= kChannelNodeID;
  return channels;
}

bool NVKLensIMF::Render(desktop::WindowHandle videoPost) {
  return source_ && RunStages(Max(), *source_, mask_, config, {progressSink_, videoPost}) !=
                        StageResult::Failed;
}

bool NVKLensIMF::RenderWithProgress(RendProgressCallback* sink) {
  progressSink_ = sink;
  return Render(desktop::kNoWindow);
}

bool NVKLensIMF::SaveConfigure(void* record) const {
  if (record) std::memcpy(record, &config, sizeof config);
  return record != nullptr;
}

void NVKLensIMF::ShowAbout(desktop::WindowHandle parent) { RunAboutBox(parent); }

bool NVKLensIMF::ShowControl(desktop::WindowHandle parent) { return RunSetupDialog(*this, parent); }

bool NVKLensIMF::EnsureHelperInScene(Class_ID id) const {
  Interface& core = Max();
  // A scan answers 1 whatever it finds.
  norvik::ScanTree scan;
  scan.ScanByClassID(core.GetRootNode(), id);
  if (scan.Count() > 0) return true;
  const Ref<ReferenceTarget> made = core.CreateInstance(kHelperSuperClass, id);
  // When creation gives nothing, the cast gives null too and the answer is false.
  auto* helper = dynamic_cast<Object*>(made.get());
  return helper && core.CreateObjectNode(helper);
}

}  // namespace glintfx
