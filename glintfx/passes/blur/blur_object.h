// The Distance Blur helper: it holds the blur's settings and can mark the depth that is in focus.
#pragma once

#include "glintfx/base/helper.h"
#include "glintfx/base/param_owner.h"

namespace glintfx {

inline constexpr ClassInfo kDistanceBlurClass =
    HelperClass("Distance Blur", {0x2e6f3853, 0x3faf52b3});

enum class BlurParam {
  Matrix,  // Stored, but nothing reads it.
  Blur,
  BackgroundBlurOn,
  BackgroundBlur,
  DepthOfFieldOn,
  DepthOfField,
  AutoFocusOn,
  AutoFocus,
  CameraRangeOn,
  NearBlur,
  FarBlur
};

inline constexpr ParamRow kBlurRows[] = {
    Int(BlurParam::Matrix, "Matrix", Dim::NonNegative).Fixed(),
    Float(BlurParam::Blur, "Blur", Dim::NonNegative, 1).Label("Blur:"),
    Bool(BlurParam::BackgroundBlurOn, "Background Blur on").Label("Back Blur:"),
    Float(BlurParam::BackgroundBlur, "Background Blur", Dim::Unit, 0.5f).Range(0, 1),
    Bool(BlurParam::DepthOfFieldOn, "Depth of Field on").Label("DOF:"),
    Float(BlurParam::DepthOfField, "Depth of Field", Dim::Unit, 0.5f).Range(0, 1),
    Bool(BlurParam::AutoFocusOn, "Auto Focus on").Label("Auto Focus:"),
    Float(BlurParam::AutoFocus, "Auto Focus", Dim::Unit, 0.02f).Range(0, 1).Step(0.01f),
    Bool(BlurParam::CameraRangeOn, "Camera Near & Far on").Label("Use:"),
    Float(BlurParam::NearBlur, "Near Blur", Dim::Hundred, 100)
        .Label("Near Blur:")
        .Range(0, 100)
        .Step(1),
    Float(BlurParam::FarBlur, "Far Blur", Dim::Hundred, 100)
        .Label("Far Blur:")
        .Range(0, 100)
        .Step(1),
};
static_assert(InIdOrder(kBlurRows));
constexpr ParamRows RowsOf(BlurParam) { return kBlurRows; }

class DistBlurObject : public TreeOwner<Helper> {
 public:
  DistBlurObject();

  IParamBlock* Block() const { return ChildBlock(0); }

  // A target of another class stands for parameters that cannot be read: the defaults apply.
  void SetReference(int i, ReferenceTarget* target) override;
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
};

}  // namespace glintfx
