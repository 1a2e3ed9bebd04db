// The holders of numbers, points and colours. Each shows its value as text in the tree of tracks.
#pragma once

#include <memory>
#include <string>

#include "norvik/params/parameter.h"
#include "norvik/params/parameter_desc.h"

namespace norvik {

struct HolderClass {
  const char* name;
  Class_ID id;
  SClass_ID superClass;
  ChunkID chunk;
};

// What the five have in common. Self has a kClass; the value starts at zero.
template <class Self, class T>
class Holder : public Parameter {
 public:
  using Parameter::Clone, Parameter::GetValue, Parameter::SetValue;
  bool GetValue(ParameterValue& value) const final;
  bool SetValue(const ParameterValue& value) final;
  ParameterValue Value() final { return value_; }
  std::unique_ptr<Parameter> Clone() const final;

  Class_ID ClassID() const final { return Self::kClass.id; }
  SClass_ID SuperClassID() const final { return Self::kClass.superClass; }
  std::string GetClassName() const final { return Self::kClass.name; }
  bool PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                  unsigned flags) final;
  IOResult Save(ISave& save) final;
  IOResult Load(ILoad& load) final;

 protected:
  T value_{};
};

class FloatParameter final : public Holder<FloatParameter, float> {
 public:
  static constexpr HolderClass kClass{
      "Float-Parameter", {0x07cb6d81, 0x7e8014d3}, kFloatControlSuperClass, 0x2010};
  Control* CreateController() const override { return NewDefaultFloatController(); }
  std::string Text() const;
};

class IntegerParameter final : public Holder<IntegerParameter, int> {
 public:
  static constexpr HolderClass kClass{
      "Integer-Parameter", {0x339e1c6b, 0x38f574b7}, kFloatControlSuperClass, 0x2011};
  Control* CreateController() const override;
  std::string Text() const { return std::to_string(value_); }
};

// A single number is its alpha.
class AColorParameter final : public Holder<AColorParameter, AColor> {
 public:
  static constexpr HolderClass kClass{
      "AColor-Parameter", {0x7ae615fa, 0x6e533dbc}, kPoint3ControlSuperClass, 0x2012};
  Control* CreateController() const override { return NewDefaultColorController(); }
  std::string Text() const;
};

class Point3Parameter final : public Holder<Point3Parameter, Point3> {
 public:
  static constexpr HolderClass kClass{
      "Point3-Parameter", {0x56bf70e8, 0x0c266a6f}, kPoint3ControlSuperClass, 0x2013};
  Control* CreateController() const override { return NewDefaultPoint3Controller(); }
  std::string Text() const;
};

class BoolParameter final : public Holder<BoolParameter, int> {
 public:
  static constexpr HolderClass kClass{
      "Bool-Parameter", {0x4d296c98, 0x75b56b8c}, kFloatControlSuperClass, 0x2014};
  Control* CreateController() const override;
  std::string Text() const { return value_ > 0 ? "TRUE" : "FALSE"; }
};

// A new holder or gradient; null for a type whose value is a reference.
std::unique_ptr<Parameter> NewHolder(ParameterType type);

}  // namespace norvik
