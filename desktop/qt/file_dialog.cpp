/*
 * Asks for a file to open or save in a modal Qt dialog, which the caller may extend with a child
 * dialog. GetOpenFileName and GetSaveFileName differ only in the mode they hand to ChooseFile,
 * which builds, attaches and runs the dialog. The answer is stored in FileDialog::accept alone,
 * through a reference to ChooseFile's local variable, so cancelling or having no display yields an
 * empty result.
 */
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>

#include "desktop/application.h"
#include "desktop/common_dialogs.h"
#include "desktop/dialog.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/modal.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

using qt::ToQt;

// Qt reads the pattern from the brackets at the end of a filter's label.
QString ToQt(const FileFilter& filter) {
  // Qt matches "*.*" literally and would hide names without a dot.
  const QString pattern = filter.pattern == "*.*" ? "*" : ToQt(filter.pattern);
  // Keeps the label up to its first bracket, so that a pattern already written there does not
  // appear twice.
  return ToQt(filter.label).section('(', 0, 0).trimmed() + " (" + pattern + ')';
}

// Qt's own dialog and never the platform's, which could not be extended.
class FileDialog final : public QFileDialog {
 public:
  FileDialog(const FileDialogOptions& options, AcceptMode mode, std::optional<std::string>& chosen)
      : QFileDialog(qt::OwnerWidget(options.owner), ToQt(options.title)),
        extension_(ToQt(options.defaultExtension)),
        chosen_(chosen) {
    // Set first, as AddRoom and NameField reach into the layout and widgets that only Qt's own
    // dialog has.
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    QStringList filters;
    for (const FileFilter& filter : options.filters) filters << ToQt(filter);
    if (!filters.empty()) setNameFilters(filters);
    // If the folder is missing or not given, the dialog starts where Qt would.
    if (const QDir folder(ToQt(NativePath(options.folder)));
        !options.folder.empty() && folder.exists()) {
      setDirectory(folder);
    }
    if (!options.fileName.empty()) selectFile(ToQt(options.fileName));
  }

  // Makes a place at the right of the file controls.
  QGridLayout* AddRoom() {
    auto* panel = new QWidget;
    auto* room = new QGridLayout(panel);
    room->setContentsMargins({});
    auto* grid = static_cast<QGridLayout*>(layout());
    // The column count is the index of a new last column, and -1 makes the panel span all rows.
    grid->addWidget(panel, 0, grid->columnCount(), -1, 1);
    return room;
  }

  void ReportNamesTo(WindowHandle hook) {
    const auto report = [this, hook] {
      const std::string path = TypedPath().toStdString();
      // The message carries a pointer to a local string, so the hook must copy the path if it
      // wants to keep it.
      SendMessage(hook, msg::kFileNameChanged, 0, ToParam(&path));
    };
    connect(NameField(), &QLineEdit::textChanged, this, report);
    // The full path changes with the folder even when the typed name stays the same.
    connect(this, &QFileDialog::directoryEntered, this, report);
  }

  // The order matters: a typed folder is entered and not returned, and the extension is added
  // before the test for an existing file, so that the question concerns the final name. A refusal
  // leaves the dialog open.
  void accept() override {
    QString path = TypedPath();
    if (path.isEmpty()) return;
    if (QFileInfo(path).isDir()) {
      setDirectory(path);
      return NameField()->clear();
    }
    if (!extension_.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
      // With the extension "txt", both "notes" and "notes." become "notes.txt".
      path += path.endsWith('.') ? extension_ : '.' + extension_;
    }
    if (acceptMode() == AcceptSave && QFileInfo::exists(path) && !MayOverwrite(path)) return;
    chosen_ = path.toStdString();
    done(Accepted);
  }

 private:
  QLineEdit* NameField() const { return findChild<QLineEdit*>("fileNameEdit"); }

  QString TypedPath() const {
    QString name = NameField()->text().replace('\\', '/');
    // Only the tilde is replaced, so the slash after it joins the home folder to the rest.
    if (name.startsWith("~/")) name.replace(0, 1, QDir::homePath());
    // An empty name stays empty, for accept to notice; made absolute, it would name the folder
    // itself.
    return name.isEmpty() ? name : QDir::cleanPath(directory().absoluteFilePath(name));
  }

  bool MayOverwrite(const QString& path) const {
    const QString question = QFileInfo(path).fileName() + " already exists. Replace it?";
    return MessageBox(qt::WindowOf(this), question.toStdString(), windowTitle().toStdString(),
                      BoxIcon::Warning, BoxButtons::YesNo) == BoxAnswer::Yes;
  }

  const QString extension_;
  // Refers to the caller's variable, which must outlive the dialog.
  std::optional<std::string>& chosen_;
};

std::optional<std::string> ChooseFile(const FileDialogOptions& options,
                                      QFileDialog::AcceptMode mode) {
  std::optional<std::string> chosen;
  if (!HasDisplay()) return chosen;
  auto* dialog = new FileDialog(options, mode, chosen);
  const OwnedWindow window(qt::Attach(dialog, {.parent = qt::TopLevelOf(options.owner)},
                                      {.room = options.extension ? dialog->AddRoom() : nullptr}));
  if (options.extension) {
    const WindowHandle hook = CreateChildDialog(*options.extension, window.Get(), options.hook);
    dialog->ReportNamesTo(hook);
    // Widens the dialog by the width of the hook, so that the file controls keep theirs.
    dialog->resize(dialog->sizeHint() + QSize(GetClientRect(hook).Width(), 0));
  }
  qt::RunModal(*dialog);
  return chosen;
}

}  // namespace

std::optional<std::string> GetOpenFileName(const FileDialogOptions& options) {
  return ChooseFile(options, QFileDialog::AcceptOpen);
}

std::optional<std::string> GetSaveFileName(const FileDialogOptions& options) {
  return ChooseFile(options, QFileDialog::AcceptSave);
}

}  // namespace desktop
