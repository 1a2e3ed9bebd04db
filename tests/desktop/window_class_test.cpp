// Windows that draw themselves and hear the mouse.
#include <gmock/gmock.h>

#include <atomic>
#include <climits>
#include <thread>

#include <QScreen>
#include <QWidget>

#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "desktop/qt/widgets.h"
#include "tests/support/ui.h"

namespace desktop {
namespace {

using testing::ElementsAre;

struct Heard {
  unsigned message;
  WParam wParam;
  LParam lParam;
};
// Shared by every window whose class uses Listen. It outlives a test, so the fixture clears it.
std::vector<Heard> heard;

// Records first and then leaves the message to the default handling, which the tests of closing
// and capture rely on.
LResult Listen(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
  heard.push_back({message, wParam, lParam});
  return DefWindowProc(window, message, wParam, lParam);
}

int Count(unsigned message) { return std::ranges::count(heard, message, &Heard::message); }

std::vector<unsigned> TakeClicks() {
  std::vector<unsigned> clicks;
  // Takes the record out, so the next call sees just what came later.
  for (const Heard& each : std::exchange(heard, {})) {
    // Relies on the button messages being numbered from just after kMouseMove up to kMiddleUp.
    if (each.message > msg::kMouseMove && each.message <= msg::kMiddleUp)
      clicks.push_back(each.message);
  }
  return clicks;
}

class OwnWindows : public test::UiTest {
 protected:
  OwnWindows() {
    heard.clear();
    RegisterClass({.name = "Plain", .proc = Listen});
    RegisterClass({.name = "Twice", .proc = Listen, .doubleClicks = true});
  }
};

TEST_F(OwnWindows, GetDoubleClicksOnlyWhenTheirClassAsks) {
  const WindowHandle dialog = CreateDialogParam(
      {1, "", {rows::Custom("Plain", 10), rows::Custom("Twice", 11).Style(5)}}, kNoWindow, {});
  EXPECT_EQ(GetWindowStyle(GetDlgItem(dialog, 11)), 5u);

  test::DoubleClickAt(GetDlgItem(dialog, 10), {3, 4});
  EXPECT_THAT(TakeClicks(),
              ElementsAre(msg::kLeftDown, msg::kLeftUp, msg::kLeftDown, msg::kLeftUp));
  test::DoubleClickAt(GetDlgItem(dialog, 11), {3, 4}, test::Button::Right);
  // The second press comes as a double click in place of a press, and not in addition to one.
  EXPECT_THAT(TakeClicks(),
              ElementsAre(msg::kRightDown, msg::kRightUp, msg::kRightDoubleClick, msg::kRightUp));
}

TEST_F(OwnWindows, TheCaptureFollowsTheMouseOverOtherControlsUntilItsWindowIsDisabled) {
  const WindowHandle dialog =
      CreateDialogParam({1, "", {rows::Check("On", 10), rows::Custom("Plain", 11)}}, kNoWindow, {});
  const WindowHandle window = GetDlgItem(dialog, 11);
  test::MoveMouse(window, {1, 1});
  SetCapture(window);
  // Ten pixels above the window, which is over the check box, as the look-up below confirms. The
  // position stays relative to the capturing window and so is negative.
  test::MoveMouse(window, {5, -10}, keys::kAlt);
  ASSERT_EQ(heard.back().message, msg::kMouseMove);
  EXPECT_EQ(PointOf(heard.back().lParam), (Point{5, -10}));
  EXPECT_EQ(heard.back().wParam, keys::kAlt);
  EXPECT_EQ(WindowFromPoint(ClientToScreen(window, {5, -10})), GetDlgItem(dialog, 10));

  // The click goes to the capturing window, so the box stays clear.
  test::Click(dialog, 10);
  EXPECT_FALSE(IsDlgButtonChecked(dialog, 10));
  // There is no ReleaseCapture here: disabling the window has to end the capture by itself.
  EnableWindow(window, false);
  test::Click(dialog, 10);
  EXPECT_TRUE(IsDlgButtonChecked(dialog, 10));
}

TEST_F(OwnWindows, ATopLevelOneIsSizedPaintedOnceAndClosed) {
  const WindowHandle window =
      CreateWindow("Plain", {.title = "Preview", .position = Point{40, 50}});
  ShowWindow(window);
  test::Resize(window, 120, 90);
  // The size is that of the client area: 40 + 120 gives 160 and 50 + 90 gives 140.
  EXPECT_EQ(GetWindowRect(window), (Rect{40, 50, 160, 140}));
  EXPECT_THAT(heard, testing::Contains(testing::FieldsAre(msg::kSize, 0, MakeLParam(120, 90))));

  heard.clear();
  // Two requests before a paint make one paint. The pixel set afterwards has to last without
  // another, so the count stays at 1.
  InvalidateRect(window);
  InvalidateRect(window);
  test::Grab(window);
  DeviceContext(window).SetPixelV(1, 1, 0);
  EXPECT_EQ(test::Grab(window).ColorAt(1, 1), 0u);
  EXPECT_EQ(Count(msg::kPaint), 1);

  SetTimer(window, 4, 1);
  // A second tick shows that the timer repeats.
  EXPECT_TRUE(test::WaitUntil([] { return Count(msg::kTimer) >= 2; }));
  test::Close(window);
  EXPECT_EQ(Count(msg::kDestroy), 1);
}

TEST_F(OwnWindows, ATopLevelOneOpensBesideItsOwnerWhollyOnTheScreenAndEscapeClosesIt) {
  // Tests a small patch at the top left and one at the bottom right corner, since IsOnScreen alone
  // may accept a window that is partly outside.
  const auto onScreen = [](const Rect& r) {
    return IsOnScreen({r.left, r.top, r.left + 2, r.top + 1}) &&
           IsOnScreen({r.right - 2, r.bottom - 1, r.right, r.bottom});
  };
  const WindowHandle owner = CreateWindow("Plain", {.position = Point{0, 0}});
  ShowWindow(owner);
  // Room on the right; then none beside an owner larger than the screen.
  for (const int size : {300, 3000}) {
    test::Resize(owner, size, size / 2);
    const WindowHandle window = CreateWindow("Plain", {.owner = owner, .size = {200, 180}});
    ShowWindow(window);
    const Rect place = GetWindowRect(window), beside = GetWindowRect(owner);
    EXPECT_TRUE(onScreen(place)) << size;
    if (size == 300) {
      EXPECT_GE(place.left, beside.right);
      EXPECT_EQ(place.top, beside.top);
    } else {
      // Clear of the owner's top, where its toolbars are, and in the screen's corner with the frame
      // that it has: no room is kept for a larger one.
      EXPECT_GT(place.top, 100);
      const QWidget& widget = *qt::WidgetOf(window);
      EXPECT_EQ(widget.frameGeometry().bottomRight(),
                widget.screen()->availableGeometry().bottomRight());
    }
    heard.clear();
    // Listen passes the key on, so it is the default handling that turns Escape into a close and
    // then destroys the window.
    test::PressKey(window, test::Key::Escape);
    EXPECT_EQ(Count(msg::kClose), 1);
    EXPECT_FALSE(IsWindow(window));
  }
  DestroyWindow(owner);
}

TEST_F(OwnWindows, OnlyAReachableRectangleIsOnTheScreen) {
  EXPECT_TRUE(IsOnScreen({10, 10, 200, 200}));
  // One lies far to the right, one has its top above the screen, one has its right edge left of
  // its left edge, and one is wider than an int can hold.
  for (const Rect rect : {Rect{9000, 10, 9200, 200}, Rect{10, -100, 200, 200}, Rect{10, 10, 5, 200},
                          Rect{INT_MIN, 0, INT_MAX, 10}}) {
    EXPECT_FALSE(IsOnScreen(rect)) << rect.left;
  }
}

using DrawingThread = OwnWindows;

TEST_F(DrawingThread, ReachesTheScreenWhileItsWindowIsResizedAndDestroyed) {
  constexpr ColorRef kGreen = Rgb(0, 200, 0);
  const WindowHandle window = CreateWindow("Plain", {});
  ShowWindow(window);
  std::atomic<int> pictures = 0;
  // Declared after the window handle and the counter, so it is stopped and joined before they go,
  // even when a check fails.
  const std::jthread worker([&](const std::stop_token& stop) {
    // One context is kept across all sizes, while another is made in every pass, so both an old
    // and a fresh one meet the resizing.
    for (DeviceContext held(window); !stop.stop_requested(); ++pictures) {
      const Rect all = GetClientRect(window);
      held.Rectangle({0, 0, 10, 10});
      DeviceContext(window).SetPixelV(all.right - 1, all.bottom - 1, kGreen);
      std::this_thread::yield();
    }
  });
  for (const int size : {50, 300, 20}) {
    test::Resize(window, size, size);
    // The corner of the new size turns green only after the worker has seen that size and its
    // drawing has reached the window.
    EXPECT_TRUE(
        test::WaitUntil([&] { return test::Grab(window).ColorAt(size - 1, size - 1) == kGreen; }));
  }
  DestroyWindow(window);
  EXPECT_TRUE(test::WaitUntil(
      [&, atDestruction = pictures.load()] { return pictures > atDestruction + 2; }));
}

}  // namespace
}  // namespace desktop
