/*
 * Renders a scene's frames to PNG files and can also save the scene as the host stores it.
 * RunRender loads the plug-ins and the scene, checks the output paths, then lets RenderFrames
 * drive a PictureWriter, whose callbacks show progress, pass on Ctrl-C and write each finished
 * picture.
 */
#include "backlot/render_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "backlot/file_errors.h"
#include "backlot/modules.h"
#include "backlot/open_scene.h"
#include "backlot/png_file.h"
#include "backlot/terminal.h"
#include "desktop/files.h"
#include "desktop/system.h"

namespace backlot {
namespace {

constexpr const char* kInterrupted = "the render was interrupted";

// Frame 7 of `out.png` goes to `out0007.png`, and of `out` to `out0007`. Longer numbers keep all
// their digits.
std::string PicturePath(const RenderOptions& options, int frame) {
  if (!options.numbered) return options.output;
  constexpr std::string_view kExtension = ".png";
  char number[16];
  std::snprintf(number, sizeof number, "%.4d", frame);
  std::string path = options.output;
  return path.insert(path.size() - (path.ends_with(kExtension) ? kExtension.size() : 0), number);
}

// The usual mistakes in a path are better found before a long render than after it.
void RequireWritable(const std::string& path) {
  const std::string native = desktop::NativePath(path);
  std::error_code ignored;
  if (native.empty()) throw FileError("\"\"", std::strerror(ENOENT));
  if (std::filesystem::is_directory(native, ignored)) throw FileError(path, std::strerror(EISDIR));
  // The folder is tested and not the file, which need not exist yet.
  if (access((desktop::FolderOf(native) + ".").c_str(), W_OK) != 0) {
    throw FileError(path, std::strerror(errno));
  }
}

void Write(const std::string& path, const host::Bytes& bytes) {
  const desktop::FileStatus status = desktop::ReplaceFile(path, bytes);
  if (!status) throw FileError(path, status.error);
}

class PictureWriter : public host::RenderObserver {
 public:
  explicit PictureWriter(const RenderOptions& options) : options_(options) {}

  void StepBegan(const std::string& title) override { bar_.Begin(title); }
  void StepFinished(const std::string& title, double milliseconds) override {
    bar_.Erase();
    std::fprintf(stderr, "%s: %.1f ms\n", title.c_str(), milliseconds);
  }
  bool Progress(int done, int total) override {
    bar_.Show(done, total);
    // Ctrl-C only sets a flag; answering false is what asks the renderer to stop.
    return !watch_.Interrupted();
  }
  void FrameFinished(int frame, const host::Bitmap& picture) override {
    const std::string path = PicturePath(options_, frame);
    const host::Bytes png = NamingFile(path, [&] { return EncodePng(picture, options_.alpha); });
    // Encoding takes time in which no Progress call looks at the flag. An interrupt up to here
    // leaves this picture unwritten.
    if (watch_.Interrupted()) throw host::Error(kInterrupted);
    Write(path, png);
  }

 private:
  // A reference, so the options must outlive the writer.
  const RenderOptions& options_;
  ProgressBar bar_;
  InterruptWatch watch_;
};

}  // namespace

void RunRender(const RenderOptions& options) {
  desktop::SetProcessorCount(options.threads);
  host::Core core({.netServer = options.server});
  LoadModules(core);
  host::Bytes sceneFile;
  OpenScene(core, options.scene, options.sceneFile ? &sceneFile : nullptr);
  // Numbered pictures share one folder, so the first frame's path is checked for all.
  RequireWritable(PicturePath(options, options.frames.first));
  if (options.sceneFile) RequireWritable(*options.sceneFile);

  NamingFile(options.scene, [&] {
    // Lives inside the lambda, so the bar is erased and the earlier SIGINT handling restored
    // before an error reaches the caller.
    PictureWriter writer(options);
    if (host::RenderFrames(core, options.frames, writer) == host::RenderOutcome::Aborted) {
      throw host::Error(kInterrupted);
    }
  });
  // Reached only when all frames are done, so a failed or interrupted render does not write it.
  if (options.sceneFile) Write(*options.sceneFile, sceneFile);
}

}  // namespace backlot
