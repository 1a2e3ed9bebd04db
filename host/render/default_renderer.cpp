#include "host/render/default_renderer.h"

#include <new>
#include <unordered_set>

#include "host/core/core.h"
#include "host/render/line_renderer.h"
#include "host/render/memory.h"
#include "host/render/shadows.h"
#include "host/sdk/particles.h"

namespace host {
namespace {

constexpr int kLinesPerRefresh = 40;

void CollectNodes(const INode& parent, std::vector<Ref<INode>>& nodes) {
  for (int i = 0; i < parent.NumberOfChildren(); ++i) {
    nodes.emplace_back(parent.GetChildNode(i));
    CollectNodes(*parent.GetChildNode(i), nodes);
  }
}

// What has been told that a render begins. It is kept alive, even when it leaves the scene, until
// it has been told of the end.
class BegunTargets {
 public:
  ~BegunTargets() { End(); }

  // Does nothing for a target that is rendering already.
  void Begin(ReferenceTarget& target, TimeValue t) {
    time_ = t;
    if (target.TestFlag(kFlagRendering)) return;
    if (listed_.insert(&target).second) targets_.emplace_back(&target);
    target.RenderBegin(t);
    target.SetFlag(kFlagRendering);
  }

  void End() {
    listed_.clear();
    for (const Ref<ReferenceTarget>& target : std::exchange(targets_, {})) {
      if (target) target->RenderEnd(time_);
      if (target) target->SetFlag(kFlagRendering, false);
    }
  }

 private:
  std::vector<Ref<ReferenceTarget>> targets_;
  std::unordered_set<const ReferenceTarget*> listed_;  // Those of targets_, found in constant time.
  TimeValue time_ = 0;
};

}  // namespace

// Everything that lasts from Open to Close.
class DefaultRenderer::OpenRender {
 public:
  OpenRender(const RendParams& params, CameraObject& camera)
      : params_(params), viewNode_(params.viewNode), camera_(&camera) {}

  ~OpenRender() {
    atmospherics_.End();
    objects_.End();
    for (const Ref<INode>& node : nodes_) node->SetRenderData(nullptr);
    lights_.clear();
    GetCore().SetRenderNodes({});
  }

  void Begin() {
    CollectNodes(*params_.scene, nodes_);
    BeginObjects(params_.firstTime);
    world_.emplace(nodes_, MakeLights());
    std::vector<INode*> renderNodes;
    for (const Instance& instance : world_->Instances()) renderNodes.push_back(instance.node);
    GetCore().SetRenderNodes(std::move(renderNodes));
    BeginAtmospherics(params_.firstTime);
  }

  bool RenderFrame(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) {
    // No frame may depend on those before it. Atmospherics start afresh only at RenderBegin, so
    // each frame is a render of its own to them. Objects go on, since a particle system would
    // throw its simulation away, unless a filter has ended their render behind our back.
    if (std::exchange(used_, true) || t != params_.firstTime) {
      atmospherics_.End();
      BeginObjects(t);
      BeginAtmospherics(t);
    }

    const RenderInfo info = DescribeFrame(*viewNode_, *camera_, t, params_.fields, bitmap);
    bitmap.SetRenderInfo(info);
    const int fieldCount = info.fieldRender ? 2 : 1;
    int linesDone = 0;
    for (int field = 0; field < fieldCount; ++field) {
      const CameraView view(info, field, *camera_);
      if (!Prepare(view, bitmap)) return false;
      LineRenderer lines(*world_, view, params_, bitmap);
      int refreshed = 0;
      for (int y = (field + info.fieldOdd) % fieldCount; y < bitmap.Height(); y += fieldCount) {
        if (progress && !progress->Progress(linesDone++, bitmap.Height())) return false;
        lines.Render(y);
        if (y + 1 - refreshed < kLinesPerRefresh && y + fieldCount < bitmap.Height()) continue;
        bitmap.RefreshWindow({0, std::exchange(refreshed, y + 1), bitmap.Width(), y + 1});
      }
    }
    return true;
  }

 private:
  void BeginObjects(TimeValue t) {
    for (const Ref<INode>& node : nodes_) {
      if (Object* object = node->GetObjectRef()) objects_.Begin(*object, t);
    }
  }

  void BeginAtmospherics(TimeValue t) {
    for (int i = 0; params_.atmosphere && i < params_.atmosphere->NumRefs(); ++i) {
      if (auto* effect = params_.atmosphere->GetReference(i)) atmospherics_.Begin(*effect, t);
    }
  }

  std::vector<ObjLightDesc*> MakeLights() {
    std::vector<ObjLightDesc*> made;
    for (const Ref<INode>& node : nodes_) {
      auto* light = dynamic_cast<LightObject*>(node->GetObjectRef());
      auto desc = light && light->GetUseLight() ? light->CreateLightDesc(*node) : nullptr;
      if (!desc) continue;
      made.push_back(lights_.emplace_back(std::move(desc)).get());
      node->SetRenderData(made.back());
    }
    return made;
  }

  // Each step needs those before it: meshes and lights are made of particles, shadows of meshes.
  bool Prepare(const CameraView& view, const Bitmap& bitmap) {
    for (const Ref<INode>& node : nodes_) {
      if (auto* particles = GetParticleInterface(node->GetObjectRef())) {
        particles->Update(view.time, *node);
      }
    }
    world_->Update(view, bitmap.Width(), bitmap.Height());

    const WorldRendContext context(*world_);
    for (const auto& light : lights_) {
      if (!light->Update(view.time, context, /*shadows=*/true)) return false;
      if (!light->UpdateViewDepParams(view.worldToCam)) return false;
    }
    Interval valid = kForever;
    if (params_.atmosphere) params_.atmosphere->Update(view.time, valid);
    return true;
  }

  RendParams params_;
  Ref<INode> viewNode_;
  Ref<CameraObject> camera_;
  std::vector<Ref<INode>> nodes_;
  BegunTargets objects_, atmospherics_;
  std::vector<std::unique_ptr<ObjLightDesc>> lights_;
  std::optional<World> world_;
  bool used_ = false;
};

DefaultRenderer::DefaultRenderer() = default;
DefaultRenderer::~DefaultRenderer() = default;

// A plug-in's wrapper may be the caller, so nothing is thrown from here.
bool DefaultRenderer::Open(const RendParams& params) try {
  Close();
  if (!params.scene || !params.viewNode) return false;
  auto* camera = dynamic_cast<CameraObject*>(params.viewNode->GetObjectRef());
  if (!camera) return false;
  render_ = std::make_unique<OpenRender>(params, *camera);
  render_->Begin();
  return true;
} catch (const std::bad_alloc&) {
  Close();
  return false;
}

bool DefaultRenderer::Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) try {
  failure_.clear();
  if (!render_) return false;
  if (progress) progress->SetTitle("Scene");
  return render_->RenderFrame(t, bitmap, progress);
} catch (const MemoryShortage& shortage) {
  failure_ = shortage.what();
  return false;
} catch (const std::bad_alloc&) {
  return false;
}

void DefaultRenderer::Close() { render_.reset(); }

}  // namespace host
