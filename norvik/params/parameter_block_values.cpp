// A block's values: reading, setting and undoing them, and their controllers and texmaps.
#include <functional>

#include "host/sdk/material.h"
#include "host/sdk/undo.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/holders.h"
#include "norvik/params/parameter_block.h"
#include "norvik/params/texmap_sample_context.h"

namespace norvik {
namespace {

// Reads, sets and undoes the values of parameters, whether they sit in a holder, a controller or a
// texmap reference. SetValue finds the node, changes it through SetNumber, SetHolder or Exchange,
// and lets the block that owns the node announce it. While a hold is open, replacing a value
// object or changing a holder leaves a ValueRestore with the states before and after. A generic
// read starts from a zero of the parameter's own type, and that alternative tells GetValueAs what
// to fetch. Controllers come and go through Exchange as well.
ParameterValue ZeroOf(ParameterType type) {
  switch (type) {
    case ParameterType::Int:
    case ParameterType::Bool:
      return 0;
    case ParameterType::AColor:
      return AColor{};
    case ParameterType::Point3:
      return Point3{};
    case ParameterType::Color:
      return Color{};
    case ParameterType::Texmap:
      return static_cast<Texmap*>(nullptr);
    case ParameterType::Gradient:
      return static_cast<AColorGradient*>(nullptr);
    case ParameterType::Block:
      return static_cast<ParameterBlock*>(nullptr);
    default:
      return 0.f;
  }
}

// Null for a parameter that is missing or of another type.
template <class T>
bool GetObject(const ParameterNode* node, ParameterType type, T*& object, Interval& valid) {
  // An empty texmap parameter still counts as found: the answer is true and the object null. When
  // nothing is found, valid stays as it was.
  const bool found = node && node->type == type;
  object = found ? static_cast<T*>(node->Value()) : nullptr;
  if (found) valid = kForever;
  return found;
}

// Only a single number is held to the parameter's limits.
Point3 ControlledValue(const ParameterNode& node, TimeValue t, bool clamp, Interval& valid) {
  // The controller answers with a Point3 whatever the type, and a single number is in its x, so
  // only x is converted.
  Point3 value = node.Controller()->GetValue(t, valid);
  if (clamp) value.x = node.dimension.Convert(value.x);
  return value;
}

// The node must have a holder or a controller. An empty texmap parameter has neither.
Point3 ValueAtStart(const ParameterNode& node) {
  Interval valid = kForever;
  if (node.holder) return node.holder->GetValue(0, valid);
  return ControlledValue(node, 0, node.ControlType() == kFloatControlSuperClass, valid);
}

void VisitTexmaps(Texmap* texmap, const std::function<void(Texmap&)>& visit) {
  if (!texmap) return;
  // A texmap comes before its sub-texmaps, and one that is reached by two ways is visited twice.
  visit(*texmap);
  for (int i = 0; i < texmap->NumSubTexmaps(); ++i) VisitTexmaps(texmap->GetSubTexmap(i), visit);
}

void VisitTexmaps(const ParameterTable& table, const std::function<void(Texmap&)>& visit) {
  for (const ParameterNode* node : table.All()) {
    if (node->type == ParameterType::Texmap)
      VisitTexmaps(static_cast<Texmap*>(node->target), visit);
  }
}

}  // namespace

// It keeps both states and does not swap them: an owner may answer the restored value by setting
// another parameter, and that must not leak into what a redo brings back.
class ParameterBlock::ValueRestore : public RestoreObj {
 public:
  // The states are either the value objects themselves, or copies of a holder that stayed in place.
  enum class Kind { Objects, Copies };

  // The node is held weakly, so an undo record does not keep a removed parameter alive, but the
  // states do keep their value objects.
  ValueRestore(ParameterNode& node, Kind kind, Held before, Held after)
      : node_(node.self), kind_(kind), before_(std::move(before)), after_(std::move(after)) {}

  void Restore(bool) override { Apply(before_); }
  void Redo() override { Apply(after_); }

 private:
  void Apply(const Held& state) const {
    const auto node = node_.lock();
    // The parameter may have been destroyed or taken out of its block since the change was
    // recorded.
    if (!node || !node->owner) return;
    if (kind_ == Kind::Objects) {
      Install(*node, state);
    } else if (node->holder) {
      // The holder itself stays, so pointers to it remain good. A node that has no holder at this
      // moment keeps its value, but is still announced.
      node->holder->SetValue(state.holder->Value());
    }
    node->owner->AnnounceValue(node->pid);
  }

  std::weak_ptr<ParameterNode> node_;
  Kind kind_;
  Held before_, after_;
};

bool ParameterBlock::Exchange(ParameterNode& node, const Held& value) {
  // Taken before Install, which replaces the node's objects. It keeps the old one alive for an
  // undo.
  const Held before = Held::Of(node);
  if (!Install(node, value)) return false;
  if (theHold.Holding()) {
    theHold.Put(std::make_unique<ValueRestore>(node, ValueRestore::Kind::Objects, before, value));
  }
  return true;
}

bool ParameterBlock::SetHolder(ParameterNode& node, const ParameterValue& value) {
  if (!node.holder) return false;
  if (!theHold.Holding()) return node.holder->SetValue(value);
  // The holder changes in place, so both states must be copies. Going from 3 to 5 records 3 and 5,
  // and a later 8 alters neither. A refused value records nothing.
  const Held before{node.holder->Clone()};
  if (!node.holder->SetValue(value)) return false;
  theHold.Put(std::make_unique<ValueRestore>(node, ValueRestore::Kind::Copies, before,
                                             Held{node.holder->Clone()}));
  return true;
}

bool ParameterBlock::SetNumber(ParameterNode& node, TimeValue t, const ParameterValue& value) {
  if (!IsFiniteNumber(value)) return false;
  if (node.holder && node.animatable && Animating()) {
    // In Animate mode the first set turns the holder into a controller that starts from the old
    // value.
    SetController(&node, node.holder->CreateController(), true);
  }
  // Asked for only now, since the controller may have just been made. If it was refused, the
  // holder takes the value.
  Control* control = node.Controller();
  if (!control) return SetHolder(node, value);
  // Starts from the controller's value at t, so a component that ToControlValue does not write
  // keeps its present value.
  Point3 components = control->ValueAt(t);
  ToControlValue(value, components);
  control->SetValue(t, components);
  return true;
}

bool ParameterBlock::SetValue(int pid, int sub, TimeValue t, const ParameterValue& value) {
  ParameterNode* node = table_.Find(pid, sub);
  if (!node) return false;
  if (node->type == ParameterType::Texmap) {
    Texmap* const* texmap = std::get_if<Texmap*>(&value);
    if (!texmap) return false;
    // Setting the same texmap again succeeds without a message or an undo record.
    if (*texmap == node->target) return true;
    Held held{nullptr, *texmap};
    if (!Exchange(*node, held)) {
      // Without this, held would drop the last reference to a texmap that nothing else holds, and
      // so free it.
      held.target.release();  // It stays the caller's.
      return false;
    }
  } else if (!(node->IsNumeric() ? SetNumber(*node, t, value) : SetHolder(*node, value))) {
    return false;
  }
  // For a mirrored parameter the owner is a nested block, and AnnounceValue sets only the owner's
  // field, so this block notes the PID itself.
  lastNotifyPID_ = pid;
  node->owner->AnnounceValue(pid);
  return true;
}

void ParameterBlock::SetDefaults(ParameterDescs rows) {
  // In Animate mode SetNumber would otherwise give each animatable number a controller.
  const AnimateMode notAnimating(false);
  for (const ParameterDesc& row : rows) {
    SetValue(row.pid, 0, row.initial);
    // The rows of a nested block are set through this block, whose table finds those parameters
    // too.
    SetDefaults(row.desc);
  }
}

bool ParameterBlock::ParameterChanged(int pid) {
  if (!table_.Find(pid, 0)) return false;
  AnnounceValue(pid);
  return true;
}

void ParameterBlock::AnnounceValue(int pid) {
  // Set before the message goes out, so that a dependent can ask LastNotifyParamNum while it
  // handles it.
  lastNotifyPID_ = pid;
  NotifyDependents(kForever, pid, kRefChange);
}

bool ParameterBlock::GetValueAs(ParameterNode* node, TimeValue t, ParameterValue& value,
                                Interval& valid) {
  // The object types come first because GetObject also takes a missing node, and then answers
  // null.
  if (auto* texmap = std::get_if<Texmap*>(&value)) {
    return GetObject(node, ParameterType::Texmap, *texmap, valid);
  }
  if (auto* gradient = std::get_if<AColorGradient*>(&value)) {
    return GetObject(node, ParameterType::Gradient, *gradient, valid);
  }
  if (auto* block = std::get_if<ParameterBlock*>(&value)) {
    return GetObject(node, ParameterType::Block, *block, valid);
  }
  // A number that is not found keeps what the caller put in, which gives Read its zero.
  if (!node) return false;
  if (node->Controller()) {
    // The type that is asked for, not the parameter's own, decides whether the limits apply.
    return FromControlValue(ControlledValue(*node, t, IsSingleNumber(value), valid), value);
  }
  if (!node->holder || !node->holder->GetValue(value)) return false;
  // A held value does not depend on the time.
  valid = kForever;
  return true;
}

bool ParameterBlock::GetValue(int pid, int sub, TimeValue t, ParameterValue& value,
                              Interval& valid) {
  ParameterNode* node = table_.Find(pid, sub);
  // A Bool comes back as an int, for ZeroOf gives both types the same alternative.
  if (node) value = ZeroOf(node->type);
  return GetValueAs(node, t, value, valid);
}

bool ParameterBlock::GetValue(int pid, TimeValue t, float& value, Interval& valid) {
  return GetValue(pid, 0, t, value, valid);
}
bool ParameterBlock::GetValue(int pid, TimeValue t, int& value, Interval& valid) {
  return GetValue(pid, 0, t, value, valid);
}
bool ParameterBlock::GetValue(int pid, TimeValue t, Point3& value, Interval& valid) {
  return GetValue(pid, 0, t, value, valid);
}
bool ParameterBlock::GetValue(int pid, TimeValue t, Color& value, Interval& valid) {
  return GetValue(pid, 0, t, value, valid);
}

bool ParameterBlock::GetValue(int pid, int sub, TimeValue t, AColorGradient& copy,
                              Interval& valid) {
  AColorGradient* gradient = nullptr;
  return GetValue(pid, sub, t, gradient, valid) && copy.SetValue(gradient);
}

bool ParameterBlock::GetValue(int pid, int sub, TimeValue t, Point3 p, Point3 normal, Point3 dp,
                              Color& color) {
  Texmap* texmap = GetTexmap(pid, sub);
  // True of a missing parameter, one of another type and an empty texmap alike. The colour is then
  // left alone.
  if (!texmap) return false;
  TexmapSampleContext context(p, normal, dp, t);
  color = texmap->EvalColor(context).Rgb();
  return true;
}

int ParameterBlock::RenderBegin(TimeValue t, unsigned) {
  VisitTexmaps(table_, [&](Texmap& texmap) {
    Interval valid = kForever;
    texmap.LoadMapFiles(t);
    texmap.Update(t, valid);
  });
  return 1;
}

int ParameterBlock::RenderEnd(TimeValue t) {
  // The same walk as in RenderBegin, so a texmap that is reached twice gets this call twice as
  // well.
  VisitTexmaps(table_, [&](Texmap& texmap) { texmap.RenderEnd(t); });
  return 1;
}

// Controllers.

Control* ParameterBlock::GetController(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node ? node->Controller() : nullptr;
}

bool ParameterBlock::KeyFrameAtTime(int pid, int sub, TimeValue t) const {
  const Control* control = GetController(pid, sub);
  return control && control->GetKeyIndex(t) >= 0;
}

void ParameterBlock::SetController(ParameterNode* node, Control* control, bool preserve) {
  const Held held{nullptr, control};  // Frees a controller that is refused.
  if (!node || !node->animatable || !node->IsNumeric() || !node->Accepts(control)) return;
  // Carries over the value at time 0, from the holder or the former controller: a holder at 3
  // gives a controller that starts at 3.
  if (preserve && node->Value()) {
    // With Animate mode off, the start value is set without being keyed.
    const AnimateMode notAnimating(false);
    control->SetValue(0, ValueAtStart(*node));
  }
  Exchange(*node, held);
}

void ParameterBlock::RemoveController(ParameterNode* node) {
  if (!node || !node->Controller()) return;
  const Held held{NewHolder(node->type)};
  // Only the value at time 0 survives: a controller that runs from 2 at time 0 to 8 leaves a
  // holder with 2. An undo brings the controller back.
  held.holder->SetValue(0, ValueAtStart(*node));
  Exchange(*node, held);
}

void ParameterBlock::SetController(int pid, int sub, Control* control, bool preserve) {
  SetController(table_.Find(pid, sub), control, preserve);
}

void ParameterBlock::RemoveController(int pid, int sub) { RemoveController(table_.Find(pid, sub)); }

bool ParameterBlock::AssignController(Control* control, int subAnim) {
  ParameterNode* node = SubAnimNode(subAnim);
  if (control) {
    SetController(node, control, true);
  } else {
    RemoveController(node);
  }
  // True means that subAnim names a parameter, not that its controller changed.
  return node;
}

}  // namespace norvik
