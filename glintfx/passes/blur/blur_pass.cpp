/*
 * Prepares the distance blur for each field, then lets BlurLayers make the rows. BeginField
 * decides whether to run, reads the settings, finds the focus and builds the layers that
 * ComputeLine uses and EndField drops. The view's node may serve twice: as the helper that holds
 * the settings, and as the source of the focus depth unless auto focus meters the picture.
 */
#include "glintfx/passes/blur/blur_pass.h"

#include "common/simd_math.h"
#include "glintfx/filter/range_atmospheric.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

// Of a view that is not a camera.
constexpr float kDefaultFocus = -160;

const DistBlurObject* HelperOf(const INode* node) {
  return node ? dynamic_cast<const DistBlurObject*>(node->GetObjectRef()) : nullptr;
}

}  // namespace

DistBlurProcessor::DistBlurProcessor(Interface& core, Bitmap& image, const FilterConfig& config)
    : Stage(image, Counting::FieldRows),
      core_(core),
      config_(config),
      focusNode_(core.GetINodeByName(config.viewName)) {}

Stage::Setup DistBlurProcessor::BeginField(const Field& field) {
  // Only the first field can turn the stage idle, and without a node or render info the test is
  // skipped.
  if (field.index == 0 && focusNode_ && image_.GetRenderInfo() &&
      !NodeQualifies(*focusNode_, config_.distanceBlurScope, field.time)) {
    return Setup::Idle;
  }
  if (!HasChannels(image_, kChannelZ | kChannelRealPixel)) return Setup::Failed;

  const BlurSettings settings = ReadSettings(field.time);
  // Depths in front are negative, so a focus point behind the camera, say at 20, is moved to 0.
  const float focus = settings.autoFocusOn ? AutoFocusDepth(image_, field, settings.autoFocus)
                                           : common::AtMost(FocusDepth(), 0);
  layers_.emplace(image_, field, Defocus{settings, focus, gAtmosCamNear, gAtmosCamFar},
                  config_.useNonClampedColors != 0);
  return Setup::Ready;
}

// Both fields have the focus of the first.
float DistBlurProcessor::FocusDepth() const {
  const RenderInfo* info = image_.GetRenderInfo();
  if (!focusNode_ || !info) return kDefaultFocus;
  const TimeValue t = info->renderTime[0];
  const auto depthOf = [&](const Matrix3& tm) { return (tm.GetTrans() * info->worldToCam[0]).z; };
  // The first match wins: a helper's own position, then the node's target, then a camera's target
  // distance, negated to make it a depth.
  if (HelperOf(focusNode_)) return depthOf(focusNode_->GetObjectTM(t));
  if (const std::optional<Matrix3> target = focusNode_->GetTargetTM(t)) return depthOf(*target);
  const auto* camera = dynamic_cast<const CameraObject*>(focusNode_->GetObjectRef());
  return camera ? -camera->GetTDist(t) : kDefaultFocus;
}

BlurSettings DistBlurProcessor::ReadSettings(TimeValue t) const {
  const DistBlurObject* helper = HelperOf(focusNode_);
  // A helper that is itself the view goes before any other in the scene.
  if (!helper) {
    helper =
        HelperOf(FirstNodeIfQualifying(core_, kDistanceBlurClass.id, config_.distanceBlurScope, t));
  }
  return helper ? BlurSettings::Read({helper->Block(), t}) : BlurSettings{};
}

}  // namespace glintfx
