/*
 * Tests the fractal preview on two levels. ThreadPreview opens the rollups, asks for pictures,
 * waits until the number of finished ones has grown and then reads pixels from the preview area.
 * PreviewPixels skips the dialog: it reads a PreviewPicture from the helper's block and computes
 * colours from it directly. Since pictures are finished in the background, a pixel may be checked
 * only after such a wait.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "desktop/drawing.h"
#include "emberveil/ui/fractal_preview.h"
#include "emberveil/ui/preview_picture.h"
#include "tests/emberveil/ui/editing.h"

namespace emberveil {
namespace {

using desktop::Rgb, desktop::WindowHandle;
using norvik::Pid;
using enum ClusterParam;

constexpr int kPreviewSwitch = 1726, kCheckerSwitch = 1727;

// A channel as the preview writes it: value x 255, cut.
constexpr desktop::ColorRef Pixel(float r, float g, float b) {
  // For example, 0.58 x 255 = 147.9 becomes 147, where rounding would give 148.
  return Rgb(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
}

class ThreadPreview : public EditingTest {
 protected:
  ThreadPreview() {
    // A disc without density shows only what lies behind it.
    Block().SetValue(Pid(Density), 0, 0.f);
    Block().SetValue(Pid(PreviewColor), 0, Color(1, 0, 0));
  }

  // Usable between Edit and EndEdit; once the rollups have closed, the pointer is null.
  FractalPreviewDlg& Preview() const { return *ClusterRollups::Current()->Preview(); }
  desktop::ColorRef PixelAt(int x, int y) const {
    return desktop::DeviceContext(desktop::GetDlgItem(Page(ClusterPage::Fractal), kPreviewAreaId))
        .GetPixel(x, y);
  }
  // Until a picture that was asked for after this call has been finished.
  void WaitForPicture() const {
    // The count is taken before the request, because a quick picture could otherwise be finished
    // before the wait begins and be missed.
    const int before = Preview().PicturesFinished();
    Preview().PreviewRequest(FractalPreviewDlg::kRender, core.GetTime());
    ASSERT_TRUE(test::WaitUntil([&] { return Preview().PicturesFinished() > before; }));
  }
};

TEST_F(ThreadPreview, FollowsTheSwitchesAndTheBackground) {
  Edit();
  WaitForPicture();
  EXPECT_EQ(PixelAt(40, 40), Rgb(255, 0, 0));

  // Six columns and five rows of the checker colours, from the area's corner.
  test::Click(Page(ClusterPage::Fractal), kCheckerSwitch);
  WaitForPicture();
  const desktop::Rect bounds =
      desktop::DeviceContext(desktop::GetDlgItem(Page(ClusterPage::Fractal), kPreviewAreaId))
          .Bounds();
  // Two pixels on each side are left out, hence the 4. The cells still count from pixel 0: in an
  // area 124 wide a column is 20, and x = 21 already lies in the second column.
  const int column = (bounds.Width() - 4) / 6, row = (bounds.Height() - 4) / 5;
  EXPECT_EQ(PixelAt(2, 2), Pixel(0.03f, 0.58f, 0.15f));
  EXPECT_EQ(PixelAt(column + 1, 2), Pixel(0.59f, 0.03f, 0.03f));
  EXPECT_EQ(PixelAt(column + 1, row + 1), Pixel(0.055f, 0.03f, 0.52f));
  EXPECT_EQ(PixelAt(4 * column + 1, row + 1), Pixel(0.03f, 0.58f, 0.15f));

  // Switched off, it leaves the picture as it was.
  test::Click(Page(ClusterPage::Fractal), kPreviewSwitch);
  // Were the request still followed, turning the checker off would change the corner pixel.
  Block().SetValue(Pid(ChessOn), 0, 0);
  Preview().PreviewRequest(FractalPreviewDlg::kRender, 0);
  EXPECT_EQ(PixelAt(2, 2), Pixel(0.03f, 0.58f, 0.15f));
}

TEST_F(ThreadPreview, RedrawsForTheGradientOfAnotherRollupAndForALoadedBlock) {
  Edit();
  WaitForPicture();
  Block().SetValue(Pid(Density), 0, 1.f);
  Block().SetValue(Pid(PreviewColor), 0, Color(0, 0, 0));
  // Both ends get the same blue over a black background, so the centre can hold no red or green
  // whatever the fractal yields there.
  Block().GetAColorGradient(ParticleGradient)->SetAColor(0, {0, 0, 1, 1});
  Block().GetAColorGradient(ParticleGradient)->SetAColor(1, {0, 0, 1, 1});
  int before = Preview().PicturesFinished();
  // The colours were set on the gradient itself, so the block is told of the change explicitly.
  Block().ParameterChanged(Pid(ParticleGradient));
  ASSERT_TRUE(test::WaitUntil([&] { return Preview().PicturesFinished() > before; }));
  const desktop::ColorRef centre = PixelAt(60, 55);
  EXPECT_EQ(desktop::RedOf(centre), 0);
  EXPECT_EQ(desktop::GreenOf(centre), 0);

  before = Preview().PicturesFinished();
  // No picture is requested here; the reset alone has to start one.
  Helper().ResetParams();
  ASSERT_TRUE(test::WaitUntil([&] { return Preview().PicturesFinished() > before; }));
}

// Every edit asks for a new picture while the last one is still being drawn, and the rollup closes
// in the middle of one.
TEST_F(ThreadPreview, KeepsUpWithGradientEditsAndWaitsForThePictureWhenTheRollupCloses) {
  Block().SetValue(Pid(Density), 0, 1.f);
  Block().SetValue(Pid(Detail), 0, 8.f);
  Edit();
  for (int i = 0; i < 40; ++i) {
    // The gradient is fetched anew on each pass, since passes 0, 10, 20 and 30 end by resetting
    // the parameters.
    Block().GetAColorGradient(ParticleGradient)->SetColor(0.5f, Color(i / 40.f, 0.5f, 1));
    Block().ParameterChanged(Pid(ParticleGradient));
    if (i % 10 == 0) Helper().ResetParams();
  }
  WaitForPicture();
  // Nothing waits for this picture, so EndEdit meets it unfinished or barely finished.
  Preview().PreviewRequest(FractalPreviewDlg::kRender, 0);
  EndEdit();
  EXPECT_EQ(ClusterRollups::Current()->Preview(), nullptr);
  EXPECT_EQ(Page(ClusterPage::Fractal), desktop::kNoWindow);
}

TEST_F(ThreadPreview, AnswersWithoutAHelperAndDrawsIntoATinyArea) {
  // Less the border of 4, these sizes leave nothing, one pixel and three pixels. With nothing to
  // draw a request is still answered with true, but no finished picture is expected.
  for (const int size : {3, 5, 7}) {
    SCOPED_TRACE(size);
    const WindowHandle dialog = desktop::CreateDialogParam(
        {9000, "Tiny", {desktop::rows::Canvas(kPreviewAreaId, size, size)}}, desktop::kNoWindow,
        {});
    // The dialog procedure is called by hand: kInitDialog ties the preview to the dialog, and
    // after kDestroy requests are refused.
    FractalPreviewDlg preview(nullptr);
    preview.DlgProc(0, nullptr, dialog, desktop::msg::kInitDialog, 0, 0);
    EXPECT_TRUE(preview.PreviewRequest(FractalPreviewDlg::kRender));
    preview.SetHelper(&Helper());
    EXPECT_TRUE(preview.PreviewRequest(FractalPreviewDlg::kRender));
    if (size > 4) {
      // Two requests were made, but the one without a helper finishes no picture, hence exactly 1.
      EXPECT_TRUE(test::WaitUntil([&] { return preview.PicturesFinished() == 1; }));
    }
    preview.DlgProc(0, nullptr, dialog, desktop::msg::kDestroy, 0, 0);
    EXPECT_FALSE(preview.PreviewRequest(FractalPreviewDlg::kRender));
    desktop::DestroyWindow(dialog);
  }
}

class PreviewPixels : public EditingTest {
 protected:
  PreviewPicture Read() { return PreviewPicture::Read(ClusterReader(Block(), 0)); }
};

TEST_F(PreviewPixels, AScaleOfZeroCountsAsATenThousandth) {
  Block().SetValue(Pid(Scale), 0, 0.f);
  // The noise scale is 0.1 / Scale: 0.1 / 0.0001 = 1000 here, and 0.1 / 4 = 0.025 below.
  EXPECT_FLOAT_EQ(Read().fractal.noiseScale, 1000);
  Block().SetValue(Pid(Scale), 0, 4.f);
  EXPECT_FLOAT_EQ(Read().fractal.noiseScale, 0.025f);
}

TEST_F(PreviewPixels, StayInsideTheColourCubeForAnySetting) {
  const std::pair<ClusterParam, float> settings[] = {
      {PeakBlend, 1e30f}, {PeakBlend, -1e30f}, {Intensity, 1e30f}, {Density, 1e30f},
      {ExpBlend, -1e30f}, {ExpBlend, 1e30f},   {Phase, 1e30f},     {Scale, 1e-30f}};
  const PreviewArea area{2, 2, 50, 40};
  for (const int kind : {0, 1, 2}) {
    for (const bool colorOn : {false, true}) {
      for (const auto& [id, value] : settings) {
        // Restores the defaults first, so that each extreme value is tried alone and not on top of
        // the last one.
        Block().SetDefaults(kClusterRows);
        Block().SetValue(Pid(FractalType), 0, kind);
        Block().SetValue(Pid(ColorOn), 0, colorOn ? 1 : 0);
        Block().SetValue(Pid(id), 0, value);
        const PreviewPicture picture = Read();
        for (int y = area.top; y < area.bottom; y += 3) {
          for (int x = area.left; x < area.right; x += 3) {
            const Color c = PreviewPixel(picture, area, x, y);
            for (const float channel : {c.r, c.g, c.b}) {
              // Written as a condition that must hold, so a NaN fails too: each comparison with it
              // is false.
              ASSERT_TRUE(channel >= 0 && channel <= 1)
                  << static_cast<int>(id) << " " << value << " kind " << kind;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace emberveil
