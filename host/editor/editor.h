// The host's main window: the camera's viewport, the scene's nodes, the classes to create, the
// command panel, time and Animate, the selected node's tracks, undo, files and rendering.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"

class QAction;
class QLabel;
class QPushButton;
class QSlider;
class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace host {

class RenderWindow;
class TrackStrip;
class VideoPostWindow;
class ViewportWidget;

struct EditorOptions {
  // Replaces the open scene by that of a file, a description or a scene file. A failure is an
  // Error that names the file, and leaves the open scene as it was.
  std::function<void(Core& core, const std::string& path)> open;
};

class Editor final : public Core, private NotificationCallback {
 public:
  // Needs a display. Load the modules next, then call Start.
  explicit Editor(EditorOptions options);
  ~Editor() override;

  // Lists the classes that the modules brought, and shows the window.
  void Start();
  // Both tell the user of a failure in a message box, and answer false.
  bool Open(const std::string& path);
  bool Save(const std::string& path);
  // Whether the scene differs from the one last opened or saved.
  bool Modified() const;
  void Undo();
  void Redo();

  QMainWindow& Window();
  ViewportWidget& Viewport() { return *viewport_; }
  TrackStrip& Tracks() { return *tracks_; }
  RenderWindow& RenderView() { return *render_; }
  VideoPostWindow& VideoPost() { return *videoPost_; }
  // The node whose object the command panel shows, if any.
  INode* EditedNode() const { return editedNode_.get(); }

  void SelectNode(INode* node) override;
  void RedrawViews(TimeValue t, unsigned flags = kRedrawNormal) override;

 private:
  class MainWindow;

  void BuildWindow();
  QWidget* BuildSidebar();
  QWidget* BuildTimeBar();
  void FillCreateList();
  // Brings every part of the window up to the scene, soon and once for any number of calls.
  void Refresh();
  void RefreshNow();
  void RefreshNodeList();
  // Names the step on the button, shortened to the button's room.
  void ShowStep(QAction& action, const QString& verb, const std::string& step) const;
  // The panel shows the selected node's object, unless a creation mode owns it.
  void EditSelection();
  void StopEditing();
  void StartCreation(ClassDesc& desc);
  // Ends the creation that runs, and a run of points that is half done with it.
  void StopCreation();
  void SetFrame(int frame);
  void Notify(Notification what) override;

  // Asks whether to save the changes; false when the user would rather stay.
  bool MayDiscard();
  // The folder of the file last opened or saved; empty for a new scene.
  std::string Folder() const;
  bool ChooseAndOpen();
  // Writes over the scene file last opened or saved, or else asks for a name as ChooseAndSave.
  bool SaveOver();
  bool ChooseAndSave();
  std::optional<Bytes> StoredScene() const;
  bool CloseRequested();
  void SetRendering(bool busy);

  EditorOptions options_;
  std::unique_ptr<MainWindow> window_;
  desktop::WindowHandle handle_ = desktop::kNoWindow;
  ViewportWidget* viewport_ = nullptr;
  QTreeWidget* nodes_ = nullptr;
  QTreeWidget* create_ = nullptr;
  TrackStrip* tracks_ = nullptr;
  QSlider* time_ = nullptr;
  QLabel* frame_ = nullptr;
  QLabel* editedLabel_ = nullptr;  // What the command panel shows.
  QPushButton* animate_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  int stepRoom_ = 0;  // Pixels of text on the Undo and Redo buttons.
  QWidget* panelRoom_ = nullptr;
  RenderWindow* render_ = nullptr;
  VideoPostWindow* videoPost_ = nullptr;
  bool videoPostPlaced_ = false;
  std::unique_ptr<RollupPanel> panel_;

  Ref<Object> edited_;
  Weak<INode> editedNode_;
  bool refreshDue_ = false;
  std::vector<std::pair<const Node*, std::string>> shownNodes_;  // What the node list shows.
  std::string path_;
  std::optional<Bytes> saved_;  // As the scene was when last opened or saved.
};

}  // namespace host
