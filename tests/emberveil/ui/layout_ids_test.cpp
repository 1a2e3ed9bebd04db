// No two controls of one cluster page share an id: a map would bind its parameter to the wrong
// control, and the page's own code would reach the first of them only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "emberveil/ui/cluster_rollups.h"
#include "tests/support/dialog_ids.h"

namespace emberveil {
namespace {

TEST(LayoutIds, AreUniqueInEveryClusterPage) {
  for (int page = 0; page < kClusterPages; ++page) {
    const desktop::DialogTemplate& dialog = ClusterLayout(static_cast<ClusterPage>(page)).dialog;
    EXPECT_THAT(test::RepeatedControlIds(dialog), testing::IsEmpty()) << dialog.title;
  }
}

}  // namespace
}  // namespace emberveil
