// The suite's name starts with Thread, so that the run under ThreadSanitizer takes it.
#include "glintfx/flare/ui/preview_window.h"

#include <gtest/gtest.h>

#include "desktop/drawing.h"
#include "desktop/screen.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/render/preview_engine.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "tests/support/ui.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;

// Compares the pixels of a live preview window with a picture that the test draws itself through
// FlarePreviewEngine. The window is painted by a thread of its own, so most checks wait for a
// picture instead of reading it once.
class ThreadPreview : public test::UiTest {
 protected:
  ThreadPreview() { core.AddModule("glintfx", Exports()); }

  // Writes at time 0 and does not touch the preview; a test calls Redraw afterwards to have the
  // change shown.
  void SetGlobal(ParamId auto id, auto value) {
    flare->GetParamBlock(FlareBlock::Globals)->SetValue(Index(id), 0, value);
  }

  // The picture that the engine draws of the flare as it is now.
  static desktop::Picture Expected(const LensFlareObject& object, desktop::Size size,
                                   int marked = -1, TimeValue t = 0) {
    // Drawn off screen at the window's size, row by row, so that the two snapshots can be compared
    // whole.
    desktop::DeviceContext dc(size);
    FlarePreviewEngine engine(object, t, size.width, size.height, marked);
    for (int y = 0; y < size.height; ++y) dc.SetPixels(0, y, engine.DrawPreviewRow(y));
    return dc.Snapshot();
  }
  static desktop::Picture Shown(WindowHandle window) {
    return desktop::DeviceContext(window).Snapshot();
  }
  static desktop::Size SizeOf(WindowHandle window) {
    const desktop::Rect client = desktop::GetClientRect(window);
    return {client.Width(), client.Height()};
  }
  // Waits until the window shows what the engine draws.
  static bool ShowsFlare(WindowHandle window, const LensFlareObject& object, int marked = -1,
                         TimeValue t = 0) {
    // The expected picture is made once, at the size the window has now. The flare and the size
    // must therefore stay put during the wait.
    const desktop::Picture expected = Expected(object, SizeOf(window), marked, t);
    return test::WaitUntil([&] { return Shown(window) == expected; });
  }
  // Stops at the first pixel that isn't black.
  static bool IsBlack(const desktop::Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.ColorAt(x, y) != desktop::colors::kBlack) return false;
      }
    }
    return true;
  }

  Core core;
  Ref<LensFlareObject> flare = new Lensflare;
};

TEST_F(ThreadPreview, OpensAtItsSizeAndDrawsWhatTheEngineDraws) {
  PreviewWindow* preview = OpenPreview(*flare);
  ASSERT_TRUE(preview);
  EXPECT_EQ(GetCurrentPreview(), preview);
  EXPECT_TRUE(Services().IsPreviewOpen());
  const WindowHandle window = preview->Window();
  EXPECT_EQ(desktop::GetWindowText(window), "Preview");
  EXPECT_EQ(SizeOf(window), (desktop::Size{200, 180}));
  ASSERT_TRUE(ShowsFlare(window, *flare));
  // Equality alone would also hold for two empty pictures, so the default flare must show
  // something.
  EXPECT_FALSE(IsBlack(Shown(window)));
  test::Screenshot(window, "flare_preview");

  // Each edit, the time and the size.
  SetGlobal(GlobalsParam::Color, Point3{0.2f, 1, 0.3f});
  preview->Redraw();
  EXPECT_TRUE(ShowsFlare(window, *flare));
  // Set at time 100, and the preview is then moved to that time, so the engine is asked for the
  // same moment.
  flare->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Radius), 100, 0.5f);
  preview->SetTime(100);
  EXPECT_TRUE(ShowsFlare(window, *flare, -1, 100));
  preview->MarkReflection(2);
  EXPECT_TRUE(ShowsFlare(window, *flare, 2, 100));
  test::Resize(window, 260, 120);
  // Waits for the new size first, because ShowsFlare fixes its expected picture from the size it
  // finds.
  EXPECT_TRUE(test::WaitUntil([&] { return SizeOf(window) == desktop::Size{260, 120}; }));
  EXPECT_TRUE(ShowsFlare(window, *flare, 2, 100));

  // Closed by the user, it goes and reopens where it was.
  desktop::MoveWindow(window, {40, 50, 300, 170});
  // Read back from the window, so the later comparison uses the place it really took.
  const desktop::Rect where = desktop::GetWindowRect(window);
  test::Close(window);
  // A close by the user finishes some time later, hence the wait; the checks below rely on it
  // being over.
  EXPECT_TRUE(test::WaitUntil([] { return GetCurrentPreview() == nullptr; }));
  EXPECT_FALSE(desktop::IsWindow(window));
  EXPECT_FALSE(Services().IsPreviewOpen());
  preview = OpenPreview(*flare);
  ASSERT_TRUE(preview);
  // The place outlives the closed window, since `preview` is a new object by now.
  EXPECT_EQ(desktop::GetWindowRect(preview->Window()), where);
}

TEST_F(ThreadPreview, ShowsNothingForNoFlareAndAFlareThatIsTurnedUpLater) {
  SetGlobal(GlobalsParam::MasterIntensity, 0.f);
  PreviewWindow* preview = OpenPreview(*flare);
  ASSERT_TRUE(preview);
  const WindowHandle window = preview->Window();
  // Comes before the check for black, so that a window not yet painted isn't taken for a dark
  // flare.
  ASSERT_TRUE(ShowsFlare(window, *flare));
  EXPECT_TRUE(IsBlack(Shown(window)));

  SetGlobal(GlobalsParam::MasterIntensity, 1.f);
  preview->Redraw();
  ASSERT_TRUE(ShowsFlare(window, *flare));
  EXPECT_FALSE(IsBlack(Shown(window)));

  preview->SetObject(nullptr);
  // There is no flare to draw for comparison, so this waits for black. The picture was not black
  // just before, so an old one can't satisfy it.
  EXPECT_TRUE(test::WaitUntil([&] { return IsBlack(Shown(window)); }));

  // A flare that is deleted while it is shown is never read again.
  Ref<LensFlareObject> other = new Lensflare;
  preview->SetObject(other.get());
  ASSERT_TRUE(ShowsFlare(window, *other));
  // The flare goes without the preview being told by the test; `other` is not used again.
  other->DeleteThis();
  // Redraw still succeeds with its flare gone, and what it draws is black.
  EXPECT_TRUE(preview->Redraw());
  EXPECT_TRUE(test::WaitUntil([&] { return IsBlack(Shown(window)); }));
}

TEST_F(ThreadPreview, StopsItsThreadBeforeItsWindowAndOpensNoOther) {
  {
    // Declared before the preview, so it is destroyed after it and the preview never outlives the
    // window it draws in.
    const desktop::OwnedWindow host(desktop::CreateWindow(kPreviewClass, {.title = "Host"}));
    PreviewWindow preview;
    ASSERT_TRUE(preview.Start(flare.get(), host.Get()));
    // A preview started in a given window neither owns that window nor becomes the current
    // preview.
    EXPECT_FALSE(preview.OwnsWindow());
    EXPECT_EQ(GetCurrentPreview(), nullptr);
    preview.Stop();
    EXPECT_FALSE(preview.IsRunning());
    EXPECT_EQ(preview.Window(), desktop::kNoWindow);
    EXPECT_EQ(GetCurrentPreview(), nullptr);
    // Stop ends the drawing but leaves the borrowed window to its owner.
    EXPECT_TRUE(desktop::IsWindow(host.Get()));
  }
  Services().ShowPreview(*flare, true);
  ASSERT_TRUE(GetCurrentPreview());
  const WindowHandle window = GetCurrentPreview()->Window();
  Services().ShowPreview(*flare, false);
  // Checked without waiting: closing through the services is complete when ShowPreview returns.
  EXPECT_FALSE(desktop::IsWindow(window));
  EXPECT_EQ(GetCurrentPreview(), nullptr);
  EXPECT_EQ(test::FindWindow("Preview"), desktop::kNoWindow);
}

// Edits the flare's lists while the preview may be drawing them. Six stars come and six go, so
// their number ends where it began.
TEST_F(ThreadPreview, StaysCleanWhileStarsAndReflectionsComeAndGo) {
  PreviewWindow* preview = OpenPreview(*flare);
  ASSERT_TRUE(preview);
  for (int round = 0; round < 12; ++round) {
    if (round % 2 == 0) {
      ASSERT_TRUE(flare->AddStar());
      // Rounds 0, 4 and 8 add to the first group; rounds 2, 6 and 10 pass the number of groups, an
      // index one past the last.
      ASSERT_TRUE(flare->AddReflection(round % 4 == 0 ? 0 : flare->NumReflectionSets()));
    } else {
      ASSERT_TRUE(flare->RemoveStar(0));
      ASSERT_TRUE(flare->RemoveReflection(0, 0));
    }
    // Runs through -1, 0, 1 and 2, where -1 marks nothing.
    preview->MarkReflection(round % 4 - 1);
    preview->SetTime(round * 160);
    test::Resize(preview->Window(), 160 + 10 * round, 120);
  }
  // These are the settings of the last round: 11 % 4 - 1 is 2, and the time is 11 * 160 = 1760.
  EXPECT_TRUE(ShowsFlare(preview->Window(), *flare, 2, 11 * 160));
  ClosePreview();
  EXPECT_EQ(GetCurrentPreview(), nullptr);
}

}  // namespace
}  // namespace glintfx
