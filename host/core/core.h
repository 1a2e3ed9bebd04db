// The host itself: its modules, its scene, and the core interface over both. It needs no display;
// the editor derives from it to put windows behind the operations that have none here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/callback_list.h"
#include "host/core/camera_viewport.h"
#include "host/core/create_mode.h"
#include "host/core/error.h"
#include "host/core/node.h"
#include "host/core/scene.h"
#include "host/sdk/interface.h"

namespace host {

struct CoreOptions {
  bool netServer = false;
  std::string helpDir;
};

struct RightClickItem {
  RightClickMenu* menu = nullptr;  // Null for a separator.
  int id = 0;
  std::string text;
};

// One exists at a time.
class Core : public Interface, private RightClickMenuManager {
 public:
  explicit Core(CoreOptions options = {});
  ~Core() override;

  // Modules. Both attach one and list its classes, or throw an Error.
  void LoadModule(const std::string& path);
  void AddModule(const std::string& name, const ModuleExports& exports);
  // The host's own classes, then each module's.
  const std::vector<ClassDesc*>& Classes() const { return classes_; }
  ClassDesc* FindClass(SClass_ID superClass, Class_ID id) const;

  // The scene.
  Scene& GetScene() const { return *scene_; }
  void ResetScene();
  // Runs the function, which fills a new, empty scene. When it throws, the scene that was open is
  // put back as it was.
  void ReplaceScene(const std::function<void()>& fill);
  // A new child of the root that holds the object.
  Node* AddNode(Object* object, const std::string& name);
  // Its children move up to its parent. Recorded when a hold is open.
  void DeleteNode(Node& node);
  void BroadcastNotification(Notification what);

  void SetTime(TimeValue t);
  // Sends the toggle command when the button is not in that state yet.
  void SetAnimateButton(bool on);

  // Sends a command through the main window's procedure, and so through the plug-ins' hooks. A
  // render command runs the action when it arrives; without a window it runs at once.
  void SendCommand(unsigned command, const std::function<void()>& action = {});

  // Where AddRollupPage puts its pages; borrowed. Without a panel there are none.
  void SetCommandPanel(RollupHost* panel) { commandPanel_ = panel; }
  CommandMode* GetCommandMode() const { return modes_.empty() ? nullptr : modes_.back(); }
  // Creation by mouse of the class's objects, in a mode of its own or else in the host's. Ends the
  // creation that ran before; false when the class cannot be created so.
  bool BeginCreation(ClassDesc& desc);
  // Also done when the scene is replaced or the host shuts down.
  void EndCreation();
  // Whose creation runs; null when none does.
  ClassDesc* Creating() const { return creating_; }
  // Asks the registered menus for their items.
  std::vector<RightClickItem> CollectRightClickItems();
  // The renderer's nodes by render id, for the frame being rendered.
  void SetRenderNodes(std::vector<INode*> nodes) { renderNodes_ = std::move(nodes); }

  const std::vector<LoadedModule>& Modules() const override { return modules_; }
  ReferenceTarget* CreateInstance(SClass_ID superClass, Class_ID id) override;

  TimeValue GetTime() const override { return time_; }
  Interval GetAnimRange() const override { return scene_->settings.animRange; }
  void RegisterTimeChangeCallback(TimeChangeCallback* callback) override {
    timeCallbacks_.Add(callback);
  }
  void UnRegisterTimeChangeCallback(TimeChangeCallback* callback) override {
    timeCallbacks_.Remove(callback);
  }

  INode* GetRootNode() const override { return &scene_->Root(); }
  INode* GetINodeByName(const std::string& name) const override;
  INode* CreateObjectNode(Object* object) override;
  void SelectNode(INode* node) override;
  INode* GetSelNode(int i) const override;
  ITrackViewNode* GetTrackViewRootNode() const override { return &scene_->TrackView(); }
  Color GetLightTint(TimeValue) const override { return kWhite; }
  float GetLightLevel(TimeValue) const override { return 1; }
  void RegisterNotification(NotificationCallback* callback) override {
    notificationCallbacks_.Add(callback);
  }
  void UnRegisterNotification(NotificationCallback* callback) override {
    notificationCallbacks_.Remove(callback);
  }

  int NumAtmospheric() const override;
  Atmospheric* GetAtmospheric(int i) const override;
  void AddAtmosphere(Atmospheric* atmospheric) override;
  void DeleteAtmosphere(int i) override;
  std::vector<Animatable*> GetRendererEffects() const override;

  Renderer* GetRenderer(RendererSlot slot) const override { return scene_->GetRenderer(slot); }
  void AssignRenderer(RendererSlot slot, Renderer* renderer) override;
  bool GetRendMultiThread() const override { return true; }
  INode* GetINodeFromRenderID(int id) const override;
  bool IsNetServer() const override { return options_.netServer; }
  void WriteNetworkLog(const std::string& line) override;

  desktop::WindowHandle AddRollupPage(const desktop::DialogTemplate& dialog,
                                      desktop::WindowProc proc, const std::string& title,
                                      desktop::LParam param, unsigned flags) override;
  void DeleteRollupPage(desktop::WindowHandle page) override;
  void RollupMouseMessage(desktop::WindowHandle page, unsigned message, desktop::WParam wParam,
                          desktop::LParam lParam) override;
  desktop::WindowHandle GetMAXHWnd() const override { return mainWindow_; }
  // The desktop gives every dialog its keys and its cursor without being told.
  void RegisterDlgWnd(desktop::WindowHandle) override {}
  void UnRegisterDlgWnd(desktop::WindowHandle) override {}
  void SetRollupCursor() override {}
  std::string GetDir(Directory) const override { return options_.helpDir; }
  std::optional<Texmap*> DoMaterialBrowseDlg(desktop::WindowHandle parent) override;
  bool DoExclusionListDialog(NameTab& list, bool withShadowOptions) override;

  CameraViewport& GetActiveViewport() override { return viewport_; }
  ViewExp* GetViewport(desktop::WindowHandle window) override;
  bool SetActiveViewport(desktop::WindowHandle) override { return false; }
  INode* PickNode(desktop::WindowHandle window, IPoint2 cursor) override;
  void RedrawViews(TimeValue t, unsigned flags = kRedrawNormal) override;
  void RegisterRedrawViewsCallback(RedrawViewsCallback* callback) override {
    redrawCallbacks_.Add(callback);
  }
  void UnRegisterRedrawViewsCallback(RedrawViewsCallback* callback) override {
    redrawCallbacks_.Remove(callback);
  }
  void PushCommandMode(CommandMode* mode) override;
  void RemoveMode(CommandMode* mode) override;
  RightClickMenuManager& GetRightClickMenuManager() override { return *this; }

 protected:
  // Destroys the scene and the main window, then detaches the modules. A derived class calls it
  // first thing in its destructor, while its overrides still work.
  void Shutdown();
  // The procedure at the bottom of the main window's chain.
  desktop::LResult MainWindowProc(unsigned message, desktop::WParam wParam);
  // Puts a real window in place of the invisible one; call it before any module is loaded.
  void SetMainWindow(desktop::WindowHandle window);

 private:
  void Register(RightClickMenu* menu) override { menus_.Add(menu); }
  void Unregister(RightClickMenu* menu) override { menus_.Remove(menu); }
  void AddSeparator() override;
  void AddMenu(RightClickMenu* menu, int id, const std::string& text) override;

  void Attach(const std::string& name, const ModuleExports& exports, void* library);
  Ref<Scene> NewScene();

  CoreOptions options_;
  std::vector<LoadedModule> modules_;
  std::vector<void*> libraries_;  // One for each module; null for one that was linked in.
  std::vector<ClassDesc*> classes_;
  Ref<Scene> scene_;
  TimeValue time_ = 0;
  std::optional<AnimateMode> animateButton_;
  std::vector<INode*> renderNodes_;

  desktop::WindowHandle mainWindow_ = desktop::kNoWindow;
  std::function<void()> commandAction_;
  RollupHost* commandPanel_ = nullptr;
  CameraViewport viewport_{*this};
  std::vector<CommandMode*> modes_;
  CreateMode createMode_{*this};
  ClassDesc* creating_ = nullptr;  // Whose creation runs.
  CallbackList<RightClickMenu> menus_;
  std::vector<RightClickItem> menuItems_;

  CallbackList<TimeChangeCallback> timeCallbacks_;
  CallbackList<RedrawViewsCallback> redrawCallbacks_;
  CallbackList<NotificationCallback> notificationCallbacks_;
};

// The one that exists.
Core& GetCore();

}  // namespace host
