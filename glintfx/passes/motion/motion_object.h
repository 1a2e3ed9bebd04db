// The MotionBlur helper: it smears the pixels on its object channel along its parent's motion.
#pragma once

#include "glintfx/base/param_owner.h"
#include "glintfx/passes/channel_helper.h"

namespace glintfx {

inline constexpr ClassInfo kMotionBlurClass = HelperClass("MotionBlur", {0x2102162f, 0x30cf1ce8});

enum class MotionParam { BlurFactor };

inline constexpr ParamRow kMotionRows[] = {
    Float(MotionParam::BlurFactor, "Blur-Factor", Dim::NonNegative, 2).Label("Blur Factor:"),
};
constexpr ParamRows RowsOf(MotionParam) { return kMotionRows; }

// Of the channels it has only the object's, which is all that it serves as an IParamArray.
inline constexpr int kMotionObjectChannelId = 1;

class MotionBlurObject : public ChannelHelper<FlatOwner<Helper>> {
 public:
  MotionBlurObject();

  using Helper::GetValue;
  using Helper::SetValue;
  bool SetValue(int id, TimeValue t, int value) override;
  bool GetValue(int id, TimeValue t, int& value, Interval& valid) override;

  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override {
    return CloneWithChannels<MotionBlurObject>(remap);
  }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
};

}  // namespace glintfx
