// A small scene to render. The camera looks straight down from z = 100 with a field of view of 90
// degrees, so pixel (i, j) of the 40 x 40 picture shows the world's (5 (i - 20), 5 (20 - j), 0).
#pragma once

#include <gtest/gtest.h>

#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/render/lights.h"
#include "host/render/materials.h"
#include "host/render/render_job.h"

namespace test {

using namespace host;

// The scripted filter asks for this whole mask in ChannelsRequired, and Planes reads what a render
// stored.
inline constexpr unsigned kAllChannels = 0x1F7;

// A filter that does what the test says.
struct ScriptedFilter : ImageFilter {
  // A test puts its own function here before it calls Render. Left alone, the filter reports
  // success and does not touch the picture.
  std::function<bool(desktop::WindowHandle)> render = [](auto) { return true; };

  Class_ID ClassID() const override { return {0x7e57, 1}; }
  std::string Description() const override { return "Scripted"; }
  std::string AuthorName() const override { return {}; }
  std::string CopyrightMessage() const override { return {}; }
  unsigned Version() const override { return 1; }
  unsigned Capability() const override { return kFilterCapFilter; }
  unsigned ChannelsRequired() override { return kAllChannels; }
  bool Render(desktop::WindowHandle videoPost) override { return render(videoPost); }
};

// An atmospheric that keeps the segments that it is shown.
struct SegmentRecorder : Atmospheric {
  struct Segment {
    IPoint2 pixel;
    Point3 end;
    Color trans;
    bool isBG;
  };
  std::vector<Segment> segments;
  RenderGlobalContext* world = nullptr;

  Class_ID ClassID() const override { return {0x7e57, 2}; }
  // Colour and transparency come by reference and are left as they were, so recording adds nothing
  // to the picture. The transparency is copied as it stood on entry. The context pointer is
  // overwritten at each call, so null means that the atmospheric was never shaded.
  void Shade(ShadeContext& sc, Point3, Point3 p1, Color&, Color& trans, bool isBG) override {
    segments.push_back({sc.ScreenCoord(), p1, trans, isBG});
    world = sc.globContext;
  }
};

// Fixture that owns the core and observes its own renders: Render hands itself over, FrameFinished
// copies each picture, and the pixel readers look at the last one. Call Render first, since they
// take the back of a vector that starts empty.
class Stage : public testing::Test, public RenderObserver {
 protected:
  static constexpr int kSize = 40;

  // With 90 degrees the half width seen at distance 100 is 100 tan 45 = 100, so 200 units fall on
  // 40 pixels, 5 to each. Changing the lens, the height or kSize moves every pixel that a test
  // names.
  explicit Stage(CoreOptions options = {}) : core(options) {
    Settings() = {.width = kSize, .height = kSize, .antialias = false, .useVideoPost = true};
    auto* lens = new StandardCamera;
    lens->Params().SetValue(StandardCamera::kFov, 0, 90.f);
    camera = Add(lens, "Camera", {0, 0, 100});
    core.GetScene().Filters().Append(filter);
  }

  RenderSettings& Settings() { return core.GetScene().settings; }

  Node* Add(Object* object, const std::string& name, Point3 position) {
    Node* node = core.AddNode(object, name);
    node->Params().SetValue(Node::kPosition, 0, position);
    return node;
  }
  template <class Shape = PlaneObject>
  Node* AddShape(const std::string& name, Point3 position, Point3 size) {
    auto* shape = new Shape;
    shape->Params().SetValue(Shape::kSize, 0, size);
    return Add(shape, name, position);
  }
  // Far larger than the 200 units in view.
  Node* AddFloor() { return AddShape("Floor", {}, {1000, 1000, 0}); }
  template <class Light = OmniLight>
  Light* AddLight(Point3 position, bool shadows = false) {
    auto* light = new Light;
    light->Params().SetValue(Light::kShadows, 0, int{shadows});
    Add(light, "Light", position);
    return light;
  }
  template <class Effect>
  Effect* AddEffect() {
    auto* effect = new Effect;
    core.AddAtmosphere(effect);
    return effect;
  }
  static StandardMaterial* NewMaterial(Color diffuse, float selfIllumination = 1) {
    auto* material = new StandardMaterial;
    material->SetDiffuse(diffuse, 0);
    material->Params().SetValue(StandardMaterial::kSelfIllumination, 0, selfIllumination);
    return material;
  }
  // With the animate button on, SetValue makes a key at the given time. The button is state of the
  // whole core, so it goes off again at once, or later plain SetValue calls would make keys too.
  static void SetKey(Node& node, Node::Param param, int frame, Point3 value) {
    GetCore().SetAnimateButton(true);
    node.Params().SetValue(param, frame * GetTicksPerFrame(), value);
    GetCore().SetAnimateButton(false);
  }

  // Pictures pile up over several calls and are not cleared.
  RenderOutcome Render(FrameRange frames = {}) { return RenderFrames(core, frames, *this); }
  void FrameFinished(int, const Bitmap& picture) override { pictures.push_back(picture); }

  // Of the last picture.
  std::size_t At(int x, int y) const { return y * pictures.back().Width() + x; }
  // Rows run from the top: in a picture 40 wide, (20, 10) is entry 10 * 40 + 20 = 420.
  BMM_Color_64 Pixel(int x, int y) const { return pictures.back().Pixels()[At(x, y)]; }
  const GBuffer& Planes() const { return pictures.back().Channels(); }
  float Red(int x, int y) const { return Pixel(x, y).r / 65535.f; }

  Core core;
  Node* camera;
  ScriptedFilter* filter = new ScriptedFilter;
  std::vector<Bitmap> pictures;
};

}  // namespace test
