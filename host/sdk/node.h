// A node places an object in the scene.
#pragma once

#include <optional>
#include <string>

#include "host/sdk/color.h"
#include "host/sdk/object.h"
#include "host/sdk/reference.h"

namespace host {

class Mtl;
class ObjLightDesc;

class INode : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() const override { return kNodeSuperClass; }

  virtual const std::string& GetName() const = 0;
  virtual void SetName(const std::string& name) = 0;

  // Top-level nodes are children of the root node, which has neither a parent nor an object.
  virtual INode* GetParentNode() const = 0;
  virtual int NumberOfChildren() const = 0;
  virtual INode* GetChildNode(int i) const = 0;
  // Does nothing for a child that is this node or one of its ancestors.
  virtual void AttachChild(INode* child, bool keepWorldTransform = true) = 0;
  // False for a deleted node that the undo list still keeps.
  virtual bool IsInScene() const = 0;

  virtual Object* GetObjectRef() const = 0;
  ObjectState EvalWorldState(TimeValue t) const {
    return GetObjectRef() ? GetObjectRef()->Eval(t) : ObjectState{};
  }

  // To the world. This host has neither object offsets nor space warps that move an object, so
  // all four are the same matrix.
  virtual Matrix3 GetNodeTM(TimeValue t) const = 0;
  Matrix3 GetObjectTM(TimeValue t) const { return GetNodeTM(t); }
  Matrix3 GetObjTMBeforeWSM(TimeValue t) const { return GetNodeTM(t); }
  Matrix3 GetObjTMAfterWSM(TimeValue t) const { return GetNodeTM(t); }
  virtual void SetNodeTM(TimeValue t, const Matrix3& toWorld) = 0;
  // Of the point that a camera or a light looks at, when it has one.
  virtual std::optional<Matrix3> GetTargetTM(TimeValue t) const = 0;

  virtual bool IsHidden() const = 0;
  virtual bool IsFrozen() const = 0;
  virtual bool Selected() const = 0;
  virtual float GetVisibility(TimeValue t) const = 0;
  virtual bool RcvShadows() const = 0;
  virtual Color GetWireColor() const = 0;
  virtual Mtl* GetMtl() const = 0;

  virtual int GetGBufID() const = 0;
  virtual void SetGBufID(int id) = 0;

  // During a render, the descriptor of a light that is on.
  virtual ObjLightDesc* GetRenderData() const = 0;
  virtual void SetRenderData(ObjLightDesc* light) = 0;
};

}  // namespace host
