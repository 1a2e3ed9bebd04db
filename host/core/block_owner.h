// The base of the host's own classes whose settings are one parameter block.
#pragma once

#include <span>
#include <string>

#include "host/sdk/module.h"
#include "host/sdk/param_block.h"

namespace host {

// A parameter that can be keyed. Its name is also its key in a scene description.
struct HostParam {
  const char* name;
  ParamType type;
  Point3 initial;  // A single number lies in x.
};

IParamBlock* CreateHostBlock(std::span<const HostParam> params);
bool HasLayout(const IParamBlock* block, std::span<const HostParam> params);
// Answers the block's question for a parameter's name; Succeed for any other message.
RefResult AnswerParamName(std::span<const HostParam> params, PartID part, RefMessage message);

// The block is reference 0 and sub-anim 0. The table must outlive the object.
template <class Base>
class BlockOwner : public Base {
 public:
  IParamBlock& Params() const { return *block_; }

  Class_ID ClassID() const override { return info_.id; }
  std::string GetClassName() const override { return info_.name; }
  int NumSubs() const override { return 1; }
  Animatable* SubAnim(int i) const override { return this->GetReference(i); }
  std::string SubAnimName(int) const override { return "Parameters"; }
  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == 0 ? block_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override {
    if (i == 0) StoreIfA(block_, target);
  }
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override {
    Base::NotifyRefChanged(changed, sender, part, message);
    return AnswerParamName(params_, part, message);
  }
  bool IsIntact() const override { return HasLayout(block_, params_); }

 protected:
  BlockOwner(const ClassInfo& info, std::span<const HostParam> params)
      : info_(info), params_(params) {
    this->MakeRefByID(0, CreateHostBlock(params));
  }

 private:
  ClassInfo info_;
  std::span<const HostParam> params_;
  IParamBlock* block_ = nullptr;
};

}  // namespace host
