// Creation of objects that make sense only as the child of another node: each click on a fitting
// node attaches a new object to it, as one step of the undo list.
#pragma once

#include "common/namespace.h"
#include "host/sdk/interface.h"
#include "host/sdk/node.h"

namespace common {

// What a class asks of the mode.
struct PickKind {
  int modeID;
  bool (*accepts)(Object& parent);
  // Sets the cursor that shows over an accepted node.
  void (*showCursor)();
  const char* undoName;
  // When given, the new node's name is this followed by its parent's.
  const char* namePrefix = nullptr;
};

bool IsParticleSystem(Object& object);

// Between Init and End it edits one object: a fresh one, or the last that it attached. That one's
// node is its reference 0, so that it hears of an undo.
class PickCreateCallBack : public MouseCallBack, public ReferenceMaker {
 public:
  // All three must last until End.
  void Init(Interface& core, ClassDesc& desc, const PickKind& kind);
  void End();

  bool proc(desktop::WindowHandle window, MouseMessage message, int point, IPoint2 cursor) override;

  Class_ID ClassID() const override { return {}; }
  SClass_ID SuperClassID() const override { return 0; }
  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == 0 ? node_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;

 private:
  // In place of the present one, which is freed unless it was attached.
  void CreateNewObject();
  void Hover(desktop::WindowHandle window, IPoint2 cursor);
  void Click(desktop::WindowHandle window);
  void AttachTo(INode& parent);

  Interface* core_ = nullptr;
  ClassDesc* desc_ = nullptr;
  const PickKind* kind_ = nullptr;
  Ref<Object> object_;
  INode* node_ = nullptr;
  Weak<INode> picked_;
};

class PickCreateMode : public CommandMode {
 public:
  void Begin(Interface& core, ClassDesc& desc, const PickKind& kind);
  void End(Interface& core);

  int Class() const override { return kCreateCommandClass; }
  int ID() const override { return id_; }
  MouseCallBack* MouseProc(int& numPoints) override;
  ChangeForeground ChangeFGProc() const override { return ChangeForeground::Selected; }
  bool ChangeFG(const CommandMode* old) const override {
    return !old || old->ChangeFGProc() != ChangeFGProc();
  }

 private:
  int id_ = 0;
  PickCreateCallBack callback_;
};

// Each module has its own.
PickCreateMode& GetPickCreateMode();

// The descriptor of a class that is created in this mode.
template <class T>
class PickCreateClassDesc : public ClassDescOf<T> {
 public:
  PickCreateClassDesc(const ClassInfo& info, const PickKind& kind)
      : ClassDescOf<T>(info), kind_(kind) {}

  bool BeginCreate(Interface& core) override {
    GetPickCreateMode().Begin(core, *this, kind_);
    return true;
  }
  bool EndCreate(Interface& core) override {
    GetPickCreateMode().End(core);
    return true;
  }

 private:
  PickKind kind_;
};

}  // namespace common
