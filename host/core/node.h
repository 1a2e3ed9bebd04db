// The host's node.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/node.h"
#include "host/sdk/param_block.h"

namespace host {

inline constexpr Class_ID kNodeClassID{1, 0};

// Its place in its parent is scale, then rotation, then position.
class Node : public INode {
 public:
  // The parameters of Params(), which can all be keyed.
  enum Param {
    kPosition,
    kRotation,  // Degrees about X, then Y, then Z.
    kScale,
    kVisibility,
    kTarget,  // In the world; it counts only with hasTarget.
  };

  Node();
  ~Node() override;

  bool hidden = false;
  // The node turns its -Z toward the target, whatever its rotation and scale.
  bool hasTarget = false;
  Color wireColor = kWhite;

  IParamBlock& Params() const { return *params_; }
  void SetObjectRef(Object* object);
  void SetMtl(Mtl* material);
  void SetSelected(bool selected) { selected_ = selected; }

  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  // Every node below this one, depth first.
  std::vector<Node*> Descendants() const;
  // Moves the node under another parent, or with null out of the scene, keeping its parameters.
  // Recorded when a hold is open.
  void SetParent(Node* parent);
  void MakeRoot() { isRoot_ = true; }

  Class_ID ClassID() const override { return kNodeClassID; }
  std::string GetClassName() const override { return "Node"; }
  int NumSubs() const override { return kSlotCount; }
  Animatable* SubAnim(int i) const override { return GetReference(i); }
  std::string SubAnimName(int i) const override;
  int NumRefs() const override { return kSlotCount; }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
  bool IsIntact() const override;

  const std::string& GetName() const override { return name_; }
  void SetName(const std::string& name) override { name_ = name; }
  INode* GetParentNode() const override { return parent_; }
  int NumberOfChildren() const override { return static_cast<int>(children_.size()); }
  INode* GetChildNode(int i) const override { return children_[i]; }
  void AttachChild(INode* child, bool keepWorldTransform = true) override;
  bool IsInScene() const override { return isRoot_ || (parent_ && parent_->IsInScene()); }
  Object* GetObjectRef() const override { return object_; }
  Matrix3 GetNodeTM(TimeValue t) const override;
  void SetNodeTM(TimeValue t, const Matrix3& toWorld) override;
  std::optional<Matrix3> GetTargetTM(TimeValue t) const override;
  bool IsHidden() const override { return hidden; }
  bool IsFrozen() const override { return false; }
  bool Selected() const override { return selected_; }
  float GetVisibility(TimeValue t) const override { return params_->GetFloat(kVisibility, t); }
  bool RcvShadows() const override { return true; }
  Color GetWireColor() const override { return wireColor; }
  Mtl* GetMtl() const override { return material_; }
  int GetGBufID() const override { return gbufID_; }
  void SetGBufID(int id) override;
  ObjLightDesc* GetRenderData() const override { return renderData_; }
  void SetRenderData(ObjLightDesc* light) override { renderData_ = light; }

  // How many nodes a chain of parents may have, since the walks over the scene are recursive.
  static constexpr int kMaxDepth = 1000;
  int Depth() const;

 private:
  enum Slot { kParamsSlot, kObjectSlot, kMaterialSlot, kSlotCount };

  Matrix3 KeyedAxes(TimeValue t) const;
  void Link(Node* parent, std::size_t position);
  void Moved();

  std::string name_;
  IParamBlock* params_ = nullptr;
  Object* object_ = nullptr;
  Mtl* material_ = nullptr;
  // Follows scale and rotation. SetNodeTM puts here what those two do not account for, so any
  // matrix, mirrored or sheared, can be set without taking it apart.
  Matrix3 axes_;
  int gbufID_ = 0;
  bool selected_ = false;
  bool isRoot_ = false;
  ObjLightDesc* renderData_ = nullptr;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Ref<Node> keptByParent_;
};

}  // namespace host
