// The settings with which the lens filter runs around ordinary renders. There is one for the
// plug-in, and the scene keeps it as the data of its class.
#pragma once

#include <array>
#include <cstdint>

#include "glintfx/filter/filter_config.h"
#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"
#include "host/sdk/module.h"

namespace glintfx {

inline constexpr ClassInfo kRenderParamsClass{
    "VRensParams", kRefTargetSuperClass, {0x79db693e, 0x679e4e15}, "Default", false};
// The chunk of the class data that holds the FilterConfig; the program writes it for a scene too.
inline constexpr ChunkID kRenderParamsConfigChunk = 1022;

class VRendParams final : public ReferenceTarget {
 public:
  VRendParams();

  Class_ID ClassID() const override { return kRenderParamsClass.id; }
  std::string GetClassName() const override { return "VRendParams"; }
  // It lives as long as the plug-in, whoever lets go of it.
  void DeleteThis() override {}
  void AutoDelete() override {}

  IOResult Save(ISave& save) override;
  // Takes what is there, or nothing when any of it is damaged. On a render server it then has the
  // renderer wrapped once the scene is loaded.
  IOResult Load(ILoad& load) override;
  // As a new scene has it.
  void Reset();

  // Nothing reads these two: they are written back as they were read.
  std::array<std::int32_t, 3> values = {1, 0, 0};
  std::array<BitmapInfo, 2> bitmaps = {};
  FilterConfig config;
  // From the registry; it changes nothing in this plug-in.
  bool closeWait = true;
};

// Between the module's attach and detach.
VRendParams& GetVRendParams();
void MakeVRendParams();
void DropVRendParams();

ClassDesc* GetVRendParamsDesc();

}  // namespace glintfx
