/*
 * Builds the list of class descriptors that the host itself supplies, its own first and then those
 * of the renderer. The host's descriptors are function statics, so the pointers stay valid after
 * the call and repeated calls return the same ones.
 */
#include "host/core/classes.h"

#include "host/core/host_param_block.h"
#include "host/core/keyed_control.h"
#include "host/core/objects.h"
#include "host/core/scene.h"
#include "host/core/track_view_node.h"
#include "host/render/classes.h"

namespace host {
namespace {

// Lets one C++ type serve several classes: the descriptor hands its own ClassInfo to each
// KeyedControl it creates, and that is all that tells linear and Bezier controls apart here.
class KeyedControlDesc : public ClassDesc {
 public:
  explicit KeyedControlDesc(const ClassInfo& info) : ClassDesc(info), info_(info) {}
  ReferenceTarget* Create(bool) override { return new KeyedControl(info_); }

 private:
  ClassInfo info_;
};

}  // namespace

std::vector<ClassDesc*> HostClasses() {
  static ClassDescOf<Node> node({"Node", kNodeSuperClass, kNodeClassID, "", false});
  static ClassDescOf<HostParamBlock> block(kHostParamBlockClass);
  static KeyedControlDesc linearFloat(kLinearFloatClass), linearPoint3(kLinearPoint3Class),
      bezierFloat(kBezierFloatClass);
  static ClassDescOf<TrackViewNode> trackViewNode(kTrackViewNodeClass);
  static ClassDescOf<AtmosphereContainer> atmosphere(
      {"Atmosphere", kAtmosphericSuperClass, kAtmosphereContainerClassID, "", false});
  static ClassDescOf<FilterQueue> queue(
      {"Video Post", kRefTargetSuperClass, kFilterQueueClassID, "", false});
  static ClassDescOf<PlaneObject> plane(kPlaneClass);
  static ClassDescOf<BoxObject> box(kBoxClass);
  static ClassDescOf<SphereObject> sphere(kSphereClass);
  static ClassDescOf<PointsObject> points(kPointsClass);
  static ClassDescOf<StandardCamera> camera(kCameraClass);

  // A descriptor declared above is not offered until it is also entered here.
  std::vector<ClassDesc*> classes = {
      &node,  &block, &linearFloat, &linearPoint3, &bezierFloat, &trackViewNode, &atmosphere,
      &queue, &plane, &box,         &sphere,       &points,      &camera};
  for (ClassDesc* desc : RenderClasses()) classes.push_back(desc);
  return classes;
}

}  // namespace host
