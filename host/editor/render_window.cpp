/*
 * Renders one frame of the scene and shows it in a window of its own. Render stores the chosen
 * size, marks the window busy and calls RenderFrames, which returns only when the frame is done,
 * cancelled or failed. Meanwhile Watcher moves the progress bar and lets waiting events run, which
 * is how a click on Cancel sets cancelled_, and Progress passes that flag on to the renderer.
 * Because events run inside the render, busy_ keeps a second one from starting. The finished frame
 * waits in picture_ until the call is over and then goes to the view.
 */
#include "host/editor/render_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <cstring>

#include "desktop/dialog.h"
#include "desktop/message_box.h"
#include "desktop/messages.h"
#include "desktop/qt/widgets.h"
#include "host/core/controls/rollup_panel.h"
#include "host/render/render_job.h"
#include "host/sdk/renderer.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr int kSettingsRoom = 260;  // Pixels beside the picture for the settings and borders.
// Added to the picture's width and height, for the borders of the scroll area.
constexpr int kFrame = 4;

constexpr int kRendererDialog = 0x7E20;
constexpr int kRendererPanel = 10;

QImage ToQImage(const Bitmap& picture) {
  // The pixels are as stored, 16 bits a channel; the background's alpha of 0 is not shown.
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGBX64);
  const auto pixels = picture.Pixels();
  for (int y = 0; y < picture.Height(); ++y) {
    // Each row is asked for by number, because a QImage decides for itself how its rows lie in
    // memory.
    auto* line = reinterpret_cast<std::uint16_t*>(image.scanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      // In a picture 640 wide, column 3 of row 2 is pixel 1283, and it fills line[12] to line[15].
      // The cast makes the product in size_t, so a large picture cannot overflow an int.
      const BMM_Color_64& p = pixels[static_cast<std::size_t>(y) * picture.Width() + x];
      line[4 * x] = p.r;
      line[4 * x + 1] = p.g;
      line[4 * x + 2] = p.b;
      // Format_RGBX64 requires its fourth channel to be fully opaque.
      line[4 * x + 3] = 0xFFFF;
    }
  }
  return image;
}

QSpinBox* NumberBox(const char* name, int min, int max) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(min, max);
  return box;
}

}  // namespace

// DialogBoxParam returns only after the dialog has ended, so the handler can use this function's
// locals by reference. Without a current renderer no dialog opens.
void EditRendererSettings(Core& core, desktop::WindowHandle owner) {
  using namespace desktop;
  // The plug-ins put their wrappers in place for the render command, and so their pages too.
  core.SendCommand(kCommandRender, [&] {
    Renderer* renderer = core.GetCurrentRenderer();
    if (!renderer) return;
    // Declared before the pages, so that if an exception ends the function, the pages are still
    // destroyed before their panel.
    std::unique_ptr<RollupPanel> panel;
    std::unique_ptr<RendParamDlg> pages;
    const auto proc = [&](WindowHandle dialog, unsigned message, WParam wParam, LParam) -> LResult {
      if (message == msg::kInitDialog) {
        // The panel can be made only now, when the dialog and its control exist.
        panel = std::make_unique<RollupPanel>(GetDlgItem(dialog, kRendererPanel));
        pages = renderer->CreateParamDialog(*panel, false);
        return 1;
      }
      // A command carries the control's id in the low word and what happened to it in the high
      // word; only clicks on OK and Cancel matter here.
      if (message != msg::kCommand || HighWord(wParam) != kClicked) return 0;
      const int id = LowWord(wParam);
      if (id != kIdOk && id != kIdCancel) return 0;
      if (pages && id == kIdOk) pages->AcceptParams();
      if (pages && id == kIdCancel) pages->RejectParams();
      // The pages leave the panel while it is still there.
      pages.reset();
      EndDialog(dialog, id);
      return 1;
    };
    using namespace desktop::rows;
    DialogBoxParam(
        {kRendererDialog, "Renderer Settings", {Panel(kRendererPanel).Size(0, 520), OkCancel()}},
        owner, proc);
    // Covers a dialog that ended without either button, in the same order: pages first, then the
    // panel. After OK or Cancel the pages are already gone.
    pages.reset();
    panel.reset();
  });
}

// Hears the render. Progress may come from any thread; only the window's own lets events run.
class RenderWindow::Watcher final : public RenderObserver {
 public:
  explicit Watcher(RenderWindow& window) : window_(window) {}

  void StepBegan(const std::string& title) override {
    // Qt's widgets may be touched only from their own thread, so a title from another thread is
    // not shown.
    if (!OnWindowThread()) return;
    window_.status_->setText(QString::fromStdString(title));
    window_.progress_->setValue(0);
    QCoreApplication::processEvents();
  }
  bool Progress(int done, int total) override {
    if (OnWindowThread()) {
      // A maximum of 0 would turn the bar into Qt's endless busy display, so at least 1 is used: 7
      // done of a total of 0 shows as 1 of 1.
      window_.progress_->setMaximum(std::max(total, 1));
      window_.progress_->setValue(std::clamp(done, 0, std::max(total, 1)));
      QCoreApplication::processEvents();
    }
    // False asks the renderer to stop. Every thread gets this answer, including those that leave
    // the bar alone.
    return !window_.cancelled_;
  }
  // Copies the pixels, so the bitmap is not needed afterwards. It makes a QImage because that,
  // unlike a QPixmap, does not depend on the window's thread; Render makes the pixmap later.
  void FrameFinished(int, const Bitmap& picture) override { window_.picture_ = ToQImage(picture); }

 private:
  bool OnWindowThread() const { return QThread::currentThread() == window_.thread(); }

  RenderWindow& window_;
};

RenderWindow::RenderWindow(Core& core, QWidget* owner, std::function<void(bool)> busy)
    : QWidget(owner, Qt::Window),
      core_(core),
      busyChanged_(std::move(busy)),
      width_(NumberBox("width", 1, RenderSettings::kMaxSize)),
      height_(NumberBox("height", 1, RenderSettings::kMaxSize)),
      frame_(NumberBox("frame", -FrameRange::kMaxFrame, FrameRange::kMaxFrame)),
      render_(new QPushButton("Render")),
      renderer_(new QPushButton("Renderer...")),
      cancel_(new QPushButton("Cancel")),
      progress_(new QProgressBar),
      status_(new QLabel),
      view_(new QLabel),
      scroll_(new QScrollArea) {
  setObjectName("render");
  setWindowTitle("Render");
  render_->setObjectName("start");
  renderer_->setObjectName("rendererSettings");
  cancel_->setObjectName("cancel");
  cancel_->setEnabled(false);
  view_->setAlignment(Qt::AlignCenter);
  scroll_->setMinimumSize(320, 240);

  auto* settings = new QFormLayout;
  settings->addRow("Width", width_);
  settings->addRow("Height", height_);
  settings->addRow("Frame", frame_);
  settings->addRow(renderer_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(render_);
  buttons->addWidget(cancel_);
  settings->addRow(buttons);
  settings->addRow(progress_);
  settings->addRow(status_);

  scroll_->setWidget(view_);
  scroll_->setWidgetResizable(true);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(settings);
  layout->addWidget(scroll_, 1);

  connect(render_, &QPushButton::clicked, this, [this] { Render(); });
  // Only raises the flag; the render ends when a later call to Progress reports it.
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  connect(renderer_, &QPushButton::clicked, this,
          [this] { EditRendererSettings(core_, desktop::qt::WindowOf(this)); });
}

QString RenderWindow::Status() const { return status_->text(); }

// The fields are filled from the scene each time, so numbers typed but never rendered are
// replaced.
void RenderWindow::Open() {
  const RenderSettings& settings = core_.GetScene().settings;
  width_->setValue(settings.width);
  height_->setValue(settings.height);
  frame_->setValue(core_.GetTime() / GetTicksPerFrame());
  // Placed beside its owner once; after that it comes back where the user left it.
  if (!isVisible() && !placed_) {
    adjustSize();
    desktop::qt::PlaceBeside(*this, *parentWidget());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

// The picture belongs to the scene that was replaced. A visible window also reloads its size and
// frame from the new scene.
void RenderWindow::Forget() {
  picture_ = {};
  view_->clear();
  status_->clear();
  progress_->reset();
  if (isVisible()) Open();
}

void RenderWindow::ApplySize() {
  RenderSettings& settings = core_.GetScene().settings;
  // An unchanged size must not leave an empty step in the undo list.
  if (settings.width == width_->value() && settings.height == height_->value()) return;
  const Weak<Scene> scene = &core_.GetScene();
  theHold.Begin();
  // Undo and redo each trade the scene's size for the one that the record keeps. The record may
  // outlive the scene, which a new file replaces.
  theHold.PutSwap([scene, size = std::pair(settings.width, settings.height)]() mutable {
    if (!scene) return;
    std::swap(scene->settings.width, size.first);
    std::swap(scene->settings.height, size.second);
  });
  // Changed only after the record has copied the old size. Going from 640x480 to 800x600, the
  // record holds 640x480; undo swaps the two, and redo swaps them back.
  settings.width = width_->value();
  settings.height = height_->value();
  theHold.Accept("Render Settings");
}

void RenderWindow::SetBusy(bool busy) {
  busy_ = busy;
  render_->setEnabled(!busy);
  renderer_->setEnabled(!busy);
  cancel_->setEnabled(busy);
  width_->setEnabled(!busy);
  height_->setEnabled(!busy);
  frame_->setEnabled(!busy);
  // Tells the owner last; in the editor this is SetRendering, which locks or frees the main
  // window.
  busyChanged_(busy);
}

void RenderWindow::Render() {
  if (busy_) return;
  ApplySize();
  // Cleared before SetBusy enables Cancel, so a click from the last render cannot stop this one.
  cancelled_ = false;
  SetBusy(true);
  const int frame = frame_->value();
  status_->setText("Rendering");
  try {
    Watcher watcher(*this);
    // The range begins and ends at the same frame, so one picture is made.
    const RenderOutcome outcome = RenderFrames(core_, {frame, frame}, watcher);
    status_->setText(outcome == RenderOutcome::Done ? QString("Frame %1").arg(frame)
                                                    : QString("Cancelled"));
    // A step whose progress came from other threads has shown none.
    if (outcome == RenderOutcome::Done) progress_->setValue(progress_->maximum());
  } catch (const Error& error) {
    // Both handlers fall through to the end, so the window is freed after a failure as well.
    status_->setText("Failed");
    desktop::MessageBox(desktop::qt::WindowOf(this), error.what(), "Render",
                        desktop::BoxIcon::Error);
  } catch (const std::bad_alloc&) {
    status_->setText("Failed");
    desktop::MessageBox(desktop::qt::WindowOf(this), "There is not enough memory.", "Render",
                        desktop::BoxIcon::Error);
  }
  // After a cancel or a failure, picture_ may still hold the last finished frame, which then stays
  // in view. It is null until a first frame is finished.
  if (!picture_.isNull()) {
    view_->setPixmap(QPixmap::fromImage(picture_));
    // The window grows to show the whole picture, as far as the screen leaves room.
    const QSize room = screen()->availableSize() - QSize(kSettingsRoom, kSettingsRoom);
    // On a screen with 1920x1080 available, the room is 1660x820, so a picture of 2000x600 gets an
    // area of 1664x604 and scrolls sideways.
    scroll_->setMinimumSize(picture_.size().boundedTo(room) + QSize(kFrame, kFrame));
    adjustSize();
    desktop::qt::KeepOnScreen(*this);
  }
  SetBusy(false);
}

// Escape goes through closeEvent, so during a render it cancels, and otherwise it closes the
// window.
void RenderWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  close();
}

void RenderWindow::closeEvent(QCloseEvent* event) {
  // The render goes on in this window's events; closing it cancels that render first.
  if (busy_) {
    cancelled_ = true;
    // Render is still running further up the stack and goes on using this window, so it stays
    // open; it takes another close after the render has ended.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace host
