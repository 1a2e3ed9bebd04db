// The object model. A maker refers to targets through numbered slots; a target tells its makers of
// changes, and lives as long as a maker or a Ref holds it. All of it belongs to the main thread.
//
// Changing a slot records no undo step: an owner that wants one puts a RestoreObj on hold.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/types.h"
#include "host/sdk/chunks.h"
#include "host/sdk/class_id.h"
#include "host/sdk/time.h"

namespace host {

class Control;
class Interface;
class ParamDimension;
class ReferenceTarget;

// Bits of an animatable's flag word.
inline constexpr std::uint32_t kFlagHeld = 0x1000;  // It has put itself on the open undo hold.
inline constexpr std::uint32_t kFlagRendering = 0x400000;  // Between RenderBegin and RenderEnd.

// Flags of BeginEditParams and EndEditParams.
inline constexpr unsigned kBeginEditCreate = 1;
inline constexpr unsigned kEndEditRemoveUI = 1;

// Where a track is drawn: a time lies at x = zoom * time - scroll.
struct TrackArea {
  desktop::Rect track;
  desktop::Rect paint;
  float zoom = 1;
  int scroll = 0;
};
inline constexpr unsigned kPaintShowSelection = 1;

// Anything that has a class, can be edited and shows in the tree of tracks.
class Animatable {
 public:
  Animatable() = default;
  Animatable(const Animatable&) = delete;
  Animatable& operator=(const Animatable&) = delete;
  virtual ~Animatable() = default;
  virtual void DeleteThis() { delete this; }

  virtual Class_ID ClassID() const = 0;
  virtual SClass_ID SuperClassID() const = 0;
  virtual std::string GetClassName() const { return "Animatable"; }

  virtual void BeginEditParams(Interface&, unsigned /*flags*/, Animatable* /*previous*/) {}
  virtual void EndEditParams(Interface&, unsigned /*flags*/, Animatable* /*next*/) {}

  virtual int RenderBegin(TimeValue, unsigned /*flags*/ = 0) { return 0; }
  virtual int RenderEnd(TimeValue) { return 0; }

  virtual int NumSubs() const { return 0; }
  virtual Animatable* SubAnim(int) const { return nullptr; }
  virtual std::string SubAnimName(int) const { return {}; }
  // True for a level that the tree of tracks leaves out, showing its sub-anims in its place.
  virtual bool BypassTreeView() const { return false; }
  virtual bool AssignController(Control*, int /*subAnim*/) { return false; }
  virtual ParamDimension* GetParamDimension(int subAnim) const;
  // False leaves the drawing to the host.
  virtual bool PaintTrack(ParamDimension*, desktop::DeviceContext&, const TrackArea&,
                          unsigned /*flags*/) {
    return false;
  }

  bool TestFlag(std::uint32_t mask) const { return (flags_ & mask) != 0; }
  void SetFlag(std::uint32_t mask, bool on = true) { flags_ = on ? flags_ | mask : flags_ & ~mask; }

 private:
  std::uint32_t flags_ = 0;
};

// For what is released through DeleteThis.
struct DeleteThisDeleter {
  template <class T>
  void operator()(T* object) const {
    object->DeleteThis();
  }
};
template <class T>
using Owned = std::unique_ptr<T, DeleteThisDeleter>;

using RefMessage = unsigned;
// The argument of a message: a set of parts, an id or a pointer.
using PartID = std::intptr_t;

inline constexpr RefMessage kRefChange = 80;
inline constexpr RefMessage kRefNodeNameChange = 250;
inline constexpr RefMessage kRefGetParamName = 251;   // The part is a GetParamName*.
inline constexpr RefMessage kRefGetParamDim = 252;    // The part is a GetParamDim*.
inline constexpr RefMessage kRefGetControlDim = 253;  // The part is a ParamDimension**.
inline constexpr RefMessage kRefSubAnimStructureChanged = 258;
// The target is being destroyed or, for a node, has left the scene.
inline constexpr RefMessage kRefTargetDeleted = 259;

inline constexpr PartID kPartTopo = 1;
inline constexpr PartID kPartGeom = 2;
inline constexpr PartID kPartAll = 0xFFF;

struct GetParamName {
  std::string name;
  int index = 0;
};
struct GetParamDim {
  ParamDimension* dim = nullptr;
  int index = 0;
};

// Succeed passes a message on to the maker's own dependents; Stop ends it there.
enum class RefResult { Fail = 0, Succeed = 1, Stop = 3 };

class ReferenceMaker : public Animatable {
 public:
  // Lets go of whatever it still refers to.
  ~ReferenceMaker() override;

  virtual int NumRefs() const { return 0; }
  // Null for a slot that does not exist.
  virtual ReferenceTarget* GetReference(int) const { return nullptr; }
  // Only the reference system calls this, and it only stores. A file can offer a target of any
  // class: refuse a wrong one by not storing it (see StoreIfA).
  virtual void SetReference(int, ReferenceTarget*) {}
  virtual RefResult NotifyRefChanged(Interval /*changed*/, ReferenceTarget* /*sender*/, PartID&,
                                     RefMessage) {
    return RefResult::Succeed;
  }

  virtual IOResult Save(ISave&) { return IOResult::Ok; }
  virtual IOResult Load(ILoad&) { return IOResult::Ok; }
  // Asked of every loaded object after the post-load callbacks. False fails the whole load.
  virtual bool IsIntact() const { return true; }

  // Puts the target into slot i and lets go of the one that was there. Fails for a target that
  // would close a loop or that SetReference refuses; a failure leaves the target to the caller.
  RefResult ReplaceReference(int i, ReferenceTarget* target);
  RefResult MakeRefByID(int i, ReferenceTarget* target) { return ReplaceReference(i, target); }
  RefResult DeleteReference(int i) { return ReplaceReference(i, nullptr); }
  void DeleteAllRefsFromMe();

  // Whether the target is this maker or can be reached through its references.
  bool DependsOn(const ReferenceTarget* target) const;

 private:
  friend class ReferenceTarget;

  virtual void PassOn(Interval, PartID, RefMessage) {}
  void Unlink(ReferenceTarget* target);

  // One entry for each filled slot, in no order, so an owner may renumber its slots freely.
  std::vector<ReferenceTarget*> targets_;
};

// The usual body of SetReference: stores null or a target of the slot's own type.
template <class T>
void StoreIfA(T*& slot, ReferenceTarget* target) {
  T* typed = dynamic_cast<T*>(target);
  if (typed || !target) slot = typed;
}

// Keeps shared targets shared while a graph is cloned.
class RemapDir {
 public:
  // The target's one clone; null for null.
  ReferenceTarget* CloneRef(ReferenceTarget* target);

 private:
  std::unordered_map<ReferenceTarget*, ReferenceTarget*> clones_;
};

namespace detail {
// What Ref and Weak share with their target. It outlives the target.
struct Anchor {
  ReferenceTarget* target = nullptr;
  int pins = 0;
};
}  // namespace detail

class ReferenceTarget : public ReferenceMaker {
 public:
  // Empties the slots that still refer to it.
  ~ReferenceTarget() override;

  SClass_ID SuperClassID() const override { return kRefTargetSuperClass; }

  // A new object that nothing holds yet; null when the class cannot be cloned.
  virtual ReferenceTarget* Clone(RemapDir&) { return nullptr; }
  virtual void RefAdded(ReferenceMaker*) {}
  // Called when the last holder has let go.
  virtual void AutoDelete() { DeleteThis(); }

  // Changes of value and of structure travel on through the makers that answer Succeed; every
  // other message reaches the direct dependents only.
  void NotifyDependents(Interval changed, PartID part, RefMessage message);
  void NotifyChanged() { NotifyDependents(kForever, kPartAll, kRefChange); }

  bool HasDependents() const { return !dependents_.empty(); }
  // Deletes a target that nothing holds.
  void MaybeAutoDelete();

  const std::shared_ptr<detail::Anchor>& GetAnchor() const { return anchor_; }

 private:
  friend class ReferenceMaker;

  void PassOn(Interval changed, PartID part, RefMessage message) final;

  std::vector<ReferenceMaker*> dependents_;
  std::shared_ptr<detail::Anchor> anchor_ = std::make_shared<detail::Anchor>(detail::Anchor{this});
};

// Watches a target without keeping it: null once the target is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : anchor_(target ? target->GetAnchor() : nullptr) {}

  T* get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 protected:
  std::shared_ptr<detail::Anchor> anchor_;
};

// Keeps a target alive without being one of its dependents: for locals, undo records and new
// objects on their way into a slot. Null after an explicit DeleteThis of the target.
template <class T>
class Ref : private Weak<T> {
 public:
  Ref() = default;
  Ref(T* target) : Weak<T>(target) {
    if (target) ++this->anchor_->pins;
  }
  Ref(const Ref& other) : Ref(other.get()) {}
  Ref(Ref&& other) noexcept { this->anchor_.swap(other.anchor_); }
  Ref& operator=(Ref other) noexcept {
    this->anchor_.swap(other.anchor_);
    return *this;
  }
  ~Ref() {
    const auto& anchor = this->anchor_;
    if (anchor && --anchor->pins == 0 && anchor->target) anchor->target->MaybeAutoDelete();
  }

  // Stops keeping the target without deleting it, as if it had just been made.
  T* release() {
    T* target = get();
    if (const auto anchor = std::exchange(this->anchor_, nullptr)) --anchor->pins;
    return target;
  }

  using Weak<T>::get;
  using Weak<T>::operator->;
  using Weak<T>::operator*;
  using Weak<T>::operator bool;
};

// A clone that shares nothing with other clones.
template <class T>
T* CloneAlone(T& target) {
  RemapDir remap;
  return static_cast<T*>(static_cast<ReferenceTarget&>(target).Clone(remap));
}

}  // namespace host
