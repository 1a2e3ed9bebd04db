// What a plug-in module offers the host: an entry point, four exports and its class descriptors.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/sdk/reference.h"

namespace host {

inline constexpr std::uint32_t kHostVersion = 0x07D00500;

struct ClassInfo {
  const char* name;
  SClass_ID superClass;
  Class_ID id;
  const char* category = "";
  bool isPublic = true;
};

class ClassDesc {
 public:
  explicit ClassDesc(const ClassInfo& info) : info_(info) {}
  virtual ~ClassDesc() = default;

  std::string ClassName() const { return info_.name; }
  SClass_ID SuperClassID() const { return info_.superClass; }
  Class_ID ClassID() const { return info_.id; }
  bool IsPublic() const { return info_.isPublic; }
  virtual std::string Category() const { return info_.category; }

  // A new object that nothing holds yet. The host turns std::bad_alloc into a null result.
  virtual ReferenceTarget* Create(bool loading = false) = 0;

  // True when the class runs a creation mode of its own in place of the host's.
  virtual bool BeginCreate(Interface&) { return false; }
  virtual bool EndCreate(Interface&) { return false; }

  // Data of the class itself that belongs to the scene. It is reset for a new scene and before a
  // scene file is read.
  virtual bool NeedsToSave() const { return false; }
  virtual IOResult Save(ISave&) { return IOResult::Ok; }
  virtual IOResult Load(ILoad&) { return IOResult::Ok; }
  virtual void ResetClassData() {}

 private:
  ClassInfo info_;
};

// The descriptor of a class that needs no more than its default constructor.
template <class T>
class ClassDescOf : public ClassDesc {
 public:
  using ClassDesc::ClassDesc;
  ReferenceTarget* Create(bool /*loading*/) override { return new T; }
};

// Globals that talk to the host come to life at Attach and go at Detach, when the scene and every
// window are gone. A process may attach a module again after it has detached it.
enum class ModuleReason { Detach = 0, Attach = 1 };

using ModuleHandle = void*;

struct ModuleExports {
  bool (*DllMain)(ModuleHandle, ModuleReason);
  const char* (*LibDescription)();
  int (*LibNumberClasses)();
  ClassDesc* (*LibClassDesc)(int);
  std::uint32_t (*LibVersion)();
};

}  // namespace host

// Gives a ModuleExports the C names that the loader looks for.
#define HOST_EXPORT extern "C" __attribute__((visibility("default")))
#define HOST_EXPORT_MODULE(exports)                                                      \
  HOST_EXPORT bool DllMain(host::ModuleHandle module, host::ModuleReason reason) {       \
    return (exports).DllMain(module, reason);                                            \
  }                                                                                      \
  HOST_EXPORT const char* LibDescription() { return (exports).LibDescription(); }        \
  HOST_EXPORT int LibNumberClasses() { return (exports).LibNumberClasses(); }            \
  HOST_EXPORT host::ClassDesc* LibClassDesc(int i) { return (exports).LibClassDesc(i); } \
  HOST_EXPORT std::uint32_t LibVersion() { return (exports).LibVersion(); }
