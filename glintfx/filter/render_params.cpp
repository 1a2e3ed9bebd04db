/*
 * Keeps the plug-in's single settings object and carries it to and from scene files. The class
 * descriptor passes the host's save, load and reset calls to that object. MakeVRendParams has to
 * run before any of them, and DropVRendParams ends the object's life.
 */
#include "glintfx/filter/render_params.h"

#include <memory>
#include <optional>

#include "desktop/registry.h"
#include "glintfx/filter/network_renderer.h"
#include "host/sdk/interface.h"

namespace glintfx {
namespace {

constexpr ChunkID kValuesChunk = 1020;
constexpr ChunkID kBitmapsChunk = 1021;

constexpr std::string_view kRegistryKey = R"(SOFTWARE\Autodesk\3D Studio MAX\NVK)";

std::optional<VRendParams> theRenderParams;

// Off only when the value says so.
bool ReadCloseWait() {
  // A missing value or "1" gives true, while "0" and "01" both give false.
  const std::optional<std::string> value =
      desktop::RegistryKey(kRegistryKey).ReadString("NVKCloseWait");
  return !value || !value->starts_with('0');
}

template <class T>
IOResult ReadWhole(ILoad& load, T& value) {
  // The length must match exactly, so a chunk of another size is refused before anything is read.
  return load.CurChunkLength() == sizeof value ? load.ReadValues(value) : IOResult::Error;
}

class NetRendererPostLoad final : public PostLoadCallback {
  void proc(ILoad&) override { InstallLensRenderer(); }
};

class RenderParamsDesc final : public ClassDesc {
 public:
  RenderParamsDesc() : ClassDesc(kRenderParamsClass) {}

  // Create hands out the one shared object instead of a new one.
  ReferenceTarget* Create(bool) override { return &GetVRendParams(); }
  bool NeedsToSave() const override { return true; }
  IOResult Save(ISave& save) override { return GetVRendParams().Save(save); }
  IOResult Load(ILoad& load) override { return GetVRendParams().Load(load); }
  void ResetClassData() override { GetVRendParams().Reset(); }
};

}  // namespace

VRendParams::VRendParams() : closeWait(ReadCloseWait()) {}

void VRendParams::Reset() {
  values = {1, 0, 0};
  bitmaps = {};
  config = {};
}

IOResult VRendParams::Save(ISave& save) {
  save.WriteChunk(kValuesChunk, values);
  save.WriteChunk(kBitmapsChunk, bitmaps);
  save.WriteChunk(kRenderParamsConfigChunk, config);
  return IOResult::Ok;
}

IOResult VRendParams::Load(ILoad& load) {
  // Reading goes into copies that start from the present values. A chunk that is absent therefore
  // keeps its setting, and an error halfway leaves the object as it was.
  auto readValues = values;
  auto readBitmaps = bitmaps;
  FilterConfig readConfig = config;
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    if (id == kValuesChunk) return ReadWhole(load, readValues);
    if (id == kBitmapsChunk) return ReadWhole(load, readBitmaps);
    // Chunks with other ids are passed over without an error.
    if (id != kRenderParamsConfigChunk) return IOResult::Ok;
    FilterConfig stored;
    if (ReadWhole(load, stored) != IOResult::Ok) return IOResult::Error;
    return readConfig.Load(&stored) ? IOResult::Ok : IOResult::Error;
  });
  if (result != IOResult::Ok) return IOResult::Error;

  values = readValues;
  // The name comes from a file, so its last byte is set to zero before use as a string.
  for (BitmapInfo& info : readBitmaps) info.name[sizeof info.name - 1] = '\0';
  bitmaps = readBitmaps;
  config = readConfig;
  Interface& core = *GetCOREInterface();
  // The wrapper has to go around the renderer that is current after loading, so it waits for the
  // callback, which checks the chain again.
  if (core.IsNetServer() &&
      !norvik::FindWrapper(core.GetCurrentRenderer(), kLensRendererClass.id)) {
    load.RegisterPostLoadCallback(std::make_unique<NetRendererPostLoad>());
  }
  return IOResult::Ok;
}

// Dereferencing an empty optional is undefined, so this is valid only while the object exists.
VRendParams& GetVRendParams() { return *theRenderParams; }

void MakeVRendParams() {
  if (!theRenderParams) theRenderParams.emplace();
}

void DropVRendParams() { theRenderParams.reset(); }

ClassDesc* GetVRendParamsDesc() {
  static RenderParamsDesc desc;
  return &desc;
}

}  // namespace glintfx
