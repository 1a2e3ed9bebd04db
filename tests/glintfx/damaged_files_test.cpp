// The stored forms of the plug-in beside those of the library
// (tests/norvik/damaged_files_test.cpp).
#include <gtest/gtest.h>

#include "glintfx/flare/io/flare_file.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "tests/support/damage.h"

namespace glintfx {
namespace {

// Runs damaged copies of an encoded flare through the decoder, which has to refuse a copy or give
// a flare that can still be used. The core gets the plug-in's exports first; All then turns a
// flare with every section into bytes, the form in which flares are compared.
class DamagedFile : public testing::Test {
 protected:
  DamagedFile() { core.AddModule("glintfx", Exports()); }

  static Bytes All(const LensFlareObject& flare) {
    return EncodeFlareFile(flare, 0, section::kAll);
  }

  Core core;
};

TEST_F(DamagedFile, OfFlareSettingsGivesAnErrorOrAUsableFlare) {
  const Ref<LensFlareObject> flare = new Lensflare;
  ASSERT_TRUE(flare->SetReflectionSetName(0, "Near"));
  // No shorter file is whole: each ends with its marker.
  test::ExpectSurvivesDamage(All(*flare),
                             [&](const Bytes& bytes) {
                               const Ref<LensFlareObject> target = new Lensflare;
                               // Taken before the decode, so that a refusal can be shown to leave
                               // the target as it was.
                               const Bytes fresh = All(*target);
                               if (!DecodeFlareFile(bytes, *target, 0, section::kAll)) {
                                 EXPECT_EQ(All(*target), fresh);
                                 return false;
                               }
                               // Damage may change values and still be accepted, so the result is
                               // compared with its own second round trip, not with the first
                               // flare.
                               const Ref<LensFlareObject> again = new Lensflare;
                               EXPECT_TRUE(DecodeFlareFile(All(*target), *again, 0, section::kAll));
                               EXPECT_EQ(All(*again), All(*target));
                               return true;
                             },
                             {.stride = 7, .refusesEveryCut = true});
}

}  // namespace
}  // namespace glintfx
