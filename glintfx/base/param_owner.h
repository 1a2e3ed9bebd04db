// What every helper and light of this plug-in has in common: an identity, an editor, and its
// parameters as reference 0, either a tree of containers or a single host block. The tables that a
// constructor is given must outlive the object; its further arguments go to Base.
#pragma once

#include "glintfx/base/block_reader.h"
#include "glintfx/base/object_editor.h"
#include "glintfx/base/param_tree.h"
#include "host/sdk/interface.h"
#include "host/sdk/object.h"
#include "host/sdk/undo.h"

namespace glintfx {

// Deletion, evaluation and validity are those of the host's Object.
template <class Base, class Container>
class ParamOwner : public Base {
 public:
  Container* Params() const { return params_; }

  Class_ID ClassID() const override { return info_.id; }
  std::string GetClassName() const override { return info_.name; }

  void BeginEditParams(Interface& core, unsigned, Animatable*) override {
    if (!core.IsNetServer()) EditorOf(*this).BeginEdit(*this, core);
  }
  void EndEditParams(Interface& core, unsigned flags, Animatable*) override {
    if (!core.IsNetServer()) EditorOf(*this).EndEdit(*this, core, flags & kEndEditRemoveUI);
  }

  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == 0 ? params_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override {
    if (i == 0) StoreIfA(params_, target);
  }

  bool NormalAlignVector(TimeValue, Point3& point, Point3& normal) override {
    point = {};
    normal = {0, 0, -1};
    return true;
  }

 protected:
  template <class... Args>
  explicit ParamOwner(const ClassInfo& info, Args... args) : Base(args...), info_(info) {}

  // A new T with a clone of these parameters. Its other settings are those of a new object.
  template <class T>
  T* CloneAs(RemapDir& remap) const {
    Ref<T> clone = new T;
    clone->ReplaceReference(0, remap.CloneRef(params_));
    return clone.release();
  }

 private:
  ClassInfo info_;
  Container* params_ = nullptr;
};

// The children of the tree's root are its sub-anims. It starts with its defaults.
template <class Base>
class TreeOwner : public ParamOwner<Base, ParamBlock> {
 public:
  IParamBlock* ChildBlock(int child) const { return ChildHostBlock(this->Params(), child); }

  int NumSubs() const override { return static_cast<int>(desc_.children.size()); }
  Animatable* SubAnim(int i) const override {
    return this->Params() ? this->Params()->SubAnim(i) : nullptr;
  }
  std::string SubAnimName(int i) const override {
    return this->Params() ? this->Params()->SubAnimName(i) : "";
  }
  bool IsIntact() const override { return Conforms(this->Params(), desc_); }

 protected:
  template <class... Args>
  TreeOwner(const ClassInfo& info, const ParamBlockDesc& desc, int version, Args... args)
      : ParamOwner<Base, ParamBlock>(info, args...), desc_(desc) {
    const SuspendHold unrecorded;
    this->MakeRefByID(0, CreateParamBlock(desc, version));
    WriteDefaults(*this->Params(), desc);
  }

 private:
  ParamBlockDesc desc_;
};

// The block is its one sub-anim. It starts with its defaults.
template <class Base>
class FlatOwner : public ParamOwner<Base, IParamBlock> {
 public:
  int NumSubs() const override { return 1; }
  Animatable* SubAnim(int i) const override { return this->GetReference(i); }
  std::string SubAnimName(int) const override { return "Parameter"; }
  RefResult NotifyRefChanged(Interval, ReferenceTarget*, PartID& part,
                             RefMessage message) override {
    return AnswerParamQuery(rows_, part, message);
  }
  bool IsIntact() const override { return Conforms(this->Params(), rows_); }

 protected:
  template <class... Args>
  FlatOwner(const ClassInfo& info, ParamRows rows, int version, Args... args)
      : ParamOwner<Base, IParamBlock>(info, args...), rows_(rows) {
    const SuspendHold unrecorded;
    this->MakeRefByID(0, CreateParameterBlock(LayoutOf(rows), version));
    WriteDefaults(this->Params(), rows);
  }

 private:
  ParamRows rows_;
};

}  // namespace glintfx
