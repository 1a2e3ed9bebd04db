#include "glintfx/passes/motion/motion_records.h"

#include <optional>

#include "glintfx/passes/motion/motion_object.h"
#include "host/sdk/particles.h"

namespace glintfx {
namespace {

// A particle this far behind the camera counts as dead.
constexpr float kFarBehind = 1000;

struct Move {
  Point3 before, now;
};

// Nothing for a dead particle.
std::vector<std::optional<Point3>> PositionsAt(SimpleParticle& system, INode& node, TimeValue t,
                                               TimeValue renderTime) {
  system.RenderBegin(t);
  const struct RenderScope {
    SimpleParticle& system;
    TimeValue time;
    ~RenderScope() { system.RenderEnd(time); }
  } scope{system, renderTime};
  system.Update(t, node);
  std::vector<std::optional<Point3>> positions(system.parts.Count());
  for (int i = 0; i < system.parts.Count(); ++i) {
    if (system.parts.Alive(i)) positions[i] = system.parts.points[i];
  }
  return positions;
}

// In camera space. The camera's own motion does not count: both ends are seen from where it is now.
// A particle behind a perspective camera is not in the picture, and its motion on the screen points
// nowhere; since a record smears every particle of the system, it is left out.
std::vector<Move> MovesOf(INode& node, TimeValue t, const RenderInfo& info, int field) {
  const Matrix3& toCamera = info.worldToCam[field];
  const TimeValue earlier = std::max(t, kTimeNegInfinity + GetTicksPerFrame()) - GetTicksPerFrame();
  SimpleParticle* system = GetParticleInterface(node.GetObjectRef());
  if (!system) {
    return {{node.GetObjectTM(earlier).GetTrans() * toCamera,
             node.GetObjectTM(t).GetTrans() * toCamera}};
  }
  const auto now = PositionsAt(*system, node, t, t);
  const auto before = PositionsAt(*system, node, earlier, t);
  std::vector<Move> moves;
  for (std::size_t i = 0; i < std::min(now.size(), before.size()); ++i) {
    if (!now[i] || !before[i]) continue;
    const Move move{*before[i] * toCamera, *now[i] * toCamera};
    const bool seen = info.projType != kPerspective || move.now.z < 0;
    if (move.now.z < kFarBehind && seen) moves.push_back(move);
  }
  return moves;
}

}  // namespace

std::vector<MotionRecord> GatherMotion(const Interface& core, Scope scope, const Bitmap& image,
                                       const Field& field) {
  const RenderInfo& info = *image.GetRenderInfo();
  std::vector<MotionRecord> records;
  for (const INode* node : QualifyingNodes(core, kMotionBlurClass.id, scope, field.time)) {
    INode* parent = node->GetParentNode();
    if (!parent || !parent->GetObjectRef()) continue;
    const auto& helper = static_cast<const MotionBlurObject&>(*node->GetObjectRef());
    const float factor = BlockReader(helper.Params(), field.time).Float(MotionParam::BlurFactor);
    for (const Move& move : MovesOf(*parent, field.time, info, field.index)) {
      const Point2 moved = info.MapCamToScreen(move.now) - info.MapCamToScreen(move.before);
      const Point2 motion{moved.x * factor, moved.y * factor};
      if (motion == Point2{}) continue;
      records.push_back({static_cast<std::uint16_t>(helper.channels.object),
                         SmearShape::Of(motion, image.Width(), image.Height(), field.lineStep)});
    }
  }
  return records;
}

}  // namespace glintfx
