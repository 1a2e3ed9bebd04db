// A small rendered picture, written pixel by pixel, for a stage of the filter to work on, and a
// scene of helpers for it to read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glintfx/filter/stage.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "host/sdk/renderer.h"

namespace glintfx::test {

inline constexpr BMM_Color_64 kOpaqueBlack{0, 0, 0, 65535},
    kOpaqueWhite{65535, 65535, 65535, 65535};

struct PassPicture {
  // Opaque black background, with every channel that a stage reads.
  explicit PassPicture(int width, int height, float aspect = 1) : image(width, height, aspect) {
    image.CreateChannels(kChannelZ | kChannelNodeID | kChannelMtlID | kChannelRealPixel);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Paint(x, y, kOpaqueBlack);
    }
  }

  // The unclamped colour follows the 16-bit one.
  void Paint(int x, int y, BMM_Color_64 color, float z = kEmptyDepth, std::uint16_t node = 0,
             std::uint8_t material = 0) {
    const std::size_t i = std::size_t(y) * image.Width() + x;
    image.Pixels()[i] = color;
    GBuffer& planes = image.Channels();
    planes.z[i] = z;
    planes.nodeID[i] = node;
    planes.mtlID[i] = material;
    planes.realPixel[i] = Color{float(color.r), float(color.g), float(color.b)} / 65535;
  }
  void Fill(BMM_Color_64 color, float z, std::uint16_t node = 0) {
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) Paint(x, y, color, z, node);
    }
  }
  BMM_Color_64 At(int x, int y) const { return image.Pixels()[std::size_t(y) * image.Width() + x]; }

  // A render of two fields, the even lines first, at times 0 and 80.
  void RenderAsFields() {
    RenderInfo info;
    info.fieldRender = true;
    info.renderTime[1] = 80;
    image.SetRenderInfo(info);
  }

  Bitmap image;
};

// Answers each report with whether the stage should go on.
struct Reports : RendProgressCallback {
  void SetTitle(const std::string& title) override { titles.push_back(title); }
  bool Progress(int done, int total) override {
    calls.push_back({done, total});
    return !stopAt || done < *stopAt;
  }

  std::optional<int> stopAt;
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> calls;
};

// The scene that the stages look up their helpers in.
struct PassScene {
  PassScene() { core.AddModule("glintfx", Exports()); }

  template <class Helper>
  Helper& Add(const std::string& name, Point3 at = {}) {
    auto* helper = new Helper;
    core.AddNode(helper, name)->SetNodeTM(0, TransMatrix(at));
    return *helper;
  }

  Core core;
  FilterConfig config;
};

}  // namespace glintfx::test
