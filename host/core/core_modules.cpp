// The core's life, its modules and its classes.
#include <dlfcn.h>

#include <filesystem>
#include <new>
#include <ranges>

#include "desktop/window.h"
#include "host/core/classes.h"
#include "host/core/core.h"
#include "host/sdk/assert.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

Core* theCore = nullptr;

template <class Function>
bool Resolve(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

Interface* GetCOREInterface() { return theCore; }

Core& GetCore() {
  HOST_ASSERT(theCore);
  return *theCore;
}

Core::Core(CoreOptions options) : options_(std::move(options)), classes_(HostClasses()) {
  HOST_ASSERT(!theCore);
  theCore = this;
  scene_ = NewScene();
  if (!options_.netServer) {
    mainWindow_ = desktop::CreateMessageWindow(
        [this](desktop::WindowHandle, unsigned message, desktop::WParam wParam, desktop::LParam) {
          return MainWindowProc(message, wParam);
        });
  }
}

Core::~Core() {
  Shutdown();
  scene_ = {};
  theCore = nullptr;
}

void Core::Shutdown() {
  EndCreation();
  animateButton_.reset();
  desktop::DestroyWindow(std::exchange(mainWindow_, desktop::kNoWindow));
  ResetScene();
  classes_ = HostClasses();
  while (!modules_.empty()) {
    modules_.back().exports.DllMain(libraries_.back(), ModuleReason::Detach);
    if (libraries_.back()) dlclose(libraries_.back());
    modules_.pop_back();
    libraries_.pop_back();
  }
}

void Core::LoadModule(const std::string& path) {
  // The desktop keeps a module's window classes, so its code stays mapped after it is closed.
  std::unique_ptr<void, int (*)(void*)> library(
      dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE), dlclose);
  if (!library) throw Error(dlerror());
  ModuleExports e{};
  void* handle = library.get();
  if (!Resolve(handle, "DllMain", e.DllMain) ||
      !Resolve(handle, "LibDescription", e.LibDescription) ||
      !Resolve(handle, "LibNumberClasses", e.LibNumberClasses) ||
      !Resolve(handle, "LibClassDesc", e.LibClassDesc) ||
      !Resolve(handle, "LibVersion", e.LibVersion)) {
    throw Error(path + ": not a plug-in");
  }
  Attach(std::filesystem::path(path).stem(), e, handle);
  library.release();
}

void Core::AddModule(const std::string& name, const ModuleExports& exports) {
  Attach(name, exports, nullptr);
}

void Core::Attach(const std::string& name, const ModuleExports& exports, void* library) {
  if (exports.LibVersion() != kHostVersion) throw Error(name + ": made for another host version");
  if (!exports.DllMain(library, ModuleReason::Attach)) throw Error(name + ": failed to start");
  modules_.push_back({name, exports});
  libraries_.push_back(library);
  for (int i = 0; i < exports.LibNumberClasses(); ++i) {
    if (ClassDesc* desc = exports.LibClassDesc(i)) classes_.push_back(desc);
  }
}

ClassDesc* Core::FindClass(SClass_ID superClass, Class_ID id) const {
  // A module that lists a class again extends it, and so stands in for the earlier one.
  for (ClassDesc* desc : classes_ | std::views::reverse) {
    if (desc->SuperClassID() == superClass && desc->ClassID() == id) return desc;
  }
  return nullptr;
}

ReferenceTarget* Core::CreateInstance(SClass_ID superClass, Class_ID id) {
  ClassDesc* desc = FindClass(superClass, id);
  // A new object's defaults are neither keys nor something to undo.
  const AnimateMode notAnimating(false);
  const SuspendHold suspended;
  try {
    return desc ? desc->Create() : nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace host
