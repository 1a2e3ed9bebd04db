/*
 * Builds the main window and keeps its widgets in step with the scene. User actions change the
 * core's state, such as selection, time, undo or creation, and Refresh then queues one RefreshNow,
 * which reads that state back into the widgets. The command panel belongs either to a creation
 * mode or to the selected node's object, and StartCreation, StopCreation and EditSelection hand it
 * over. Open and Save keep the scene's stored bytes in saved_, against which Modified compares a
 * new copy. The constructor builds the widgets before it attaches the core to them, and the
 * destructor detaches them before Shutdown.
 */
#include "host/editor/editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <map>

#include "desktop/common_dialogs.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "desktop/qt/widgets.h"
#include "host/core/scene_file.h"
#include "host/editor/render_window.h"
#include "host/editor/track_strip.h"
#include "host/editor/video_post.h"
#include "host/editor/viewport_widget.h"
#include "host/sdk/control.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr const char* kTitle = "Backlot";
// The item data role under which Keep stores an address and PointerIn finds it.
constexpr int kPointerRole = Qt::UserRole;
constexpr const char* kSceneExtension = ".scene";
// The Undo and Redo buttons keep the width of this label, so that the buttons after them stay where
// they are; a longer step's name is shortened, and the tool tip has it whole.
constexpr const char* kWidestStep = "Undo Create ShineParticle";
// The command panel keeps at least the width that the plug-ins' widest page needs, so that the
// viewport keeps its size, and with it the objects under the mouse, whatever the panel shows.
constexpr int kPanelWidth = 340;
constexpr int kTrackRowsShown = 3;

const std::vector<desktop::FileFilter> kSceneFilters = {
    {"Scenes (*.scene *.json)", "*.scene *.json"}, {"All files (*.*)", "*.*"}};

// The kinds of object that a node holds, with the category of a class that names none.
const std::map<SClass_ID, const char*> kCreatable = {{kGeomObjectSuperClass, "Geometry"},
                                                     {kCameraSuperClass, "Cameras"},
                                                     {kLightSuperClass, "Lights"},
                                                     {kHelperSuperClass, "Helpers"}};

// The item does not record the pointer's type, so T must be the type that was given to Keep. An
// item that keeps nothing, such as a category heading, yields null, because an empty QVariant
// converts to 0.
template <class T>
T* PointerIn(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<T*>(item->data(0, kPointerRole).value<qulonglong>()) : nullptr;
}

// Stores a bare address, which does not keep the object alive; the lists must be refilled when
// their objects go.
template <class T>
void Keep(QTreeWidgetItem& item, T* pointer) {
  item.setData(0, kPointerRole, QVariant::fromValue(reinterpret_cast<qulonglong>(pointer)));
}

// The action and its button share one object name. ShowStep relies on that to find the button from
// the action.
QAction* AddAction(QToolBar& bar, const char* text, const char* name, QKeySequence keys = {}) {
  QAction* action = bar.addAction(text);
  action->setObjectName(name);
  action->setShortcut(keys);
  bar.widgetForAction(action)->setObjectName(name);
  return action;
}

}  // namespace

// Asks the editor before it closes.
class Editor::MainWindow final : public QMainWindow {
 public:
  explicit MainWindow(Editor& editor) : editor_(editor) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (editor_.CloseRequested()) {
      event->accept();
    } else {
      // An ignored close event leaves the window open.
      event->ignore();
    }
  }

 private:
  Editor& editor_;
};

Editor::Editor(EditorOptions options) : options_(std::move(options)) {
  BuildWindow();
  // The plug-ins hook this window when they are attached.
  handle_ = desktop::qt::WrapWidget(
      window_.get(), [this](desktop::WindowHandle, unsigned message, desktop::WParam wParam,
                            desktop::LParam) { return MainWindowProc(message, wParam); });
  SetMainWindow(handle_);
  // The panel's widget goes under the label that BuildWindow has already put in panelRoom's
  // column.
  panel_ = std::make_unique<RollupPanel>();
  window_->findChild<QWidget*>("panelRoom")
      ->layout()
      ->addWidget(desktop::qt::WidgetOf(panel_->Window()));
  SetCommandPanel(panel_.get());
  RegisterNotification(this);
  // A step may come from any control, a spinner's Return too, and the buttons name it at once.
  theHold.SetListener([this] { Refresh(); });
}

Editor::~Editor() {
  // The listener captures this editor and theHold is not its member, so the link is cut first,
  // before the steps below can set it off.
  theHold.SetListener({});
  StopCreation();
  // The edited object takes its pages out of the panel here, so this must come before the panel is
  // withdrawn and destroyed.
  StopEditing();
  UnRegisterNotification(this);
  SetCommandPanel(nullptr);
  panel_.reset();
  // The strip is given no node before Shutdown takes the scene away.
  tracks_->Show(nullptr, {}, 0);
  // The scene, the plug-ins' windows and the modules go first, then the widgets.
  Shutdown();
}

QMainWindow& Editor::Window() { return *window_; }

void Editor::BuildWindow() {
  window_ = std::make_unique<MainWindow>(*this);
  window_->setObjectName("editor");
  window_->setWindowTitle(kTitle);

  auto* bar = new QToolBar;
  bar->setMovable(false);
  window_->addToolBar(bar);
  QObject::connect(AddAction(*bar, "Open...", "open", QKeySequence::Open), &QAction::triggered,
                   window_.get(), [this] { ChooseAndOpen(); });
  QObject::connect(AddAction(*bar, "Save", "save", QKeySequence::Save), &QAction::triggered,
                   window_.get(), [this] { SaveOver(); });
  QObject::connect(AddAction(*bar, "Save As...", "saveAs", QKeySequence::SaveAs),
                   &QAction::triggered, window_.get(), [this] { ChooseAndSave(); });
  bar->addSeparator();
  undo_ = AddAction(*bar, "Undo", "undo", QKeySequence::Undo);
  redo_ = AddAction(*bar, "Redo", "redo", QKeySequence::Redo);
  for (QAction* action : {undo_, redo_}) {
    QWidget* button = bar->widgetForAction(action);
    // The widest text is set only to measure the button, whose width is then fixed. RefreshNow
    // later puts the real text in through ShowStep, which shortens it to stepRoom_, the width of
    // the text without the button's borders.
    action->setText(kWidestStep);
    button->setFixedWidth(button->sizeHint().width());
    stepRoom_ = button->fontMetrics().horizontalAdvance(kWidestStep);
  }
  QObject::connect(undo_, &QAction::triggered, window_.get(), [this] { Undo(); });
  QObject::connect(redo_, &QAction::triggered, window_.get(), [this] { Redo(); });
  bar->addSeparator();
  QObject::connect(AddAction(*bar, "Video Post...", "videoPostButton"), &QAction::triggered,
                   window_.get(), [this] {
                     // RefreshNow skips this window while it is hidden, so it must catch up before
                     // it is shown.
                     videoPost_->Refresh();
                     // Only the first opening places the window; later ones leave it where the
                     // user put it.
                     if (!std::exchange(videoPostPlaced_, true)) {
                       videoPost_->adjustSize();
                       desktop::qt::PlaceBeside(*videoPost_, *window_);
                     }
                     videoPost_->show();
                     videoPost_->raise();
                     videoPost_->activateWindow();
                   });
  QObject::connect(AddAction(*bar, "Render...", "renderButton"), &QAction::triggered, window_.get(),
                   [this] { render_->Open(); });

  viewport_ = new ViewportWidget(*this, [this] { StopCreation(); });
  // Creates time_, which the track strip on the next line takes by reference, so the order
  // matters.
  QWidget* timeBar = BuildTimeBar();
  // The strip reports ticks and SetFrame wants frames: with 160 ticks to a frame, tick 800 becomes
  // frame 5.
  tracks_ = new TrackStrip(*time_, [this](TimeValue t) { SetFrame(t / GetTicksPerFrame()); });

  auto* centre = new QWidget;
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(viewport_, 1);
  column->addWidget(timeBar);
  // The strip keeps its height and scrolls, so that the viewport keeps its size whatever is
  // selected.
  auto* trackRoom = new QScrollArea;
  trackRoom->setObjectName("trackRoom");
  trackRoom->setFrameShape(QFrame::NoFrame);
  trackRoom->setWidgetResizable(true);
  trackRoom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always there, so that the strip's width never changes under the slider.
  trackRoom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  trackRoom->setWidget(tracks_);
  trackRoom->setFixedHeight(TrackStrip::kRowHeight * kTrackRowsShown + 2);
  column->addWidget(trackRoom);

  panelRoom_ = new QWidget;
  auto* panelRoom = panelRoom_;
  panelRoom->setObjectName("panelRoom");
  panelRoom->setMinimumWidth(kPanelWidth);
  auto* panelColumn = new QVBoxLayout(panelRoom);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  editedLabel_ = new QLabel;
  editedLabel_->setObjectName("editedLabel");
  editedLabel_->setContentsMargins(6, 4, 6, 4);
  panelColumn->addWidget(editedLabel_);

  auto* split = new QSplitter(Qt::Horizontal);
  split->addWidget(BuildSidebar());
  split->addWidget(centre);
  split->addWidget(panelRoom);
  // Index 1 is the centre, so the viewport's column takes the extra width when the window grows.
  split->setStretchFactor(1, 1);
  split->setChildrenCollapsible(false);
  window_->setCentralWidget(split);
  window_->resize(1280, 760);

  // The callback lets the render window lock the rest of the editor through SetRendering while it
  // is busy.
  render_ = new RenderWindow(*this, window_.get(), [this](bool busy) { SetRendering(busy); });
  videoPost_ = new VideoPostWindow(*this, window_.get());
}

QWidget* Editor::BuildSidebar() {
  nodes_ = new QTreeWidget;
  nodes_->setObjectName("nodes");
  nodes_->setHeaderLabel("Scene");
  QObject::connect(nodes_, &QTreeWidget::itemClicked, window_.get(), [this](QTreeWidgetItem* item) {
    // A creation mode owns the command panel, so a click here must not move the selection under
    // it.
    if (Creating()) return;
    SelectNode(PointerIn<INode>(item));
    RedrawViews(GetTime());
  });

  create_ = new QTreeWidget;
  create_->setObjectName("create");
  create_->setHeaderLabel("Create");
  QObject::connect(create_, &QTreeWidget::itemClicked, window_.get(),
                   [this](QTreeWidgetItem* item) {
                     ClassDesc* desc = PointerIn<ClassDesc>(item);
                     // Category headings keep no class, so a click on one does nothing.
                     if (!desc) return;
                     // A second click on the class being created ends its mode, so an entry works
                     // as a toggle.
                     if (desc == Creating()) {
                       StopCreation();
                     } else {
                       StartCreation(*desc);
                     }
                   });

  auto* side = new QSplitter(Qt::Vertical);
  side->addWidget(nodes_);
  side->addWidget(create_);
  side->setMinimumWidth(190);
  return side;
}

QWidget* Editor::BuildTimeBar() {
  auto* bar = new QWidget;
  auto* row = new QHBoxLayout(bar);
  constexpr int kMargin = 4;
  row->setContentsMargins(kMargin, 2, kMargin, 2);
  // With no spacing, the left margin of 4 and a label of kNameWidth - 4 put the slider's left edge
  // exactly at kNameWidth.
  row->setSpacing(0);
  time_ = new QSlider(Qt::Horizontal);
  time_->setObjectName("time");
  frame_ = new QLabel;
  frame_->setObjectName("frameLabel");
  // The slider starts where the track strip's names end, so that its keys can stand under it.
  frame_->setFixedWidth(TrackStrip::kNameWidth - kMargin);
  animate_ = new QPushButton("Animate");
  animate_->setObjectName("animate");
  animate_->setCheckable(true);
  animate_->setStyleSheet("QPushButton:checked { background: #c0392b; color: white; }");
  row->addWidget(frame_);
  row->addWidget(time_, 1);
  row->addSpacing(6);
  row->addWidget(animate_);
  // Reacts to changes by the user; RefreshNow blocks this signal when it moves the slider itself.
  QObject::connect(time_, &QSlider::valueChanged, bar, [this](int frame) { SetFrame(frame); });
  QObject::connect(animate_, &QPushButton::toggled, bar, [this](bool on) {
    SetAnimateButton(on);
    Refresh();
  });
  return bar;
}

void Editor::Start() {
  FillCreateList();
  // Taken before the user can change anything, so that an untouched new scene does not count as
  // modified.
  saved_ = StoredScene();
  window_->show();
  // Lets the plug-ins find the main window, which they do when the views are first redrawn.
  RedrawViews(GetTime());
  // Fills the window at once instead of waiting for the event loop to reach the refresh that
  // RedrawViews queued.
  RefreshNow();
}

void Editor::FillCreateList() {
  create_->clear();
  std::map<std::string, QTreeWidgetItem*> categories;
  for (ClassDesc* desc : Classes()) {
    const auto kind = kCreatable.find(desc->SuperClassID());
    // Classes that are not public, or whose kind cannot be held by a node, are left out.
    if (!desc->IsPublic() || kind == kCreatable.end()) continue;
    // A light class with an empty category is listed under "Lights"; one that names a category
    // goes under that name.
    const std::string category = desc->Category().empty() ? kind->second : desc->Category();
    // The reference is to the map's own slot, which starts as null. Filling it for the first class
    // of a category makes the later ones share the heading.
    QTreeWidgetItem*& group = categories[category];
    if (!group) {
      group = new QTreeWidgetItem(create_, {QString::fromStdString(category)});
      // Enabled but not selectable, so a heading can be opened and closed yet never looks like a
      // chosen class.
      group->setFlags(Qt::ItemIsEnabled);
    }
    auto* item = new QTreeWidgetItem(group, {QString::fromStdString(desc->ClassName())});
    Keep(*item, desc);
  }
  create_->sortItems(0, Qt::AscendingOrder);
  create_->expandAll();
}

void Editor::SelectNode(INode* node) {
  Core::SelectNode(node);
  Refresh();
}

void Editor::RedrawViews(TimeValue t, unsigned flags) {
  Core::RedrawViews(t, flags);
  Refresh();
}

void Editor::Notify(Notification) { Refresh(); }

// The flag merges calls: three changes in one handler queue a single RefreshNow, which sees the
// result of all three. The window is the call's context, so Qt drops a queued call when the window
// is destroyed first.
void Editor::Refresh() {
  if (refreshDue_) return;
  refreshDue_ = true;
  QMetaObject::invokeMethod(
      window_.get(), [this] { RefreshNow(); }, Qt::QueuedConnection);
}

void Editor::RefreshNow() {
  // Cleared before the work, so that a change made by the plug-ins' code during this refresh
  // queues another one.
  refreshDue_ = false;
  // Goes before the rest because the pages that it brings in count towards the panel width
  // measured below.
  EditSelection();
  RefreshNodeList();
  tracks_->Show(GetSelNode(0), GetAnimRange(), GetTime());
  const INode* selected = GetSelNode(0);
  const Object* shown = selected ? selected->GetObjectRef() : nullptr;
  editedLabel_->setText(
      Creating() ? QString::fromStdString("Creating: " + Creating()->ClassName())
      : shown    ? QString::fromStdString(selected->GetName() + " (" + shown->GetClassName() + ")")
                 : QString("Nothing selected"));

  // Without the blocker, setRange or setValue could emit valueChanged and so call SetFrame, which
  // would set the time to a whole frame and ask for yet another refresh.
  const QSignalBlocker quiet(time_);
  const Interval range = GetAnimRange();
  time_->setRange(range.start / GetTicksPerFrame(), range.end / GetTicksPerFrame());
  time_->setValue(GetTime() / GetTicksPerFrame());
  frame_->setText(QString("Frame %1").arg(GetTime() / GetTicksPerFrame()));

  ShowStep(*undo_, "Undo", theHold.UndoName());
  ShowStep(*redo_, "Redo", theHold.RedoName());
  // The panel grows for a page wider than any before, and keeps that width.
  panelRoom_->setMinimumWidth(
      std::max(panelRoom_->minimumWidth(), panelRoom_->minimumSizeHint().width()));

  // A scene from /work/room.scene gives the title "room.scene - Backlot".
  const std::string name = path_.empty() ? "untitled" : std::filesystem::path(path_).filename();
  window_->setWindowTitle(QString::fromStdString(name + " - " + kTitle));
  viewport_->update();
  if (videoPost_->isVisible()) videoPost_->Refresh();
}

// An empty step means that there is nothing to undo or redo: the button then shows the bare verb
// and is disabled.
void Editor::ShowStep(QAction& action, const QString& verb, const std::string& step) const {
  const QString text = step.empty() ? verb : verb + ' ' + QString::fromStdString(step);
  action.setEnabled(!step.empty());
  action.setToolTip(text);
  const auto* button = window_->findChild<QWidget*>(action.objectName());
  action.setText(button->fontMetrics().elidedText(text, Qt::ElideRight, stepRoom_));
}

void Editor::RefreshNodeList() {
  // Rebuilt only when something that it shows has changed, so a click keeps its item.
  std::vector<std::pair<const Node*, std::string>> shown;
  // Each entry pairs a node with its name, a star if it is selected, and its parent's address. A
  // selected "Box" whose parent is at 4096 gives "Box*4096", so a new name, selection, parent,
  // order or number of nodes makes the lists differ.
  for (const Node* node : GetScene().Root().Descendants()) {
    shown.emplace_back(node, node->GetName() + (node->Selected() ? "*" : "") +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(node->Parent())));
  }
  if (shown == shownNodes_) return;
  shownNodes_ = std::move(shown);

  const QSignalBlocker quiet(nodes_);
  nodes_->clear();
  std::map<const Node*, QTreeWidgetItem*> items;
  for (const Node* node : GetScene().Root().Descendants()) {
    // A node whose parent has no item yet becomes a top-level item, so nesting depends on
    // Descendants giving a parent before its children.
    const auto parent = items.find(node->Parent());
    auto* item =
        parent == items.end() ? new QTreeWidgetItem(nodes_) : new QTreeWidgetItem(parent->second);
    item->setText(0, QString::fromStdString(node->GetName()));
    // Converted to INode* before it is kept, because the click handler reads it back as INode.
    // Keeping the Node* itself could give a wrong address if the two differ.
    Keep(*item, static_cast<INode*>(const_cast<Node*>(node)));
    item->setSelected(node->Selected());
    items[node] = item;
  }
  nodes_->expandAll();
}

void Editor::EditSelection() {
  if (Creating()) return;
  INode* node = GetSelNode(0);
  Object* object = node ? node->GetObjectRef() : nullptr;
  // Set before the early return: two nodes may share one object, and then the pages stay while the
  // node changes.
  editedNode_ = node;
  if (object == edited_.get()) return;
  // Holds the old object through both calls below, after edited_ has moved on to the new one.
  const Ref<Object> previous = edited_;
  edited_ = object;
  if (previous) {
    // The pages stay when the next object is of the same class; it takes them over.
    const bool sameClass = object && object->ClassID() == previous->ClassID() &&
                           object->SuperClassID() == previous->SuperClassID();
    previous->EndEditParams(*this, sameClass ? 0 : kEndEditRemoveUI, object);
  }
  // Going from one box to another ends the first with flags 0 and begins the second with the first
  // as its predecessor. Going from a box to an empty selection ends it with kEndEditRemoveUI and
  // begins nothing.
  if (object) object->BeginEditParams(*this, 0, previous.get());
}

// Empties edited_ before the object is told, so the next EditSelection starts afresh even when the
// same object is still selected.
void Editor::StopEditing() {
  if (const Ref<Object> previous = std::exchange(edited_, {})) {
    previous->EndEditParams(*this, kEndEditRemoveUI, nullptr);
  }
  editedNode_ = {};
}

// The panel must be empty before the new mode begins, so a running creation ends first and then
// the edited object's pages go. The refresh that StopCreation queues runs only after this, when
// the new mode is already in place.
void Editor::StartCreation(ClassDesc& desc) {
  StopCreation();
  StopEditing();
  BeginCreation(desc);
  viewport_->setFocus();
  Refresh();
}

// Does nothing when no creation runs, so callers need not check.
void Editor::StopCreation() {
  if (!Creating()) return;
  // The half-done run is dropped while its creation mode still exists.
  viewport_->AbortRun();
  EndCreation();
  create_->clearSelection();
  // With the mode gone, the queued EditSelection gives the panel back to the selected node's
  // object.
  Refresh();
}

// The limit is applied in ticks: with 160 ticks to a frame and a range of 0 to 16000, frame 120
// asks for 19200 and gets 16000, which is frame 100. The slider follows through the refresh that
// RedrawViews queues.
void Editor::SetFrame(int frame) {
  const Interval range = GetAnimRange();
  SetTime(std::clamp(frame * GetTicksPerFrame(), range.start, range.end));
  RedrawViews(GetTime());
}

void Editor::Undo() {
  // Points of an unfinished run are dropped before the scene changes under them. The creation mode
  // itself goes on.
  viewport_->AbortRun();
  theHold.Undo();
  RedrawViews(GetTime());
}

void Editor::Redo() {
  viewport_->AbortRun();
  theHold.Redo();
  RedrawViews(GetTime());
}

// Answers nothing instead of throwing, which lets Modified and Start call it without a handler.
// SaveScene takes a Core that is not const, hence the cast.
std::optional<Bytes> Editor::StoredScene() const {
  try {
    return SaveScene(const_cast<Editor&>(*this));
  } catch (const Error&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Compares content, not a flag, so a change that is undone counts as none if the scene is stored
// alike again. Each call stores the whole scene, which makes it too costly for every refresh.
bool Editor::Modified() const { return StoredScene() != saved_; }

bool Editor::Open(const std::string& path) {
  // The creation mode and the pages let go of the scene's objects before the scene is replaced.
  StopCreation();
  StopEditing();
  try {
    options_.open(*this, path);
  } catch (const Error& error) {
    desktop::MessageBox(handle_, error.what(), "Open", desktop::BoxIcon::Error);
    // The old scene is still open but StopEditing took its pages away; this puts them back.
    RefreshNow();
    return false;
  }
  path_ = path;
  // Taken from the scene and not from the file, since a description's text would never equal the
  // stored form.
  saved_ = StoredScene();
  render_->Forget();
  RedrawViews(GetTime());
  RefreshNow();
  return true;
}

bool Editor::Save(const std::string& path) {
  std::string failure;
  try {
    // The scene is turned into bytes completely before the file is touched, so a failure here
    // leaves the file alone.
    const Bytes bytes = SaveScene(*this);
    const desktop::FileStatus status = desktop::ReplaceFile(path, bytes);
    if (status) {
      // The path and the saved state move on only after the file is written; after a failure the
      // scene still counts as modified.
      path_ = path;
      saved_ = bytes;
      Refresh();
      return true;
    }
    failure = path + ": " + status.error;
  } catch (const Error& error) {
    failure = path + ": " + error.what();
  } catch (const std::bad_alloc&) {
    failure = path + ": not enough memory";
  }
  desktop::MessageBox(handle_, failure, "Save", desktop::BoxIcon::Error);
  return false;
}

bool Editor::MayDiscard() {
  if (!Modified()) return true;
  const std::string name = path_.empty() ? "the new scene" : path_;
  switch (desktop::MessageBox(handle_, "Save the changes to " + name + "?", kTitle,
                              desktop::BoxIcon::Warning, desktop::BoxButtons::YesNoCancel)) {
    case desktop::BoxAnswer::Yes:
      // If the save fails or its dialog is cancelled, the answer is false and the scene stays.
      return SaveOver();
    case desktop::BoxAnswer::No:
      return true;
    default:
      return false;
  }
}

// The path may be relative, so it is made absolute first: "room.scene" opened from /work gives
// "/work".
std::string Editor::Folder() const {
  return path_.empty() ? "" : std::filesystem::absolute(path_).parent_path().string();
}

bool Editor::ChooseAndOpen() {
  // Asked before the file dialog, so a user who would rather stay never sees it.
  if (!MayDiscard()) return false;
  const std::optional<std::string> path = desktop::GetOpenFileName(
      {.owner = handle_, .title = "Open", .filters = kSceneFilters, .folder = Folder()});
  return path && Open(*path);
}

// An empty path does not end in the extension either, so a new scene asks for a name too.
bool Editor::SaveOver() {
  // A description is the user's own text, which a scene file never replaces.
  return path_.ends_with(kSceneExtension) ? Save(path_) : ChooseAndSave();
}

bool Editor::ChooseAndSave() {
  // A description "room.json" suggests "room.scene".
  const std::string name =
      path_.empty() ? ""
                    : std::filesystem::path(path_).filename().replace_extension(kSceneExtension);
  const std::optional<std::string> path =
      desktop::GetSaveFileName({.owner = handle_,
                                .title = "Save As",
                                .filters = {{"Scenes (*.scene)", "*.scene"}},
                                .folder = Folder(),
                                .fileName = name,
                                .defaultExtension = "scene"});
  return path && Save(*path);
}

bool Editor::CloseRequested() {
  // A running render refuses the close without a question; the other windows are closed only after
  // the user has agreed.
  if (render_->Busy() || !MayDiscard()) return false;
  render_->close();
  videoPost_->close();
  return true;
}

void Editor::SetRendering(bool busy) {
  // Nothing may change the scene while it renders; the render window, which is the main window's,
  // stays enabled for its Cancel.
  window_->centralWidget()->setEnabled(!busy);
  // The tool bars and the Video Post window lie outside the central widget, so each is switched
  // separately.
  for (QToolBar* bar : window_->findChildren<QToolBar*>()) bar->setEnabled(!busy);
  videoPost_->setEnabled(!busy);
}

}  // namespace host
