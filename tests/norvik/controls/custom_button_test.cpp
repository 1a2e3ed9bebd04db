// The library's own button, clicked on a screen that is not shown, and the bitmaps behind the
// gradient control's face.
#include "norvik/controls/custom_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "desktop/dialog.h"
#include "desktop/drawing.h"
#include "norvik/controls/dib.h"
#include "tests/support/ui.h"

namespace norvik {
namespace {

using desktop::SendMessage, desktop::WindowHandle;

constexpr int kButton = 10;

// Fixture with one custom button in a dialog, whose procedure notes the notification codes that
// the button sends. Tests drive the button by mouse or by message and then read its state back
// through messages.
class CustomButtonTest : public test::UiTest {
 protected:
  CustomButtonTest() {
    // Must come before the dialog, which makes a button of this kind.
    InitCustButton();
    dialog = desktop::CreateDialogParam(
        {3, "Buttons", {CustomButton("Close", kButton).Size(60, 20)}}, desktop::kNoWindow,
        [this](WindowHandle, unsigned message, desktop::WParam wParam, desktop::LParam) {
          // The low word of a command names the control, the high word holds the code.
          if (message == desktop::msg::kCommand && desktop::LowWord(wParam) == kButton) {
            codes.push_back(desktop::HighWord(wParam));
          }
          return desktop::LResult{0};
        });
    desktop::ShowWindow(dialog);
  }
  WindowHandle Button() const { return desktop::GetDlgItem(dialog, kButton); }
  bool Checked() const { return SendMessage(Button(), CUSTBTN_GETCHECK) != 0; }

  WindowHandle dialog;
  std::vector<int> codes;
};

// The check changes on release, and only inside the button, but the codes for down and up come
// either way. The right button sends codes of its own and never toggles here.
TEST_F(CustomButtonTest, ACheckButtonTogglesOnlyWhenReleasedOverIt) {
  ASSERT_TRUE(IsCustButton(Button()));
  SendMessage(Button(), CUSTBTN_SETTYPE, kCustButtonCheck);
  test::Click(dialog, kButton);
  EXPECT_TRUE(Checked());
  EXPECT_EQ(codes, (std::vector{CUSTBTN_LEFTDOWN, CUSTBTN_LEFTUP}));

  codes.clear();
  test::Press(Button(), {5, 5});
  test::Release(Button(), {200, 5});
  // Still checked from the first click, so a toggle would show as unchecked.
  EXPECT_TRUE(Checked());
  EXPECT_EQ(codes, (std::vector{CUSTBTN_LEFTDOWN, CUSTBTN_LEFTUP}));

  codes.clear();
  test::ClickAt(Button(), {5, 5}, test::Button::Right);
  EXPECT_TRUE(Checked());
  EXPECT_EQ(codes, (std::vector{CUSTBTN_RIGHTDOWN, CUSTBTN_RIGHTUP}));
}

TEST_F(CustomButtonTest, AnyOtherTypeIsAPushButton) {
  // A type that the button does not know is stored as push, and so the click below leaves no
  // check.
  SendMessage(Button(), CUSTBTN_SETTYPE, 5);
  EXPECT_EQ(SendMessage(Button(), CUSTBTN_GETTYPE), static_cast<desktop::LResult>(kCustButtonPush));
  test::Click(dialog, kButton);
  EXPECT_FALSE(Checked());
}

TEST_F(CustomButtonTest, CopiesOutAsMuchTextAsTheBufferHolds) {
  char buffer[8] = "xxxxxxx";
  // The size counts the closing zero: 4 leaves room for three letters.
  SendMessage(Button(), CUSTBTN_GETTEXT, 4, desktop::ToParam(buffer));
  EXPECT_STREQ(buffer, "Clo");
  std::strcpy(buffer, "keep");
  // With a size of 0 not even the closing zero is written.
  SendMessage(Button(), CUSTBTN_GETTEXT, 0, desktop::ToParam(buffer));
  EXPECT_STREQ(buffer, "keep");
  // Null for the text keeps the old one.
  SendMessage(Button(), CUSTBTN_SETTEXT, 0, 0);
  SendMessage(Button(), CUSTBTN_GETTEXT, sizeof buffer, desktop::ToParam(buffer));
  EXPECT_STREQ(buffer, "Close");
  SendMessage(Button(), CUSTBTN_SETTOOLTIP, 0, desktop::ToParam("Shuts it"));
  // The tip has 8 letters and the buffer 8 bytes, so the last letter gives way to the closing
  // zero.
  SendMessage(Button(), CUSTBTN_GETTOOLTIP, sizeof buffer, desktop::ToParam(buffer));
  EXPECT_STREQ(buffer, "Shuts i");
}

TEST_F(CustomButtonTest, IsFlatUntilTheMouseIsOverIt) {
  const desktop::Rect bounds = desktop::GetClientRect(Button());
  // Grabs the button anew at each call, so it shows the state of that moment.
  const auto corner = [&] { return test::Grab(Button()).ColorAt(0, 0); };
  EXPECT_EQ(corner(), desktop::colors::kMenu);
  test::MoveMouse(Button(), {bounds.Width() / 2, bounds.Height() / 2});
  // Under the mouse the button gets a raised edge, whose light side covers the top left corner.
  EXPECT_EQ(corner(), desktop::colors::kWhite);
  SendMessage(Button(), CUSTBTN_SETTYPE, kCustButtonCheck);
  SendMessage(Button(), CUSTBTN_SETCHECK, 1);
  SendMessage(Button(), CUSTBTN_SETHIGHLIGHT, 0, desktop::Rgb(0, 0, 255));
  // Sampled 3 pixels in from the left and the bottom, to miss the edge and see the face of the
  // checked button.
  EXPECT_EQ(test::Grab(Button()).ColorAt(3, bounds.Height() - 3), desktop::Rgb(0, 0, 255));
}

// A row takes 3 * 3 = 9 bytes, rounded up to 12, so two rows make 24. Row 0 of the picture is
// stored last, at byte 12, and pixel 1 takes bytes 3 to 5 of it as blue, green, red.
TEST(Dib, HoldsRowsOfWholeWordsFromTheBottom) {
  const OwnedDib dib(CreateDib(3, 2, 24));
  ASSERT_TRUE(dib);
  EXPECT_EQ(GetDibInfoHeaderSize(dib.get()), 40);
  EXPECT_EQ(GetDibBWidth(dib.get()), 12);
  EXPECT_EQ(dib->imageSize, 24u);
  EXPECT_EQ(dib->xPixelsPerMeter, 2834);
  SetDibColor(dib.get(), 1, 0, desktop::Rgb(255, 0, 0));
  const std::uint8_t* row1 = GetDibBitsAddr(dib.get()) + 12;
  EXPECT_EQ(row1[3], 0);
  EXPECT_EQ(row1[4], 0);
  EXPECT_EQ(row1[5], 255);
  EXPECT_EQ(GetDibColor(dib.get(), 1, 0), desktop::Rgb(255, 0, 0));
  // Outside, nothing is written and black is read.
  SetDibColor(dib.get(), 3, 0, desktop::colors::kWhite);
  SetDibColor(dib.get(), 0, -1, desktop::colors::kWhite);
  EXPECT_EQ(GetDibColor(dib.get(), 3, 0), desktop::colors::kBlack);
  const std::uint8_t* bytes = GetDibBitsAddr(dib.get());
  // The single byte is the red one set above: new bitmaps start black, padding included, and the
  // writes outside left no trace.
  EXPECT_EQ(std::count_if(bytes, bytes + 24, [](std::uint8_t b) { return b != 0; }), 1);
}

TEST(Dib, RefusesSizesThatCannotBe) {
  // An unsupported depth, an empty side, a negative side, a size past 32 bits, and two negative
  // sides whose product is positive, which a check of the product alone would let through.
  const std::tuple<int, int, int> refused[] = {
      {3, 2, 16}, {0, 2, 24}, {3, -1, 32}, {1 << 30, 1 << 30, 32}, {-5, -5, 24}};
  for (const auto& [width, height, bits] : refused) {
    EXPECT_EQ(CreateDib(width, height, bits), nullptr) << width << "x" << height << "x" << bits;
  }
  const OwnedDib deep(CreateDib(1, 1, 32));
  ASSERT_TRUE(deep);
  EXPECT_EQ(GetDibBWidth(deep.get()), 4);
  DeleteDib(nullptr);
}

}  // namespace
}  // namespace norvik
