// A rendered picture, its G-buffer, and the camera that it was rendered with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "desktop/types.h"
#include "host/sdk/color.h"
#include "host/sdk/shade_context.h"

namespace host {

// G-buffer channels.
inline constexpr unsigned kChannelZ = 0x1;
inline constexpr unsigned kChannelMtlID = 0x2;
inline constexpr unsigned kChannelNodeID = 0x4;
inline constexpr unsigned kChannelNormal = 0x10;
inline constexpr unsigned kChannelRealPixel = 0x20;
inline constexpr unsigned kChannelCoverage = 0x40;
inline constexpr unsigned kChannelBackground = 0x80;
inline constexpr unsigned kChannelRenderID = 0x100;

// What the renderer writes where there is no object, and the one test for it.
inline constexpr float kEmptyDepth = -1e30f;
constexpr bool IsEmptyDepth(float z) { return z >= 1e30f || z <= -1e30f; }

inline constexpr std::uint16_t kNoRenderID = 0xFFFF;

// One value a pixel, row by row. A channel that the bitmap lacks is empty.
struct GBuffer {
  std::vector<float> z;               // Camera space.
  std::vector<std::uint8_t> mtlID;    // The material's effects id.
  std::vector<std::uint16_t> nodeID;  // The node's G-buffer object id.
  std::vector<Point3> normal;         // Camera space.
  std::vector<RealPixel> realPixel;
  std::vector<std::uint8_t> coverage;  // Of the front object; 0 where there is none.
  std::vector<Color24> background;     // The colour behind the front object.
  std::vector<std::uint16_t> renderID;
};

// The centre of pixel (i, j) is the screen point (i, j). A frame without fields has the same time
// and matrices at both indices.
struct RenderInfo {
  int projType = kPerspective;
  // Pixels for each unit of X / -Z and of Y / -Z; in a parallel view, for each unit of X and Y.
  float kx = 1, ky = 1;
  float xc = 0, yc = 0;
  bool fieldRender = false;
  bool fieldOdd = false;  // The first field has the odd lines.
  TimeValue renderTime[2] = {};
  Matrix3 worldToCam[2];
  Matrix3 camToWorld[2];

  Point2 MapCamToScreen(Point3 p) const {
    const float depth = projType == kPerspective ? -p.z : 1;
    return {xc + kx * p.x / depth, yc - ky * p.y / depth};
  }
  Point2 MapWorldToScreen(Point3 p, int field = 0) const {
    return MapCamToScreen(p * worldToCam[field]);
  }
  // Both rays start at the eye, and their unit direction points back at the viewer.
  Ray MapScreenToCamRay(Point2 screen) const {
    const float x = (screen.x - xc) / kx, y = (yc - screen.y) / ky;
    if (projType != kPerspective) return {{x, y, 0}, {0, 0, 1}};
    return {{}, Normalize({-x, -y, 1})};
  }
  Ray MapScreenToWorldRay(Point2 screen, int field = 0) const {
    const Ray ray = MapScreenToCamRay(screen);
    return {ray.p * camToWorld[field], VectorTransform(camToWorld[field], ray.dir)};
  }
};

// Where a picture is written to and how large it is, as a renderer's settings keep it. It is stored
// as it lies in memory.
struct BitmapInfo {
  std::int32_t width = 0, height = 0;
  float aspect = 1;
  std::int32_t flags = 0;
  char name[260] = {};  // Always terminated.
};
static_assert(sizeof(BitmapInfo) == 276);

// Different threads may read and write different rows at once.
class Bitmap {
 public:
  // Black and transparent.
  Bitmap(int width, int height, float aspect = 1);
  virtual ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A pixel's width over its height.
  float Aspect() const { return aspect_; }

  // A run of one line from (x, y) on. False when it does not lie inside the picture.
  virtual bool GetPixels(int x, int y, std::span<BMM_Color_64> pixels) const;
  virtual bool PutPixels(int x, int y, std::span<const BMM_Color_64> pixels);
  // The mean of red, green and blue.
  virtual bool Get16Gray(int x, int y, std::span<std::uint16_t> grays) const;

  // What a pixel of the picture takes, with these channels.
  static std::size_t BytesPerPixel(unsigned channels);
  unsigned ChannelsPresent() const;
  // Adds those of the channels that are missing, with no object anywhere.
  void CreateChannels(unsigned channels);
  GBuffer& Channels() { return channels_; }
  const GBuffer& Channels() const { return channels_; }

  // Null for a picture that no renderer made.
  const RenderInfo* GetRenderInfo() const { return info_ ? &*info_ : nullptr; }
  void SetRenderInfo(const RenderInfo& info) { info_ = info; }

  // Asks the window that shows the picture, if there is one, to show a part of it anew.
  void RefreshWindow(const desktop::Rect& area) const {
    if (onRefresh) onRefresh(area);
  }
  void RefreshWindow() const { RefreshWindow({0, 0, width_, height_}); }
  std::function<void(const desktop::Rect&)> onRefresh;

  // The whole picture, for the host.
  std::span<BMM_Color_64> Pixels() { return pixels_; }
  std::span<const BMM_Color_64> Pixels() const { return pixels_; }

 private:
  bool Holds(int x, int y, std::size_t count) const;

  int width_, height_;
  float aspect_;
  std::vector<BMM_Color_64> pixels_;
  GBuffer channels_;
  std::optional<RenderInfo> info_;
};

}  // namespace host
