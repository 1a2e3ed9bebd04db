/*
 * Checks the class list that the module exports against a fixed table, by position, then creates
 * an object of each class and compares its ids too.
 */
#include "emberveil/module.h"

#include <gtest/gtest.h>

#include <string_view>

#include "emberveil/namespace.h"
#include "host/core/core.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace emberveil {
namespace {

// Scene files name classes by these ids, and the host lists them in this order.
constexpr ClassInfo kClasses[] = {
    {"Emberveil", 0x50, {0x31ea483c, 0x4aff613f}, "Emberveil"},
    {"Z-Adav", 0x10, {0x22bf14e2, 0x31a8497b}, "Ember-Particles"},
    {"Emberveil", 0x1010, {0x398313c8, 0x211155df}, ""},
    {"Emberveil", 0xE00, {0x77631f57, 0x08f37029}, "Image_Filter"},
    {"VPostAtmos", 0x1010, {0x4943244e, 0x5fc63a01}, ""},
};

TEST(EmberveilModule, ListsItsClassesInOrderAndCreatesEach) {
  const test::TempDir config;
  // The category of the second class can be overridden in the settings, so an empty folder is
  // needed for the built-in name to appear.
  const test::ScopedVariable home("XDG_CONFIG_HOME", config.Path());
  Core core;
  core.LoadModule(test::BuildPath("plugins/norvik.dlo"));
  core.AddModule("emberveil", Exports());

  // Only the start of the description is fixed; the rest may change freely.
  EXPECT_TRUE(std::string_view(Exports().LibDescription()).starts_with("Emberveil V1.0. "));
  EXPECT_EQ(Exports().LibVersion(), 0x07D00500u);
  ASSERT_EQ(Exports().LibNumberClasses(), std::ssize(kClasses));
  for (int i = 0; const ClassInfo& expected : kClasses) {
    ClassDesc& desc = *Exports().LibClassDesc(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(desc.ClassName(), expected.name);
    EXPECT_EQ(desc.SuperClassID(), expected.superClass);
    EXPECT_EQ(desc.ClassID(), expected.id);
    EXPECT_EQ(desc.Category(), expected.category);
    EXPECT_TRUE(desc.IsPublic());
    // The Ref releases each object at the end of its round.
    const Ref<ReferenceTarget> object(desc.Create());
    ASSERT_NE(object.get(), nullptr);
    EXPECT_EQ(object->ClassID(), expected.id);
    EXPECT_EQ(object->SuperClassID(), expected.superClass);
    ++i;
  }
  // The indices just outside the list, -1 and 5, give null.
  EXPECT_EQ(Exports().LibClassDesc(-1), nullptr);
  EXPECT_EQ(Exports().LibClassDesc(std::ssize(kClasses)), nullptr);
}

}  // namespace
}  // namespace emberveil
