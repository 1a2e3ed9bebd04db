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
    if ((config.glowEdgesScope > 0 && config.glowEdgesAlphaMask) ||
        (config.FlaresAreOn() && config.flareAlphaMask)) {
      startAlpha_.emplace(image);
      finalAlpha_.emplace(image);
    }
  }

  StageResult Run() {
    if (config_.distanceBlurScope > 0) DistanceBlur();
    if (Going() && config_.GlowIsOn()) Glow();
    if (Masking()) finalAlpha_->CopyAlphaToPlane();
    if (Going() && config_.glowEdgesScope > 0) GlowEdges();
    if (Going() && config_.motionBlurScope > 0) MotionBlur();
    if (Going() && config_.FlaresAreOn()) LensFlares();
    if (Masking()) finalAlpha_->CopyPlaneToAlpha();
    return result_;
  }

 private:
  bool Going() const { return result_ == StageResult::Done; }
  bool Masking() const { return finalAlpha_.has_value(); }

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
    if (config_.glowEdgesAlphaMask) startAlpha_->CopyPlaneToAlpha();
    result_ = EdgesGlowProcessor(core_, image_, mask_, config_).Run(progress_);
    if (config_.glowEdgesAlphaMask) finalAlpha_->AddAlphaToPlane();
  }

  void MotionBlur() {
    progress_.Announce("Rendering Object-Motion-Blur", "Motion Blur");
    if (Masking()) finalAlpha_->CopyPlaneToAlpha();
    result_ = MotionBlurPass(core_, image_, config_).Run(progress_);
    if (Masking()) finalAlpha_->CopyAlphaToPlane();
  }

  void LensFlares() {
    progress_.Announce("Rendering Lens Flares", "Lens Flare");
    if (config_.flareAlphaMask) startAlpha_->CopyPlaneToAlpha();
    result_ = FlareRenderEngine(core_, image_, mask_, config_).Run(progress_);
    if (Masking()) finalAlpha_->AddAlphaToPlane();
  }

  Interface& core_;
  Bitmap& image_;
  Bitmap* mask_;
  const FilterConfig& config_;
  Progress progress_;
  StageResult result_ = StageResult::Done;
  // An effect that goes behind the objects must see their own coverage, without the alpha that
  // earlier effects added. So that is kept, and the effects' alpha is gathered beside it.
  std::optional<AlphaPlane> startAlpha_, finalAlpha_;
};

}  // namespace

StageResult RunStages(Interface& core, Bitmap& image, Bitmap* mask, const FilterConfig& config,
                      const Progress& progress) try {
  return StageDriver(core, image, mask, config, progress).Run();
} catch (const std::bad_alloc&) {
  return StageResult::Failed;
}

}  // namespace glintfx
