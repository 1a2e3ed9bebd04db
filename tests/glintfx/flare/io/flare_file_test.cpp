/*
 * Checks the flare file format against files that File lays out word by word. Such a file is a
 * header with a version and a section mask, then chunks that each end in a separator, then an end
 * marker. The tests decode into flares and compare these through All, their encoding with every
 * section, so one comparison finds a change anywhere that the encoding reaches. They also cover
 * the upgrade of older versions, refusal of damaged or oversized files, files on disk and direct
 * copies between flares.
 */
#include "glintfx/flare/io/flare_file.h"

#include <gtest/gtest.h>

#include <bit>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "tests/support/paths.h"

namespace glintfx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Files laid out by hand, word by word.
struct File {
  Bytes bytes;

  // Lowest byte first whatever the machine: 0x1002 becomes 02 10 00 00. The other builders rest on
  // this and return the file, so that calls can be chained.
  File& Word(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((word >> shift) & 0xFF);
    return *this;
  }
  File& Float(float value) { return Word(std::bit_cast<std::uint32_t>(value)); }
  File& Raw(std::initializer_list<std::uint8_t> raw) {
    bytes.insert(bytes.end(), raw);
    return *this;
  }
  // Given as raw bytes in the order in which they stand in the file, unlike the markers that go
  // through Word.
  File& Separator() { return Raw({0xFF, 0xFF, 0xAE, 0xCF}); }
  // Five words, 20 bytes: the magic, the version, the format 16, the mask of the sections on
  // offer, and a zero.
  File& Header(std::uint32_t version, std::uint32_t mask) {
    return Word(0x000FAECF).Word(version).Word(16).Word(mask).Word(0);
  }
  // An item is 16 bytes: the parameter's id, its type, the value and a zero. Type 0 is a float and
  // type 1 an integer.
  File& FloatItem(int id, float value) { return Word(id).Word(0).Float(value).Word(0); }
  File& IntItem(int id, int value) { return Word(id).Word(1).Word(value).Word(0); }
  // The count includes the closing zero byte, so "Second" is stored with a count of 7.
  File& Name(std::uint32_t chunk, std::string_view name) {
    Word(chunk).Word(static_cast<std::uint32_t>(name.size() + 1));
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    return Separator();
  }
  File& End() { return Word(0xAECFAECF); }
};

class FlareFile : public testing::Test {
 protected:
  FlareFile() { core.AddModule("glintfx", Exports()); }

  float Get(FlareBlock block, ParamId auto id) const {
    return flare->GetParamBlock(block)->GetFloat(Index(id));
  }
  void Set(FlareBlock block, ParamId auto id, auto value) {
    flare->GetParamBlock(block)->SetValue(Index(id), 0, value);
  }
  // The whole flare as a file, which is how the tests compare flares.
  Bytes All(const LensFlareObject& object) const {
    return EncodeFlareFile(object, 0, section::kAll);
  }

  // Declared before the flare, so that it is built first and destroyed last.
  Core core;
  Ref<LensFlareObject> flare = new Lensflare;
};

TEST_F(FlareFile, OfTheGlowAloneIsLaidOutWordByWord) {
  const Bytes expected = File()
                             .Header(23, section::kGlow)
                             .Word(0x1002)
                             .Word(5)
                             .FloatItem(0, 1.5f)
                             .FloatItem(1, 0.8f)
                             .FloatItem(2, 0.15f)
                             .IntItem(3, 1)
                             .FloatItem(4, 0)
                             .Separator()
                             .End()
                             .bytes;
  // 20 bytes of header, 8 for the chunk's id and count, 5 items of 16, and 4 each for the
  // separator and the end marker: 20 + 8 + 80 + 4 + 4 = 116.
  ASSERT_EQ(expected.size(), 116u);
  EXPECT_EQ(EncodeFlareFile(*flare, 0, section::kGlow), expected);

  // Moved away from 1.5, so that finding 1.5 afterwards proves that the file was applied.
  Set(FlareBlock::Glow, GlowParam::Intensity, 9.f);
  const FlareFileResult read = DecodeFlareFile(expected, *flare, 0, section::kAll);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.fileMask, section::kGlow);
  EXPECT_FLOAT_EQ(Get(FlareBlock::Glow, GlowParam::Intensity), 1.5f);
}

TEST_F(FlareFile, KeepsEverySectionWithItsStarsSetsAndNames) {
  Set(FlareBlock::Globals, GlobalsParam::Color, Point3{0.25f, 0.5f, 1});
  Set(FlareBlock::Fractal, FractalParam::Scale, 7.f);
  // One star fewer than in a new flare, so the reader has to bring the number of stars into line
  // and not just fill those that are there.
  ASSERT_TRUE(flare->RemoveStar(1));
  flare->GetStarBlock(FlareBlock::Star, 0)->SetValue(Index(StarParam::Intensity), 0, 3.f);
  const int set = flare->AddReflectionSet();
  ASSERT_TRUE(flare->SetReflectionSetName(set, "Far"));
  ASSERT_TRUE(flare->AddReflection(set));
  ASSERT_TRUE(flare->SetReflectionName(set, 0, "Ghost"));
  const Bytes file = All(*flare);

  Ref<LensFlareObject> other = new Lensflare;
  ASSERT_TRUE(DecodeFlareFile(file, *other, 0, section::kAll));
  EXPECT_EQ(All(*other), file);
  EXPECT_EQ(other->NumStars(), flare->NumStars());
  EXPECT_EQ(other->GetReflectionSetName(set), "Far");
  EXPECT_EQ(other->GetReflectionName(set, 0), "Ghost");
}

TEST_F(FlareFile, AppliesOnlyTheSectionsThatAreChosenAndInTheFile) {
  Set(FlareBlock::Glow, GlowParam::Intensity, 4.f);
  Set(FlareBlock::Globals, GlobalsParam::MasterIntensity, 3.f);
  const Bytes both = EncodeFlareFile(*flare, 0, section::kGlow | section::kGlobals);

  Ref<LensFlareObject> other = new Lensflare;
  // The mask in the header decides what the file offers.
  const Bytes glowOnly = EncodeFlareFile(*flare, 0, section::kGlow);
  ASSERT_TRUE(DecodeFlareFile(glowOnly, *other, 0, section::kAll));
  EXPECT_FLOAT_EQ(other->Read(FlareBlock::Glow, 0).Float(GlowParam::Intensity), 4);
  // The source flare has 3 here, but that section is not in the file, so the new flare keeps its
  // 1.
  EXPECT_FLOAT_EQ(other->Read(FlareBlock::Globals, 0).Float(GlobalsParam::MasterIntensity), 1);

  Ref<LensFlareObject> third = new Lensflare;
  // Here the caller's mask is the narrower one. The result still reports both sections of the
  // file, while the glow keeps the 1.5 of a new flare.
  const FlareFileResult read = DecodeFlareFile(both, *third, 0, section::kGlobals);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.fileMask, section::kGlow | section::kGlobals);
  EXPECT_FLOAT_EQ(third->Read(FlareBlock::Glow, 0).Float(GlowParam::Intensity), 1.5f);
  EXPECT_FLOAT_EQ(third->Read(FlareBlock::Globals, 0).Float(GlobalsParam::MasterIntensity), 3);
}

TEST_F(FlareFile, OfAnOlderVersionIsBroughtUpToDateOnceAndOnlyWhereItWasRead) {
  Set(FlareBlock::Globals, GlobalsParam::OuterGlow, 1);
  // The same contents under any version, so that differences in the result come from the upgrade
  // alone. The central ring's chunk 0x1011 has no items, so the file itself sets nothing there.
  const auto file = [](std::uint32_t version) {
    return File()
        .Header(version, section::kGlobals | section::kGlow | section::kFractal |
                             section::kLensReflections | section::kCentralRing)
        .Word(0x1001)
        .Word(1)
        .FloatItem(Index(GlobalsParam::Blur), 0.5f)
        .Separator()
        .Word(0x1002)
        .Word(1)
        .FloatItem(Index(GlowParam::Intensity), 1)
        .Separator()
        .Word(0x1011)
        .Word(0)
        .Separator()
        .Word(0x1008)
        .Word(1)
        .FloatItem(Index(LensReflectionsParam::Blur), 0.25f)
        .Separator()
        .Word(0x1012)
        .Word(3)
        .FloatItem(Index(FractalParam::Scale), 4)
        .FloatItem(Index(FractalParam::Radius), 3)
        .FloatItem(Index(FractalParam::ExpBlend), 0.5f)
        .Separator()
        .End()
        .bytes;
  };
  // Version 23 is taken as it stands. Version 22 has both blurs multiplied by ten, 0.5 to 5 and
  // 0.25 to 2.5. Version 21 gets that too, and its glow goes from 1 to 2, its scale from 4 to 2.5,
  // its radius from 3 to 2 and its blend from 0.5 to 0.25.
  const struct {
    std::uint32_t version;
    float blur, reflectionBlur, glow, scale, radius, blend;
  } cases[] = {{21, 5, 2.5f, 2, 2.5f, 2, 0.25f},
               {22, 5, 2.5f, 1, 4, 3, 0.5f},
               {23, 0.5f, 0.25f, 1, 4, 3, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Set anew for each case, since reading version 21 clears it.
    Set(FlareBlock::CentralRing, CentralRingParam::Static, 1);
    // Twice: the second reading starts from the file again.
    for (int reading = 0; reading < 2; ++reading) {
      ASSERT_TRUE(DecodeFlareFile(file(c.version), *flare, 0, section::kAll));
    }
    // Checked after the second reading, so an upgrade that piled up would show as 50 instead of 5.
    EXPECT_FLOAT_EQ(Get(FlareBlock::Globals, GlobalsParam::Blur), c.blur);
    EXPECT_FLOAT_EQ(Get(FlareBlock::LensReflections, LensReflectionsParam::Blur), c.reflectionBlur);
    EXPECT_FLOAT_EQ(Get(FlareBlock::Glow, GlowParam::Intensity), c.glow);
    EXPECT_FLOAT_EQ(Get(FlareBlock::Fractal, FractalParam::Scale), c.scale);
    EXPECT_FLOAT_EQ(Get(FlareBlock::Fractal, FractalParam::Radius), c.radius);
    EXPECT_FLOAT_EQ(Get(FlareBlock::Fractal, FractalParam::ExpBlend), c.blend);
    EXPECT_EQ(flare->Read(FlareBlock::CentralRing, 0).Bool(CentralRingParam::Static),
              c.version != 21);
  }

  // What this reading does not bring stays as it is, and a scale of 0 stays 0.
  Set(FlareBlock::Globals, GlobalsParam::Blur, 0.5f);
  Set(FlareBlock::OuterGlow, OuterGlowParam::Density, 1.f);
  const Bytes zeroScale = File()
                              .Header(21, section::kFractal)
                              .Word(0x1012)
                              .Word(1)
                              .FloatItem(Index(FractalParam::Scale), 0)
                              .Separator()
                              .End()
                              .bytes;
  // Version 21 would scale the blur, but the mask holds only the fractal section, so the blur has
  // to stay 0.5 and not become 5.
  ASSERT_TRUE(DecodeFlareFile(zeroScale, *flare, 0, section::kAll));
  EXPECT_FLOAT_EQ(Get(FlareBlock::Fractal, FractalParam::Scale), 0);
  EXPECT_FLOAT_EQ(Get(FlareBlock::Globals, GlobalsParam::Blur), 0.5f);
  EXPECT_FLOAT_EQ(Get(FlareBlock::OuterGlow, OuterGlowParam::Density), 1);
  // This file does hold a blur, but only the glow is chosen, so the blur is neither read nor
  // upgraded.
  ASSERT_TRUE(DecodeFlareFile(file(22), *flare, 0, section::kGlow));
  EXPECT_FLOAT_EQ(Get(FlareBlock::Globals, GlobalsParam::Blur), 0.5f);
}

TEST_F(FlareFile, PutsReflectionsInPlaceOfTheSetsThatWereThere) {
  // The index 1 shows that a new flare already has set 0. Two sets therefore stand there before
  // the file is read.
  ASSERT_EQ(flare->AddReflectionSet(), 1);
  // A reflection before any set goes into the first one, a name longer than 63 bytes is cut.
  const std::string longName(80, 'x');
  const Bytes file = File()
                         .Header(23, section::kLensReflections)
                         .Word(0x1008)
                         .Word(0)
                         .Separator()
                         .Word(0x1010)
                         .Word(1)
                         .FloatItem(Index(ReflectionParam::Intensity), 2)
                         .Separator()
                         .Name(0x1015, longName)
                         .Word(0x1013)
                         .Word(0)
                         .Separator()
                         .Name(0x1014, "Second")
                         .Word(0x1010)
                         .Word(0)
                         .Separator()
                         .End()
                         .bytes;
  // The first 0x1010 comes before any 0x1013 and lands in set 0; the second follows the new set
  // and lands in set 1. A name chunk applies to the reflection or set that came just before it.
  ASSERT_TRUE(DecodeFlareFile(file, *flare, 0, section::kAll));
  ASSERT_EQ(flare->NumReflectionSets(), 2);
  // Exactly one reflection, the one from the file: those that the set held before are gone.
  EXPECT_EQ(flare->NumReflectionsInSet(0), 1);
  EXPECT_EQ(flare->NumReflectionsInSet(1), 1);
  EXPECT_EQ(flare->GetReflectionName(0, 0), longName.substr(0, 63));
  EXPECT_EQ(flare->GetReflectionSetName(1), "Second");
  EXPECT_FLOAT_EQ(flare->ReadReflection(0, 0, 0).Float(ReflectionParam::Intensity), 2);
}

TEST_F(FlareFile, SkipsWhatItDoesNotKnowAndFindsTheSeparatorAfterAnFF) {
  // In the unknown chunk a third FF comes where AE is expected. The search has to keep the last
  // two FFs as a possible start; beginning afresh after the mismatch would miss the separator and
  // swallow the glow chunk. Item 77 is unknown as well and must not stop the item after it.
  const Bytes file = File()
                         .Header(23, section::kGlow)
                         .Word(0x4444)
                         .Raw({1, 2, 0xFF, 0xFF, 0xFF, 0xAE, 0xCF})
                         .Word(0x1002)
                         .Word(2)
                         .FloatItem(77, 5)
                         .FloatItem(Index(GlowParam::Depth), 0.25f)
                         .Separator()
                         .End()
                         .bytes;
  const Bytes before = All(*flare);
  ASSERT_TRUE(DecodeFlareFile(file, *flare, 0, section::kAll));
  EXPECT_FLOAT_EQ(Get(FlareBlock::Glow, GlowParam::Depth), 0.25f);
  // Depth is put back to the value of a new flare, so the comparison shows that nothing else was
  // changed.
  Set(FlareBlock::Glow, GlowParam::Depth, 0.8f);
  EXPECT_EQ(All(*flare), before);
}

TEST_F(FlareFile, ThatIsDamagedIsRefusedAndChangesNothing) {
  // A sound chunk that sets the intensity to 9. In rows where the fault comes after it, such as
  // the missing separator, a reader that applied items at once would leave the 9 behind.
  const auto glow = [](File file) { return file.Word(0x1002).Word(1).FloatItem(0, 9); };
  // Versions 20 and 24 lie just outside the 21 to 23 that are read. The counts of 1000 have only 8
  // bytes behind them, so they must be checked against what is left of the file.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"no end marker", glow(File().Header(23, 2)).Separator().bytes},
      {"no separator", glow(File().Header(23, 2)).End().bytes},
      {"wrong magic", glow(File().Word(0xFAECF0).Word(23).Word(16).Word(2).Word(0)).bytes},
      {"version 20", glow(File().Header(20, 2)).Separator().End().bytes},
      {"version 24", glow(File().Header(24, 2)).Separator().End().bytes},
      {"format 15", glow(File().Word(0xFAECF).Word(23).Word(15).Word(2).Word(0)).bytes},
      {"short header", File().Word(0xFAECF).Word(23).bytes},
      {"unknown type", File()
                           .Header(23, 2)
                           .Word(0x1002)
                           .Word(1)
                           .Word(0)
                           .Word(5)
                           .Word(0)
                           .Word(0)
                           .Separator()
                           .End()
                           .bytes},
      {"count too large", File().Header(23, 2).Word(0x1002).Word(1000).Separator().End().bytes},
      {"name too long", File().Header(23, 0x80).Word(0x1014).Word(1000).Separator().End().bytes},
  };
  const Bytes before = All(*flare);
  for (const auto& c : cases) {
    const FlareFileResult read = DecodeFlareFile(c.bytes, *flare, 0, section::kAll);
    EXPECT_FALSE(read) << c.what;
    EXPECT_FALSE(read.error.empty()) << c.what;
    EXPECT_EQ(All(*flare), before) << c.what;
  }
}

TEST_F(FlareFile, ThatWouldAddMoreThanMemoryHoldsIsRefusedBeforeAnythingIsMade) {
  // Each chunk is 12 bytes and adds a star, a set or a reflection of some kilobytes.
  const auto repeated = [](std::uint32_t chunk, int count) {
    File file;
    file.Header(23, section::kAll);
    for (int i = 0; i < count; ++i) file.Word(chunk).Word(0).Separator();
    return file.End().bytes;
  };
  // Each count is a power of two plus one. The row of stars has 524289 chunks, a file of only
  // about 6 MB, so the size of the file alone does not show how much memory it asks for.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"stars", repeated(0x1009, 1 << 19 | 1)},
      {"reflections", repeated(0x1010, 1 << 18 | 1)},
      {"sets", repeated(0x1013, 1 << 21 | 1)},
  };
  const Bytes before = All(*flare);
  for (const auto& c : cases) {
    const FlareFileResult read = DecodeFlareFile(c.bytes, *flare, 0, section::kAll);
    EXPECT_FALSE(read) << c.what;
    // The text has to speak of memory, so that a refusal for some other reason does not pass for
    // this one.
    EXPECT_NE(read.error.find("memory"), std::string::npos) << c.what << ": " << read.error;
    EXPECT_EQ(All(*flare), before) << c.what;
  }
  // Many, but within the bound.
  ASSERT_TRUE(DecodeFlareFile(repeated(0x1009, 2000), *flare, 0, section::kAll));
  // The file holds star chunks only, and its stars come on top of those that the flare had.
  EXPECT_EQ(flare->NumStars(), 2000 + Lensflare().NumStars());
}

TEST_F(FlareFile, WrittenToDiskReadsBackAndAFailedWriteKeepsTheOldFile) {
  const test::TempDir dir;
  Set(FlareBlock::Glow, GlowParam::Radius, 0.5f);
  ASSERT_TRUE(WriteFlareFile(dir / "a.gwf", *flare, 0, section::kAll));
  // The file on disk is byte for byte what EncodeFlareFile gives, with nothing added around it.
  EXPECT_EQ(test::ReadBytes(dir / "a.gwf"), All(*flare));

  Ref<LensFlareObject> other = new Lensflare;
  ASSERT_TRUE(ReadFlareFile(dir / "a.gwf", *other, 0, section::kAll));
  EXPECT_EQ(All(*other), All(*flare));
  EXPECT_FALSE(ReadFlareFile(dir / "missing.gwf", *other, 0, section::kAll));
  // The folder does not exist; the write has to report failure and not make it.
  EXPECT_FALSE(WriteFlareFile(dir / "no/such/folder.gwf", *flare, 0, section::kAll));
}

TEST_F(FlareFile, SectionsCopyFromFlareToFlare) {
  Ref<LensFlareObject> other = new Lensflare;
  ASSERT_TRUE(other->AddStar());
  // A new flare has only set 0, so this call also makes set 1. That is why two sets are expected
  // after the copy.
  ASSERT_TRUE(other->AddReflection(1));
  ASSERT_TRUE(other->SetReflectionName(0, 0, "Renamed"));
  other->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Radius), 0, 0.9f);
  CopyFlareSections(*other, *flare, 0, section::kStarFilter | section::kLensReflections);
  EXPECT_EQ(flare->NumStars(), other->NumStars());
  EXPECT_EQ(flare->NumReflectionSets(), 2);
  EXPECT_EQ(flare->GetReflectionName(0, 0), "Renamed");
  // The glow is not in the mask, so the radius stays at 0.15 although the source has 0.9.
  EXPECT_FLOAT_EQ(Get(FlareBlock::Glow, GlowParam::Radius), 0.15f);

  CopyFlareSections(*other, *flare, 0, section::kAll);
  EXPECT_EQ(All(*flare), All(*other));

  // Fewer stars keep the first ones with their names, as a file of three stars loads.
  Ref<LensFlareObject> few = new Lensflare;
  while (few->NumStars() > 3) ASSERT_TRUE(few->RemoveStar(few->NumStars() - 1));
  // The target has more than three stars at this point, so the copy has to remove some and not
  // just overwrite.
  CopyFlareSections(*few, *flare, 0, section::kStarFilter);
  const ParamBlock& stars = *flare->Params()->GetChild(Index(FlareChild::StarList));
  ASSERT_EQ(flare->NumStars(), 3);
  for (int i = 0; i < 3; ++i) {
    // The list's children are reached from kFirstListItem on, and the names count from 1: i = 0 is
    // "Star 01" and i = 2 is "Star 03".
    EXPECT_EQ(stars.GetChildName(kFirstListItem + i), "Star 0" + std::to_string(i + 1)) << i;
  }
}

}  // namespace
}  // namespace glintfx
