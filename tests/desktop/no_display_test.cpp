// What the command-line host relies on, with no Application.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "desktop/common_dialogs.h"
#include "desktop/dialog.h"
#include "desktop/drawing.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "desktop/registry.h"
#include "desktop/system.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

TEST(Window, SubclassesChainAndCanBeTakenOff) {
  const OwnedWindow window(
      CreateMessageWindow([calls = 0](auto...) mutable -> LResult { return ++calls; }));
  EXPECT_EQ(SendMessage(window.Get(), msg::kUser), 1);
  WindowProc previous;
  // Declared before it is assigned, because the new procedure refers to it and calls it.
  previous =
      SetWindowProc(window.Get(), [&](auto... message) { return 100 + previous(message...); });
  EXPECT_EQ(SendMessage(window.Get(), msg::kUser), 102);
  SetWindowProc(window.Get(), previous);
  // The reply goes on at 3 after 1 and 102, so the first procedure came back with its state and
  // did not start again.
  EXPECT_EQ(SendMessage(window.Get(), msg::kUser), 3);
}

TEST(Window, AProcedureSurvivesReplacingItselfAndDestroyingItsWindow) {
  auto state = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = state;
  const WindowHandle window =
      CreateMessageWindow([state = std::move(state)](WindowHandle self, auto...) -> LResult {
        // From here on messages go to the new procedure, which calls DestroyWindow on a window
        // that may already be on its way out. This must not recurse without end.
        SetWindowProc(self, [](WindowHandle again, auto...) {
          DestroyWindow(again);
          return 0;
        });
        DestroyWindow(self);
        // Reads a capture after the procedure was replaced and its window destroyed, so the
        // running procedure has to be kept until it returns.
        return *state;
      });
  SetUserData(window, 5);
  EXPECT_EQ(SendMessage(window, msg::kUser), 7);
  // Kept for the call and no longer.
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(GetUserData(window), 0);
}

TEST(NoDisplay, DialogsDeclineAndBoxesGoToStandardError) {
  EXPECT_EQ(DialogBoxParam({1, "Any", {rows::OkCancel()}}, kNoWindow, {}), 0);
  EXPECT_EQ(CreateDialogParam({1, "Any", {}}, kNoWindow, {}), kNoWindow);
  EXPECT_EQ(GetSaveFileName({}), std::nullopt);
  EXPECT_FALSE(ColorPicker(kNoWindow, {}).IsOpen());

  testing::internal::CaptureStderr();
  // There is nobody to ask, so a question is answered with No and its text is written as title and
  // message.
  EXPECT_EQ(MessageBox(kNoWindow, "Delete?", "Request", BoxIcon::Warning, BoxButtons::YesNo),
            BoxAnswer::No);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Request: Delete?\n");
}

TEST(Registry, KeepsTypedValuesAndIgnoresCase) {
  const test::TempDir folder;
  // The registry's file is kept under this folder, so the test neither reads nor changes the
  // user's own settings.
  const test::ScopedVariable config("XDG_CONFIG_HOME", folder.Path());
  const RegistryKey key("SOFTWARE\\Maker\\A Product");
  EXPECT_FALSE(key.Exists());

  // Holds characters that could be taken for syntax in a text file, and one outside ASCII.
  const std::string path = "@odd, \"name\"\\with/é";
  ASSERT_TRUE(key.WriteString("Setting Path", "old"));
  // Differs from the first write in case alone, so it has to replace that value and not add a
  // second one.
  ASSERT_TRUE(key.WriteString("SETTING PATH", path));
  // The bytes include a zero and a line feed, which have to survive the text file.
  ASSERT_TRUE(key.WriteBinary("Place", Bytes{0, 255, 10}));
  EXPECT_TRUE(fs::exists(folder / "backlot/registry.ini"));

  const RegistryKey same("software\\maker\\a product");
  EXPECT_TRUE(same.Exists());
  // The start of an existing key's last part is not a key.
  EXPECT_FALSE(RegistryKey("SOFTWARE\\Maker\\A").Exists());
  EXPECT_EQ(same.ReadString("setting path"), path);
  EXPECT_EQ(same.ReadBinary("place"), (Bytes{0, 255, 10}));
  // The value exists, but as binary, so reading it as a string finds nothing.
  EXPECT_EQ(same.ReadString("Place"), std::nullopt);
}

TEST(Registry, ReportsAFileThatCannotBeWritten) {
  const test::TempDir folder;
  // Takes the name of the folder that registry.ini belongs in, so that folder cannot be made.
  test::WriteText(folder / "backlot", "a file where the folder should be");
  const test::ScopedVariable config("XDG_CONFIG_HOME", folder.Path());
  EXPECT_FALSE(RegistryKey("Key").WriteString("Name", "text"));
}

TEST(Files, ReplacingFollowsALinkAndKeepsThePermissions) {
  const test::TempDir folder;
  test::WriteText(folder / "real", "old");
  fs::permissions(folder / "real", fs::perms::owner_read | fs::perms::owner_write);
  // The target is relative, so it has to be resolved against the link's folder and not the working
  // directory.
  fs::create_symlink("real", folder / "link");

  ASSERT_TRUE(ReplaceFile(folder.Path() + "\\link", Bytes{1, 2}));
  EXPECT_THAT(ReadFile(folder / "real").bytes, ElementsAre(1, 2));
  EXPECT_EQ(fs::status(folder / "real").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const test::TempDir folder;
  test::WriteBytes(folder / "file", {9});

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  // Lowers just the soft limit, to 100 bytes against the 1000 written. The hard limit is kept, so
  // the old value can be set again.
  setrlimit(RLIMIT_FSIZE, &tight);
  const FileStatus status = ReplaceFile(folder / "file", Bytes(1000));
  // Put back before the checks, whose output may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(status.error, "File too large");
  EXPECT_THAT(test::ReadBytes(folder / "file"), ElementsAre(9));
  // One entry means that no partly written file was left beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, RefusesWhatIsNotARegularFile) {
  const test::TempDir folder;
  // Opening a pipe usually waits for its other end, so a missing check would hang the test rather
  // than fail it.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const std::string& path : {folder / "pipe", folder.Path()}) {
    EXPECT_EQ(ReadFile(path).error, "Not a regular file");
    EXPECT_EQ(ReplaceFile(path, Bytes{1}).error, "Not a regular file");
  }
  EXPECT_EQ(ReadFile(folder / "missing").error, "No such file or directory");
  EXPECT_EQ(ReplaceFile(folder / "missing/file", Bytes{1}).error, "No such file or directory");
}

TEST(Help, HandsTheOpenerOneArgumentAndNoShellSeesIt) {
  const test::TempDir folder;
  test::WriteText(
      folder / "xdg-open",
      "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\" && /bin/mv \"$0.part\" \"$0.args\"\n");
  fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  const test::ScopedVariable path("PATH", folder.Path());
  // A shell would split this name, run a part of it and drop the quotes.
  const std::string name = "a $(b); 'c'.CHM";
  test::WriteText(folder / name, "help");

  EXPECT_FALSE(OpenHelpFile(folder / "missing.CHM"));
  ASSERT_TRUE(OpenHelpFile(folder.Path() + '\\' + name));
  // The opener runs on its own, so its output may come after the call has returned.
  while (!fs::exists(folder / "xdg-open.args")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const Bytes arguments = test::ReadBytes(folder / "xdg-open.args");
  // A single bar at the end shows that there was exactly one argument.
  EXPECT_EQ(std::string(arguments.begin(), arguments.end()), folder / name + '|');
}

// A letter for each pixel: '.' white, '#' black, 'r' red, '?' anything else.
std::vector<std::string> Letters(const DeviceContext& dc) {
  std::vector<std::string> rows(dc.Bounds().Height());
  for (int y = 0; y < dc.Bounds().Height(); ++y) {
    for (int x = 0; x < dc.Bounds().Width(); ++x) {
      const ColorRef color = dc.GetPixel(x, y);
      // Red is the low byte of a ColorRef, so 0xFF is pure red.
      rows[y] += color == colors::kWhite ? '.' : color == 0 ? '#' : color == 0xFF ? 'r' : '?';
    }
  }
  return rows;
}

TEST(Drawing, RectanglesAndLinesLeaveOutTheirFarEndAndAreClipped) {
  DeviceContext dc(Size{7, 5}, colors::kWhite);
  dc.SetBrush(Rgb(255, 0, 0));
  // Covers x from -2 to 2 and y from 1 to 3. The left edge lies outside, so the visible middle row
  // reads "rr#". The line below stops at y = 2, and the third of the pixels set from x = 5 falls
  // off the right edge.
  dc.Rectangle({-2, 1, 3, 4});
  dc.MoveTo(5, -9);
  dc.LineTo(5, 3);
  dc.SetPixelV(7, 0, 0);
  dc.SetPixels(5, 4, std::vector<ColorRef>{0xFF, 0, 0});
  EXPECT_THAT(Letters(dc), ElementsAre(".....#.", "###..#.", "rr#..#.", "###....", ".....r#"));
}

TEST(Drawing, ADibStartsAtTheBottomAndWithBlue) {
  // Two rows of two pixels, each with two bytes of padding to fill the 8. The first row is red and
  // black and lands at the bottom, and the second is black and white.
  const Bytes bytes{0, 0, 255, 0, 0, 0, 9, 9, 0, 0, 0, 255, 255, 255, 9, 9};
  DeviceContext dc(Size{3, 2}, colors::kWhite);
  dc.DrawDib({bytes, {2, 2}, 8, 3}, 1, 0);
  EXPECT_THAT(Letters(dc), ElementsAre(".#.", ".r#"));
}

TEST(Drawing, APictureIsAntiAliasedAndBlendsWithWhatIsBehind) {
  DeviceContext dc(Size{4, 1}, colors::kWhite);
  // The width of 1.5 fills one pixel and half of the next. The ink is out of range and has to come
  // out as pure red. Half of it over white leaves green near 128.
  dc.DrawPicture(Picture(3, 1).FillRect({0, 0}, {1.5f, 1}, Ink(2, -1, NAN)), 1, 0);
  EXPECT_THAT(Letters(dc), ElementsAre(".r?."));
  EXPECT_NEAR(GreenOf(dc.GetPixel(2, 0)), 128, 2);
}

}  // namespace
}  // namespace desktop
