// The value of a gradient parameter: colour keys and, apart from them, alpha keys. It is never
// animated. Whoever edits a block's gradient in place calls ParameterBlock::ParameterChanged.
#pragma once

#include <optional>

#include "norvik/gradient/gradient_list.h"
#include "norvik/params/parameter.h"

namespace norvik {

inline constexpr Class_ID kGradientClassID{0x646104b5, 0x532264ce};
inline constexpr SClass_ID kGradientSuperClass = 0x900F;

// Bits of a gradient's mode: which keys it can have.
inline constexpr unsigned kGradientAlpha = 1;
inline constexpr unsigned kGradientColor = 2;

struct KeyTangents {
  float in = 0, out = 0;

  bool operator==(const KeyTangents&) const = default;
};

// A float argument is a position and an int a key's id. An edit answers false or null for a
// position outside the range, an id that no key has, keys that the mode does not allow, and a value
// that is not finite.
class NORVIK_API AColorGradient final : public Parameter {
 public:
  explicit AColorGradient(unsigned mode = kGradientColor | kGradientAlpha);

  unsigned GetMode() const { return mode_; }
  // Empties and disables the lists that the given mode lacks; the gradient's own mode stays.
  bool SetMode(unsigned mode);

  // A copy that evaluates as the gradient does now, whatever becomes of the gradient.
  GradientRamp Snapshot() const;
  const GradientColorList& GetColorList() const { return ramp_.colors; }
  const GradientAlphaList& GetAlphaList() const { return ramp_.alphas; }
  // Takes copies of the lists that are not null, without any key that is not finite.
  void CloneData(const GradientColorList* colors, const GradientAlphaList* alphas);

  Color GetColor(float x) const { return HasColor() ? ramp_.GetColor(x) : kWhite; }
  float GetAlpha(float x) const { return HasAlpha() ? ramp_.GetAlpha(x) : 1; }
  AColor GetAColor(float x) const;
  // White and 1 when there is no such key.
  Color GetColor(int id) const;
  float GetAlpha(int id) const;

  // These create the key when there is none at x.
  bool SetColor(float x, Color color);
  bool SetAlpha(float x, float alpha);
  bool SetAColor(float x, AColor color);
  GradientColorNode* CreateColorKey(float x);
  GradientAlphaNode* CreateAlphaKey(float x);

  bool SetColorKey(int id, Color color);
  bool SetAlphaKey(int id, float alpha);
  bool SetAColorKey(int id, AColor color);
  bool SetColorKeyTan(int id, KeyTangents tangents);
  bool SetAlphaKeyTan(int id, KeyTangents tangents);
  std::optional<KeyTangents> GetColorKeyTan(int id) const;
  std::optional<KeyTangents> GetAlphaKeyTan(int id) const;
  bool SetColorKeyType(int id, int type);
  bool SetAlphaKeyType(int id, int type);
  std::optional<int> GetColorKeyType(int id) const;
  std::optional<int> GetAlphaKeyType(int id) const;
  KeyMove MoveColorKey(int id, float x);
  KeyMove MoveAlphaKey(int id, float x);

  bool DeleteColorKey(int id) { return HasColor() && ramp_.colors.DeleteKey(id); }
  bool DeleteAlphaKey(int id) { return HasAlpha() && ramp_.alphas.DeleteKey(id); }
  bool DeleteColorKey(float x);
  bool DeleteAlphaKey(float x);
  bool DeleteColorKeys();
  bool DeleteAlphaKeys();

  using Parameter::Clone, Parameter::GetValue, Parameter::SetValue;
  bool GetValue(ParameterValue& value) const override;
  bool SetValue(const ParameterValue& value) override;
  ParameterValue Value() override { return this; }
  std::unique_ptr<Parameter> Clone() const override;
  Control* CreateController() const override { return nullptr; }

  Class_ID ClassID() const override { return kGradientClassID; }
  SClass_ID SuperClassID() const override { return kGradientSuperClass; }
  std::string GetClassName() const override { return "ColorGradient"; }
  RefResult NotifyRefChanged(Interval, ReferenceTarget*, PartID&, RefMessage) override {
    return RefResult::Stop;
  }
  bool PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                  unsigned flags) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 private:
  bool HasColor() const { return (mode_ & kGradientColor) != 0; }
  bool HasAlpha() const { return (mode_ & kGradientAlpha) != 0; }
  GradientColorNode* ColorKey(int id) { return HasColor() ? ramp_.colors.FindKeyID(id) : nullptr; }
  GradientAlphaNode* AlphaKey(int id) { return HasAlpha() ? ramp_.alphas.FindKeyID(id) : nullptr; }
  const GradientColorNode* ColorKey(int id) const;
  const GradientAlphaNode* AlphaKey(int id) const;
  IOResult LoadHeader(ILoad& load);

  static constexpr int kVersion = 17;

  GradientRamp ramp_;
  int version_ = kVersion;  // A loaded gradient keeps the one that it was stored with.
  unsigned mode_;
};

}  // namespace norvik
