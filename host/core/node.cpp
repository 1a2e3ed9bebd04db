/*
 * Keeps the scene's tree of nodes and works out where each node stands. A node's matrix comes from
 * its keyed parameters, the unkeyed axes_ and its parent's matrix, unless a target decides its
 * direction. Changes of the tree go through Link, which keeps both ends of the parent link in
 * step. Whatever moves a node ends in Moved, which passes the news down to its descendants.
 * Setters that support undo record a step that swaps the old and the present state.
 */
#include "host/core/node.h"

#include <algorithm>
#include <utility>

#include "host/core/block_owner.h"
#include "host/sdk/interface.h"
#include "host/sdk/material.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

// In the order of Node::Param, whose values index this table.
constexpr HostParam kNodeParams[] = {{"position", ParamType::Point3, {}},
                                     {"rotation", ParamType::Point3, {}},
                                     {"scale", ParamType::Point3, {1, 1, 1}},
                                     {"visibility", ParamType::Float, {1}},
                                     {"target", ParamType::Point3, {}}};

// These ids are part of the saved data; under a changed id, Load would skip what was saved before.
constexpr ChunkID kNameChunk = 1;
constexpr ChunkID kPropertiesChunk = 2;

void Collect(const Node& node, std::vector<Node*>& nodes) {
  for (Node* child : node.Children()) {
    nodes.push_back(child);
    Collect(*child, nodes);
  }
}

}  // namespace

Node::Node() { MakeRefByID(kParamsSlot, CreateHostBlock(kNodeParams)); }

// Link takes the child out of children_, which ends the loop, and no child is left with a pointer
// to a parent that is gone.
Node::~Node() {
  while (!children_.empty()) children_.back()->Link(nullptr, 0);
}

void Node::SetObjectRef(Object* object) { ReplaceReference(kObjectSlot, object); }
void Node::SetMtl(Mtl* material) { ReplaceReference(kMaterialSlot, material); }

std::vector<Node*> Node::Descendants() const {
  std::vector<Node*> nodes;
  Collect(*this, nodes);
  return nodes;
}

int Node::Depth() const { return parent_ ? parent_->Depth() + 1 : 0; }

void Node::Link(Node* parent, std::size_t position) {
  // The last statement may let go of the node for good.
  const Ref<Node> self = this;
  if (parent_) {
    // From the back, where a parent that goes lets go of its children, so that it takes time
    // linear in their number.
    auto& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this);
    // The base of a reverse iterator lies one element further on, hence the step: for the last
    // child, next(found).base() is end() - 1.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
  }
  parent_ = parent;
  // children_ holds plain pointers, so a linked node keeps itself alive by this reference to
  // itself.
  keptByParent_ = parent ? this : nullptr;
  if (parent) {
    auto& siblings = parent->children_;
    // SetParent counts the children before the node leaves. Under the same parent that is one too
    // many, 3 where 2 are left, so the position is clamped.
    siblings.insert(siblings.begin() + std::min(position, siblings.size()), this);
    Moved();
  } else {
    selected_ = false;
    NotifyDependents(kForever, kPartAll, kRefTargetDeleted);
  }
}

void Node::SetParent(Node* parent) {
  const auto position = [](const Node& node) -> std::size_t {
    if (!node.parent_) return 0;
    return std::ranges::find(node.parent_->children_, &node) - node.parent_->children_.begin();
  };
  if (theHold.Holding()) {
    // Recorded before Link, while the old parent and position can still be read. A run of the step
    // exchanges them with the present ones, so running it again goes the other way. The strong
    // references keep a node alive that has left the scene.
    theHold.PutSwap([=, self = Ref(this), other = Ref(parent_), at = position(*this)]() mutable {
      const Ref<Node> restored = std::exchange(other, self->parent_);
      self->Link(restored.get(), std::exchange(at, position(*self)));
    });
  }
  Link(parent, parent ? parent->children_.size() : 0);
}

void Node::AttachChild(INode* child, bool keepWorldTransform) {
  // A node under itself or its own descendant would make a cycle, and the recursive walks would
  // never end.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) return;
  }
  if (Depth() >= kMaxDepth) return;
  auto& node = static_cast<Node&>(*child);
  const TimeValue t = GetCOREInterface()->GetTime();
  const Matrix3 before = node.GetNodeTM(t);
  node.SetParent(this);
  if (keepWorldTransform) {
    // Keeping the node in place must not set a key.
    const AnimateMode notAnimating(false);
    node.SetNodeTM(t, before);
  }
}

Matrix3 Node::KeyedAxes(TimeValue t) const {
  return ScaleMatrix(params_->GetPoint3(kScale, t)) *
         EulerMatrix(params_->GetPoint3(kRotation, t) * DegToRad(1));
}

Matrix3 Node::GetNodeTM(TimeValue t) const {
  Matrix3 m = KeyedAxes(t) * axes_;
  // Set after the product, so axes_ and the keyed scale cannot shift the position.
  m.SetTrans(params_->GetPoint3(kPosition, t));
  if (parent_) m = m * parent_->GetNodeTM(t);
  // The target is in world space, so it comes in after the parent's matrix. Only the position of m
  // is used then.
  return hasTarget ? LookAtMatrix(m.GetTrans(), params_->GetPoint3(kTarget, t)) : m;
}

void Node::SetNodeTM(TimeValue t, const Matrix3& toWorld) {
  const Matrix3 local = parent_ ? toWorld * Inverse(parent_->GetNodeTM(t)) : toWorld;
  // Solves KeyedAxes * axes = local for the axes. With a keyed scale of 2 and a wanted scale of 6,
  // axes_ becomes 3.
  Matrix3 axes = Inverse(KeyedAxes(t)) * local;
  axes.SetTrans({});
  // Nothing has been changed yet, so a matrix that cannot be used leaves the node as it was.
  if (!std::isfinite(axes.Determinant())) return;

  // The lambda copies axes_ here, so this must come before the assignment. The weak reference lets
  // the node go while the step exists; the step then does nothing.
  theHold.PutSwap([self = Weak(this), kept = axes_]() mutable {
    if (!self) return;
    std::swap(self->axes_, kept);
    self->Moved();
  });
  axes_ = axes;
  // A mere turn leaves the position parameter, and any keys on it, alone.
  if (local.GetTrans() != params_->GetPoint3(kPosition, t)) {
    params_->SetValue(kPosition, t, local.GetTrans());
  }
  // axes_ is no parameter, so NotifyRefChanged does not report its change.
  Moved();
}

std::optional<Matrix3> Node::GetTargetTM(TimeValue t) const {
  if (!hasTarget) return std::nullopt;
  return TransMatrix(params_->GetPoint3(kTarget, t));
}

void Node::Moved() {
  if (object_) object_->WSStateInvalidate();
  for (Node* child : children_) child->Moved();
}

void Node::SetGBufID(int id) {
  theHold.PutSwap([self = Weak(this), kept = gbufID_]() mutable {
    if (self) std::swap(self->gbufID_, kept);
  });
  gbufID_ = id;
}

std::string Node::SubAnimName(int i) const {
  return i == kParamsSlot ? "Transform" : i == kObjectSlot ? "Object" : "Material";
}

ReferenceTarget* Node::GetReference(int i) const {
  if (i == kParamsSlot) return params_;
  if (i == kObjectSlot) return object_;
  return i == kMaterialSlot ? material_ : nullptr;
}

void Node::SetReference(int i, ReferenceTarget* target) {
  if (i == kParamsSlot) StoreIfA(params_, target);
  if (i == kObjectSlot) StoreIfA(object_, target);
  if (i == kMaterialSlot) StoreIfA(material_, target);
}

RefResult Node::NotifyRefChanged(Interval, ReferenceTarget* sender, PartID& part,
                                 RefMessage message) {
  if (sender != params_) return RefResult::Succeed;
  if (message == kRefChange) Moved();
  return AnswerParamName(kNodeParams, part, message);
}

IOResult Node::Save(ISave& save) {
  save.WriteTextChunk(kNameChunk, name_);
  // Load reads these values back in the same order and widths; the flags travel as 32-bit
  // integers.
  save.WriteChunk(kPropertiesChunk, axes_, wireColor, std::int32_t{gbufID_}, std::int32_t{hidden},
                  std::int32_t{hasTarget});
  return IOResult::Ok;
}

IOResult Node::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    if (id == kNameChunk) return load.ReadText(name_);
    if (id != kPropertiesChunk) return IOResult::Ok;
    std::int32_t isHidden = 0, isTargeted = 0;
    const IOResult result = load.ReadValues(axes_, wireColor, gbufID_, isHidden, isTargeted);
    hidden = isHidden != 0;
    hasTarget = isTargeted != 0;
    return result;
  });
}

bool Node::IsIntact() const {
  // The rest of the class uses params_ without a test and by index, so the block must be there
  // with this very layout. A missing material is fine.
  return object_ && HasLayout(params_, kNodeParams) && std::isfinite(axes_.Determinant()) &&
         IsFinite(axes_.GetTrans()) && IsFinite(ToPoint3(wireColor));
}

}  // namespace host
