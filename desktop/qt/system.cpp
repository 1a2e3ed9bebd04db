#include "desktop/system.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <atomic>

#include "desktop/files.h"
#include "desktop/qt/convert.h"

namespace desktop {
namespace {

std::atomic<int> chosenProcessorCount = 0;

}  // namespace

int ProcessorCount() {
  const int chosen = chosenProcessorCount;
  return chosen > 0 ? chosen : QThread::idealThreadCount();
}

void SetProcessorCount(int count) { chosenProcessorCount = count; }

void LowerThreadPriority() {
  // On Linux every thread has a nice value of its own.
  constexpr int kNicest = 19;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNicest);
}

bool OpenHelpFile(std::string_view path) {
  // An absolute path can be taken neither for an option nor for a URL.
  const QFileInfo file(qt::ToQt(NativePath(path)));
  return file.isFile() && QProcess::startDetached("xdg-open", {file.absoluteFilePath()});
}

}  // namespace desktop
