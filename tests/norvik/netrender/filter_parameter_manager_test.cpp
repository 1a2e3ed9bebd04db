/*
 * Drives a filter manager with two small filters that a module brings into a test core. A filter
 * is registered by class ID, made by MakeInstances and run by RenderAll, and the tests read the
 * outcome from the channels, the order of the runs and the server's log. The filters take their
 * answers from a shared array and add to a shared string, so both are set before a render.
 */
#include "norvik/netrender/filter_parameter_manager.h"

#include <gtest/gtest.h>

#include "host/core/core.h"

namespace norvik {
namespace {

// What the n-th filter answers, and the numbers of those that ran.
FilterResult answers[2];
std::string ran;

template <unsigned kNumber>
struct Numbered : NewImageFilter {
  static constexpr ClassInfo kClass{"Numbered", kFilterSuperClass, {0x7E57, kNumber}};
  static inline ClassDescOf<Numbered> desc{kClass};

  Class_ID ClassID() const override { return kClass.id; }
  std::string Description() const override { return "Filter " + std::to_string(kNumber); }
  std::string AuthorName() const override { return {}; }
  std::string CopyrightMessage() const override { return {}; }
  unsigned Version() const override { return 1; }
  unsigned Capability() const override { return 0; }
  // One bit for each filter, 1 for filter 0 and 2 for filter 1, so the manager's total shows which
  // of them were made.
  unsigned ChannelsRequired() override { return 1 << kNumber; }
  bool Render(desktop::WindowHandle) override { return false; }
  FilterResult RenderFilter(RendProgressCallback*) override {
    ran += std::to_string(kNumber);
    return answers[kNumber];
  }
};

struct Server : Core {
  Server() : Core({.netServer = true}) {
    const auto classAt = [](int i) -> ClassDesc* {
      return i ? static_cast<ClassDesc*>(&Numbered<1>::desc) : &Numbered<0>::desc;
    };
    AddModule("filters", {[](ModuleHandle, ModuleReason) { return true; }, [] { return ""; },
                          [] { return 2; }, classAt, [] { return kHostVersion; }});
  }
  void WriteNetworkLog(const std::string& line) override { log += line; }
  std::string log;
};

TEST(FilterParameterManager, RunsTheFiltersThatExistInOrderUntilOneStopsOrFails) {
  Server server;
  FilterParameterManager manager;
  // ID 7 has no class in the module, yet it can be registered. It is passed over later, so the
  // channels come to 2 | 1 = 3.
  for (const unsigned number : {1, 7, 0}) EXPECT_TRUE(manager.RegisterFilter({0x7E57, number}));
  EXPECT_FALSE(manager.RegisterFilter({0x7E57, 1}));
  manager.MakeInstances();
  // A second call must not make the filters again, or a full run would leave more than "10".
  manager.MakeInstances();
  EXPECT_EQ(manager.ChannelsRequired(), 3u);

  answers[0] = FilterResult::Done;
  // Filter 1 was registered first and so runs first. Stop keeps filter 0 from running but still
  // counts as success; only Failed makes RenderAll return false and adds to the log.
  for (const FilterResult first : {FilterResult::Done, FilterResult::Stop, FilterResult::Failed}) {
    answers[1] = first;
    ran.clear();
    EXPECT_EQ(manager.RenderAll(3 * GetTicksPerFrame(), nullptr), first != FilterResult::Failed);
    EXPECT_EQ(ran, first == FilterResult::Done ? "10" : "1");
  }
  EXPECT_EQ(server.log, "Error Executing Filter 1 in Frame 3");

  EXPECT_TRUE(manager.UnRegisterFilter({0x7E57, 1}));
  manager.DeleteInstances();
  manager.MakeInstances();
  EXPECT_EQ(manager.ChannelsRequired(), 1u);
}

TEST(FilterParameterManager, KeepsTheFirstSettingsOfAFilterWithTheScene) {
  Server server;
  FilterParameterManager manager;
  const Class_ID id = Numbered<0>::kClass.id;
  const Ref first(CreateParameterBlock(0, {}, 1)), second(CreateParameterBlock(0, {}, 1));
  EXPECT_FALSE(manager.CreateNode("Settings", id, nullptr, 0));
  EXPECT_TRUE(manager.CreateNode(&Numbered<0>::desc, first.get(), 0));
  // The call succeeds although the filter already has a node, but the second block does not
  // replace the first.
  EXPECT_TRUE(manager.CreateNode("Settings", id, second.get(), 0));
  EXPECT_EQ(manager.GetNode(id), first.get());
  server.ResetScene();
  EXPECT_EQ(manager.GetNode(id), nullptr);
}

}  // namespace
}  // namespace norvik
