// A host with the library loaded, an owner for blocks, and a way to lay out bytes by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "host/core/core.h"
#include "host/sdk/material.h"
#include "norvik/module.h"
#include "norvik/params/parameter_block.h"

namespace norvik {

// Holds three references of any class, and notes what they send.
class Owner : public ReferenceTarget {
 public:
  static constexpr ClassInfo kClass{"Owner", kRefTargetSuperClass, {0x7e57, 1}};
  static inline int alive = 0;

  // The three slots are already null when the body runs, so SetReference can fill the first one
  // from here.
  explicit Owner(ReferenceTarget* first = nullptr, Class_ID id = kClass.id) : id_(id) {
    ++alive;
    MakeRefByID(0, first);
  }
  ~Owner() override { --alive; }

  // Slot 0 must be filled. If it holds another class, the cast to a reference throws
  // std::bad_cast.
  ParameterBlock& Block() const { return dynamic_cast<ParameterBlock&>(*slots_[0]); }

  Class_ID ClassID() const override { return id_; }
  int NumRefs() const override { return 3; }
  ReferenceTarget* GetReference(int i) const override { return slots_.at(i); }
  // Keeps the pointer and nothing more; an index outside 0 to 2 throws.
  void SetReference(int i, ReferenceTarget* target) override { slots_.at(i) = target; }
  RefResult NotifyRefChanged(Interval, ReferenceTarget*, PartID& part,
                             RefMessage message) override {
    // Noted before react is called, so the callback already finds its own message at the end of
    // the list.
    heard.emplace_back(message, part);
    if (react) react(message, part);
    return RefResult::Succeed;
  }
  IOResult Save(ISave& save) override { return onSave ? onSave(save) : IOResult::Ok; }
  IOResult Load(ILoad& load) override { return onLoad ? onLoad(load) : IOResult::Ok; }

  std::vector<std::pair<RefMessage, PartID>> heard;
  std::function<void(RefMessage, PartID)> react;
  std::function<IOResult(ISave&)> onSave;
  // Shared by all owners, because an owner that is created during a load can't be given a function
  // of its own beforehand. It would outlast a test, so LibraryTest clears it.
  static inline std::function<IOResult(ILoad&)> onLoad;

 private:
  Class_ID id_;
  std::array<ReferenceTarget*, 3> slots_{};
};

class LibraryTest : public testing::Test {
 protected:
  LibraryTest() {
    // Static, so the lambda below can return it without a capture and it outlives the Core of each
    // test. That lambda gives the same description for any index, as the module counts just one
    // class.
    static ClassDescOf<Owner> desc(Owner::kClass);
    core.AddModule("norvik", Exports());
    core.AddModule("test", {[](ModuleHandle, ModuleReason) { return true; }, [] { return "test"; },
                            [] { return 1; }, [](int) -> ClassDesc* { return &desc; },
                            [] { return kHostVersion; }});
  }
  ~LibraryTest() override { Owner::onLoad = nullptr; }

  static Ref<Owner> Own(ParameterDescs rows, int version = 1) {
    return new Owner(CreateParameterBlock(0, rows, version));
  }

  Core core;
};

// Animate mode is on only while this function runs, so the value becomes a key at time t and later
// calls are not affected. A failed assertion leaves this helper but not the test that called it.
inline void Key(ParameterBlock& block, int pid, TimeValue t, const ParameterValue& value) {
  const AnimateMode animating(true);
  ASSERT_TRUE(block.SetValue(pid, 0, t, value));
}

// Numbers as they lie in memory, text with its terminator, and bytes as they are.
template <class... Parts>
Bytes Lay(const Parts&... parts) {
  Bytes bytes;
  // Called for each part from left to right, so the bytes follow the order of the arguments. The
  // type decides the size: a char adds one byte, an int or a float four, and 1 and 1.f therefore
  // give different bytes.
  const auto append = [&]<class Part>(const Part& part) {
    if constexpr (std::is_same_v<Part, Bytes>) {
      bytes.insert(bytes.end(), part.begin(), part.end());
    } else {
      bytes.resize(bytes.size() + sizeof part);
      std::memcpy(&bytes[bytes.size() - sizeof part], &part, sizeof part);
    }
  };
  (append(parts), ...);
  return bytes;
}

template <class... Parts>
Bytes Chunk(std::uint16_t id, const Parts&... parts) {
  const Bytes body = Lay(parts...);
  // The length counts the header too, two bytes of id and four of length. A body of one float
  // gives 4 + 6 = 10.
  return Lay(id, static_cast<std::uint32_t>(body.size() + 6), body);
}

// A failed save is reported as a test failure, but the bytes written so far are still returned.
inline Bytes Stored(ReferenceMaker& object) {
  AppSave save;
  EXPECT_EQ(object.Save(save), IOResult::Ok);
  return save.Data();
}

inline IOResult Restore(ReferenceMaker& object, const Bytes& bytes) {
  AppLoad load(bytes);
  const IOResult result = object.Load(load);
  // Run only after a load that succeeded, and here, because the loader goes away when the function
  // returns.
  if (result == IOResult::Ok) load.RunPostLoadCallbacks();
  return result;
}

}  // namespace norvik
