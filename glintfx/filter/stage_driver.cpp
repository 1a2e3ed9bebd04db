#include "glintfx/filter/stage_driver.h"

#include <new>
#include <optional>

#include "glintfx/filter/alpha_plane.h"
#include "glintfx/flare/render/engine.h"
#include "glintfx/passes/blur/blur_pass.h"
#include "glintfx/passes/edges/edges_pass.h"
#include "glintfx/passes/glow/glow_pass.h"
#include "glintfx/passes/motion/motion_pass.h"

namespace glintfx {
namespace {

class StageDriver {
 public:
  StageDriver(Interface& core, Bitmap& image, Bitmap* mask, const FilterConfig& config,
              const Progress& progress)
      : core_(core), image_(image), mask_(mask), config_(config), progress_(progress) {
    if (MasksGlowEdges() || MasksFlares()) {
      startAlpha_.emplace(image);
      heldAlpha_.emplace(image);
    }
  }

  StageResult Run() {
    if (config_.distanceBlurScope > 0) DistanceBlur();
    if (Going() && config_.GlowIsOn()) Glow();
    if (Going() && config_.glowEdgesScope > 0) GlowEdges();
    if (Going() && config_.motionBlurScope > 0) MotionBlur();
    if (Going() && config_.FlaresAreOn()) LensFlares();
    return result_;
  }

 private:
  bool Going() const { return result_ == StageResult::Done; }
  bool MasksGlowEdges() const { return config_.glowEdgesScope > 0 && config_.glowEdgesAlphaMask; }
  bool MasksFlares() const { return config_.FlaresAreOn() && config_.flareAlphaMask; }

  // A stage that goes behind the objects draws over the starting alpha, and what it adds to that
  // goes onto the alpha that the stages before it left. Its colours stay as it drew them.
  StageResult RunBehindObjects(Stage& stage) {
    heldAlpha_->CopyAlphaToPlane();
    startAlpha_->CopyPlaneToAlpha();
    const StageResult result = stage.Run(progress_);
    heldAlpha_->AddGainToAlpha(*startAlpha_);
    return result;
  }

  void DistanceBlur() {
    progress_.Announce("Rendering Distance Blur", "Distance Blur");
    result_ = DistBlurProcessor(core_, image_, config_).Run(progress_);
  }

  void Glow() {
    progress_.Announce("Rendering Glow", "Glow");
    result_ = GlowPass(core_, image_, mask_, config_).Run(progress_);
  }

  void GlowEdges() {
    progress_.Announce("Rendering Glow-Edges", "Glow Edges");
    EdgesGlowProcessor stage(core_, image_, mask_, config_);
    result_ = MasksGlowEdges() ? RunBehindObjects(stage) : stage.Run(progress_);
  }

  void MotionBlur() {
    progress_.Announce("Rendering Object-Motion-Blur", "Motion Blur");
    result_ = MotionBlurPass(core_, image_, config_).Run(progress_);
  }

  void LensFlares() {
    progress_.Announce("Rendering Lens Flares", "Lens Flare");
    FlareRenderEngine stage(core_, image_, mask_, config_);
    result_ = MasksFlares() ? RunBehindObjects(stage) : stage.Run(progress_);
  }

  Interface& core_;
  Bitmap& image_;
  Bitmap* mask_;
  const FilterConfig& config_;
  Progress progress_;
  StageResult result_ = StageResult::Done;
  // An effect that goes behind the objects must see their own coverage, without the alpha that
  // earlier effects added: that is the starting alpha. The alpha as it stood before such an effect
  // is held beside it.
  std::optional<AlphaPlane> startAlpha_, heldAlpha_;
};

}  // namespace

StageResult RunStages(Interface& core, Bitmap& image, Bitmap* mask, const FilterConfig& config,
                      const Progress& progress) try {
  return StageDriver(core, image, mask, config, progress).Run();
} catch (const std::bad_alloc&) {
  return StageResult::Failed;
}

}  // namespace glintfx
