// The core's scene and its time.
#include <cstdio>
#include <utility>

#include "host/core/class_data.h"
#include "host/core/core.h"
#include "host/sdk/undo.h"

namespace host {

Ref<Scene> Core::NewScene() {
  Ref<Scene> scene = new Scene;
  for (const RendererSlot slot : {RendererSlot::Production, RendererSlot::Draft}) {
    scene->SetRenderer(
        slot, static_cast<Renderer*>(CreateInstance(kRendererSuperClass, kDefaultRendererClassID)));
  }
  return scene;
}

void Core::ResetScene() {
  ReplaceScene([] {});
}

void Core::ReplaceScene(const std::function<void()>& fill) {
  // A creation half done belongs to the scene that goes.
  EndCreation();
  AppSave classData;
  SaveClassData(*this, classData);
  {
    const AnimateMode notAnimating(false);
    const SuspendHold suspended;
    // There is a scene at every moment, since objects call on the core as they are destroyed.
    Ref<Scene> other = std::exchange(scene_, NewScene());
    const TimeValue time = std::exchange(time_, 0);
    try {
      for (ClassDesc* desc : classes_) desc->ResetClassData();
      fill();
    } catch (...) {
      std::swap(scene_, other);
      time_ = time;
      AppLoad saved(classData.Data());
      LoadClassData(*this, saved);
      throw;
    }
    renderNodes_.clear();
    theHold.Clear();
  }
  SetTime(0);
}

Node* Core::AddNode(Object* object, const std::string& name) {
  const Ref<Node> node = new Node;
  node->SetName(name);
  node->SetObjectRef(object);
  node->SetParent(&scene_->Root());
  return node.get();
}

INode* Core::CreateObjectNode(Object* object) {
  if (!object) return nullptr;
  for (int number = 1;; ++number) {
    const std::string name =
        object->InitNodeName() + (number < 10 ? "0" : "") + std::to_string(number);
    if (!GetINodeByName(name)) return AddNode(object, name);
  }
}

void Core::DeleteNode(Node& node) {
  for (Node* child : std::vector(node.Children())) node.Parent()->AttachChild(child);
  node.SetParent(nullptr);
}

INode* Core::GetINodeByName(const std::string& name) const {
  for (Node* node : scene_->Root().Descendants()) {
    if (node->GetName() == name) return node;
  }
  return nullptr;
}

void Core::SelectNode(INode* selected) {
  for (Node* node : scene_->Root().Descendants()) node->SetSelected(node == selected);
}

INode* Core::GetSelNode(int i) const {
  for (Node* node : scene_->Root().Descendants()) {
    if (node->Selected() && i-- == 0) return node;
  }
  return nullptr;
}

void Core::SetTime(TimeValue t) {
  time_ = t;
  timeCallbacks_.ForEach([t](TimeChangeCallback& callback) { callback.TimeChanged(t); });
}

void Core::BroadcastNotification(Notification what) {
  notificationCallbacks_.ForEach([what](NotificationCallback& callback) { callback.Notify(what); });
}

int Core::NumAtmospheric() const { return scene_->Atmosphere().NumRefs(); }

Atmospheric* Core::GetAtmospheric(int i) const {
  return static_cast<Atmospheric*>(scene_->Atmosphere().GetReference(i));
}

void Core::AddAtmosphere(Atmospheric* atmospheric) { scene_->Atmosphere().Append(atmospheric); }
void Core::DeleteAtmosphere(int i) { scene_->Atmosphere().Remove(i); }

std::vector<Animatable*> Core::GetRendererEffects() const {
  if (!GetCurrentRenderer()) return {};
  return {&scene_->Atmosphere()};
}

void Core::AssignRenderer(RendererSlot slot, Renderer* renderer) {
  scene_->SetRenderer(slot, renderer);
}

INode* Core::GetINodeFromRenderID(int id) const {
  return id >= 0 && id < std::ssize(renderNodes_) ? renderNodes_[id] : nullptr;
}

void Core::WriteNetworkLog(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace host
