// The core interface: everything else that a plug-in may ask of the host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/sdk/color.h"
#include "host/sdk/module.h"
#include "host/sdk/rollups.h"
#include "host/sdk/viewport.h"

namespace host {

class Atmospheric;
class ITrackViewNode;
class Object;
class Renderer;
class Texmap;
struct NameTab;

// Commands that pass through the main window's procedure, as the low word of a command message.
inline constexpr unsigned kCommandAnimateToggle = 50024;
inline constexpr unsigned kCommandRender = 60010;
inline constexpr unsigned kCommandQuickRender = 50031;
inline constexpr unsigned kCommandRenderLast = 50030;
inline constexpr unsigned kCommandRenderScene = 40026;

inline constexpr unsigned kRedrawEnd = 4;
inline constexpr unsigned kRedrawNormal = 8;

enum class Directory { Help = 4 };

enum class Notification {
  FilePostOpen = 10,
  StateRestored,  // By an undo, a redo or a hold that was cancelled.
};

// The host keeps one renderer for final frames and one for drafts.
enum class RendererSlot { Production, Draft };

class TimeChangeCallback {
 public:
  virtual ~TimeChangeCallback() = default;
  virtual void TimeChanged(TimeValue t) = 0;
};

class RedrawViewsCallback {
 public:
  virtual ~RedrawViewsCallback() = default;
  virtual void proc(Interface& core) = 0;
};

class NotificationCallback {
 public:
  virtual ~NotificationCallback() = default;
  virtual void Notify(Notification what) = 0;
};

struct LoadedModule {
  std::string name;
  ModuleExports exports;
};

// Its rollup pages are those of the command panel. Callbacks, modes and menus are borrowed, and a
// callback may unregister itself while it runs.
class Interface : public RollupHost {
 public:
  // Classes.
  virtual const std::vector<LoadedModule>& Modules() const = 0;
  // A new object that nothing holds yet; null for an unknown class or without memory.
  virtual ReferenceTarget* CreateInstance(SClass_ID superClass, Class_ID id) = 0;

  // Time.
  virtual TimeValue GetTime() const = 0;
  virtual Interval GetAnimRange() const = 0;
  virtual void RegisterTimeChangeCallback(TimeChangeCallback* callback) = 0;
  virtual void UnRegisterTimeChangeCallback(TimeChangeCallback* callback) = 0;

  // The scene.
  virtual INode* GetRootNode() const = 0;
  virtual INode* GetINodeByName(const std::string& name) const = 0;
  // A new child of the root, named after the object. Recorded when a hold is open.
  virtual INode* CreateObjectNode(Object* object) = 0;
  // Selects only this node; null selects none.
  virtual void SelectNode(INode* node) = 0;
  virtual INode* GetSelNode(int i) const = 0;
  virtual ITrackViewNode* GetTrackViewRootNode() const = 0;
  virtual Color GetLightTint(TimeValue t) const = 0;
  virtual float GetLightLevel(TimeValue t) const = 0;
  virtual void RegisterNotification(NotificationCallback* callback) = 0;
  virtual void UnRegisterNotification(NotificationCallback* callback) = 0;

  virtual int NumAtmospheric() const = 0;
  virtual Atmospheric* GetAtmospheric(int i) const = 0;
  virtual void AddAtmosphere(Atmospheric* atmospheric) = 0;
  virtual void DeleteAtmosphere(int i) = 0;
  // What the current renderer, a wrapper too, is given to render besides the nodes: the container
  // of the atmospherics. Empty without a renderer.
  virtual std::vector<Animatable*> GetRendererEffects() const = 0;

  // Rendering.
  virtual Renderer* GetRenderer(RendererSlot slot) const = 0;
  virtual void AssignRenderer(RendererSlot slot, Renderer* renderer) = 0;
  Renderer* GetCurrentRenderer() const { return GetRenderer(RendererSlot::Production); }
  void AssignCurRenderer(Renderer* renderer) { AssignRenderer(RendererSlot::Production, renderer); }
  virtual bool GetRendMultiThread() const = 0;
  // The node that the renderer gave this render id; null for none. Safe on any thread.
  virtual INode* GetINodeFromRenderID(int id) const = 0;
  virtual bool IsNetServer() const = 0;
  virtual void WriteNetworkLog(const std::string& line) = 0;

  // Windows. A render server has no main window.
  virtual desktop::WindowHandle GetMAXHWnd() const = 0;
  virtual void RegisterDlgWnd(desktop::WindowHandle dialog) = 0;
  virtual void UnRegisterDlgWnd(desktop::WindowHandle dialog) = 0;
  // Shows the cursor by which the command panel is dragged.
  virtual void SetRollupCursor() = 0;
  virtual std::string GetDir(Directory which) const = 0;
  // Nothing when it was cancelled; null for the entry "none". The map is new and unheld.
  virtual std::optional<Texmap*> DoMaterialBrowseDlg(desktop::WindowHandle parent) = 0;
  virtual bool DoExclusionListDialog(NameTab& list, bool withShadowOptions) = 0;

  // Viewports. There is an active one also without a window.
  virtual ViewExp& GetActiveViewport() = 0;
  // Null for a window that is not a viewport.
  virtual ViewExp* GetViewport(desktop::WindowHandle window) = 0;
  // True when that made another viewport the active one.
  virtual bool SetActiveViewport(desktop::WindowHandle window) = 0;
  virtual INode* PickNode(desktop::WindowHandle window, IPoint2 cursor) = 0;
  virtual void RedrawViews(TimeValue t, unsigned flags = kRedrawNormal) = 0;
  virtual void RegisterRedrawViewsCallback(RedrawViewsCallback* callback) = 0;
  virtual void UnRegisterRedrawViewsCallback(RedrawViewsCallback* callback) = 0;
  virtual void PushCommandMode(CommandMode* mode) = 0;
  virtual void RemoveMode(CommandMode* mode) = 0;
  virtual RightClickMenuManager& GetRightClickMenuManager() = 0;
};

// There is one from before the first module is attached until the last is detached.
Interface* GetCOREInterface();

}  // namespace host
