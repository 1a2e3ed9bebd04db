/*
 * Runs the built program as a separate process and judges it from outside, by its exit status, its
 * two output streams and the files that it leaves. The fixture gives each test a fresh folder with
 * one scene description in it, runs the render command on a scene with a fixed picture path, and
 * lists the folder afterwards. Expected pictures are rendered inside the test process from the
 * same description, so the two paths must agree pixel by pixel. Status 0 stands for success, 1 for
 * a run that failed and 2 for a command line that makes no sense.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/program.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

// A moving light with a flare, whose glow lies over the background with an alpha below 1.
constexpr const char* kScene = R"({"size": [48, 32], "background": [0.1, 0.2, 0.3], "nodes": [
  {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
  {"name": "Sun", "class": "Omni", "position": {"keys": [[-5, [-60, 0, 30]], [15, [60, 0, 30]]]}},
  {"name": "Flare", "class": "Lensflare", "parent": "Sun"},
  {"name": "Ball", "class": "Sphere", "radius": 20, "position": [0, 20, -20]}],
  "filters": [{"class": "NVKLensIMF", "config": {"luminous": 0.5}}]})";

class CommandLine : public testing::Test {
 protected:
  CommandLine() { WriteText(scene_, kScene); }

  // The fixed arguments go in front of the options, so {"--frame", "10"} becomes: render, the
  // scene, -o, out.png, --frame, 10. The options are taken by value because the list is changed
  // here.
  ProgramResult Render(const std::string& scene, std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"render", scene, "-o", picture_});
    return RunBacklot(options);
  }

  // A set gives the names in sorted order whatever order the directory is read in, so tests can
  // list them with ElementsAre. A minus sign sorts before the digits, which puts out-0001.png
  // ahead of out0000.png.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
      names.insert(file.path().filename());
    }
    return names;
  }

  // Must stay above the two paths, which are built from it: members are initialised in the order
  // of their declaration.
  TempDir folder_;
  const std::string scene_ = folder_ / "scene.json", picture_ = folder_ / "out.png";
};

TEST_F(CommandLine, WritesTheFrameAsStoredAndTimesEachStep) {
  host::Bitmap expected = RenderDescription(kScene, 10);
  // The leading zero must not make the number octal: "010" has to give frame 10, the one rendered
  // above, and not frame 8.
  const ProgramResult result = Render(scene_, {"--frame", "010", "--alpha", "--threads", "2"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_THAT(result.errors, MatchesRegex("Scene: [0-9]+\\.[0-9] ms\n.*Lens Flare: [0-9.]+ ms\n"));
  EXPECT_EQ(DifferingShare(ReadPng(picture_), expected), 0);

  // Without --alpha the picture must be opaque, so the expected alpha is raised to the 16-bit
  // maximum. The colours are left alone, which shows that they are written as stored even where
  // the glow has an alpha below 1.
  ASSERT_EQ(Render(scene_, {"--frame", "10"}).status, 0);
  for (host::BMM_Color_64& pixel : expected.Pixels()) pixel.a = 65535;
  EXPECT_EQ(DifferingShare(ReadPng(picture_), expected), 0);
}

TEST_F(CommandLine, NumbersTheFramesOfASequence) {
  // The first dash is a sign and the second one separates the ends, so this is the range from -1
  // to 1. The number goes in before the extension, padded to four digits after any sign.
  ASSERT_EQ(Render(scene_, {"--frames", "-1-1", "--alpha"}).status, 0);
  EXPECT_THAT(Files(), ElementsAre("out-0001.png", "out0000.png", "out0001.png", "scene.json"));
  EXPECT_EQ(DifferingShare(ReadPng(folder_ / "out0001.png"), RenderDescription(kScene, 1)), 0);
}

TEST_F(CommandLine, ASavedSceneAndAServerGiveTheSamePicture) {
  const std::string saved = folder_ / "saved.scene", savedByServer = folder_ / "server.scene";
  // This run has to come first: it writes the scene file that two of the later runs open, and the
  // picture that all three are compared with.
  ASSERT_EQ(Render(scene_, {"--save", saved}).status, 0);
  const auto expected = ReadBytes(picture_);
  const std::pair<std::string, std::vector<std::string>> runs[] = {
      {saved, {}}, {saved, {"--server"}}, {scene_, {"--server", "--save", savedByServer}}};
  for (const auto& [scene, options] : runs) {
    // Without this a run that wrote nothing would pass on the picture of the run before it.
    std::filesystem::remove(picture_);
    EXPECT_EQ(Render(scene, options).status, 0);
    EXPECT_EQ(ReadBytes(picture_), expected);
  }
  EXPECT_EQ(ReadBytes(savedByServer), ReadBytes(saved));
}

TEST_F(CommandLine, AFailureIsOneLineThatNamesTheFileAndTouchesNothing) {
  const std::string saved = folder_ / "saved.scene", cut = folder_ / "cut.scene";
  ASSERT_EQ(Render(scene_, {"--save", cut}).status, 0);
  std::filesystem::resize_file(cut, 100);
  WriteText(folder_ / "empty.json", "{}");
  WriteText(folder_ / "bad.json", R"({"sizes": 1})");
  WriteBytes(folder_ / "photo.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  // An earlier picture stands at the output path, so a failing run that truncates or replaces it
  // is caught.
  WriteText(picture_, "old");
  // Taken once all inputs exist but before any failing run. saved.scene is not among the names, so
  // a run that leaves it behind, or a temporary file, changes the list.
  const auto files = Files();

  const struct {
    std::string scene, picture, saved, line;
  } cases[] = {
      {folder_ / "none.json", picture_, saved, "none.json: No such file or directory"},
      {folder_ / "bad.json", picture_, saved, R"(bad.json: unknown key "sizes")"},
      {folder_ / "empty.json", picture_, saved, "empty.json: the scene has no camera"},
      {folder_ / "photo.png", picture_, saved,
       "photo.png: neither a scene description nor a scene file"},
      {cut, picture_, saved, "cut.scene: the scene file is damaged or cut short"},
      {scene_, folder_ / "no/out.png", saved, "no/out.png: No such file or directory"},
      {scene_, folder_.Path(), saved, ": Is a directory"},
      {scene_, picture_, folder_ / "no/saved", "no/saved: No such file or directory"},
  };
  // The last case fails only at the place for the saved scene, and even then the old picture has
  // to survive.
  for (const auto& c : cases) {
    const ProgramResult result =
        RunBacklot({"render", c.scene, "-o", c.picture, "--save", c.saved});
    EXPECT_EQ(result.status, 1) << c.line;
    EXPECT_THAT(result.errors, EndsWith(c.line + "\n"));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    EXPECT_EQ(Files(), files);
    EXPECT_THAT(ReadBytes(picture_), ElementsAre('o', 'l', 'd'));
  }
}

// Under a limit on the address space, which the program counts as the memory that it can have.
TEST_F(CommandLine, ARenderThatCannotGetItsMemoryFailsBeforeItStarts) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers need all of the address space";
#endif
  // Each entry begins with a comma because the list is appended to the camera's entry.
  std::ostringstream spheres;
  for (int i = 0; i < 3000; ++i) {
    spheres << R"(, {"name": "S)" << i << R"(", "class": "Sphere", "radius": 1})";
  }
  const std::string camera =
      R"({"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]})";
  WriteText(folder_ / "huge.json", R"({"size": [16384, 16384], "nodes": [)" + camera + "]}");
  WriteText(folder_ / "many.json",
            R"({"size": [32, 24], "nodes": [)" + camera + spheres.str() + "]}");
  const struct {
    std::string scene, line;
  } cases[] = {
      {"huge.json",
       ".*/huge.json: frame 0: a picture of 16384 x 16384 would take 11.2 GB of memory, "
       "more than the [0-9.]+ [GM]B available\n"},
      {"many.json",
       ".*/many.json: frame 0: the meshes of the scene would take more than the [0-9.]+ "
       "[GM]B of memory available\n"},
  };
  for (const auto& c : cases) {
    const std::string errors = folder_ / "errors";
    // The limit is in units of 1024 bytes, so about 1 GB, and it applies to the shell and what it
    // turns into, not to the test itself. With exec the program takes the shell's place and its
    // status arrives unchanged. Errors go to a file since std::system hands back only the status.
    const std::string command = "ulimit -v 1000000 && exec '" + BuildPath("backlot") +
                                "' render '" + (folder_ / c.scene) + "' -o '" + picture_ + "' 2>'" +
                                errors + "'";
    const int status = std::system(command.c_str());
    // A program killed by a signal, as in a crash for want of memory, has no exit status and fails
    // here.
    ASSERT_TRUE(WIFEXITED(status)) << c.scene;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.scene;
    const std::vector<std::uint8_t> bytes = ReadBytes(errors);
    EXPECT_THAT(std::string(bytes.begin(), bytes.end()), MatchesRegex(c.line));
    EXPECT_FALSE(std::filesystem::exists(picture_));
  }
}

TEST_F(CommandLine, WrongUsageIsStatusTwo) {
  EXPECT_EQ(RunBacklot({}).status, 2);
  EXPECT_EQ(RunBacklot({"render", scene_}).status, 2);
  // In turn: an unknown option, a fraction, a number too large for 32 bits, a range without an
  // end, a range that runs backwards, two ways of choosing frames at once, and no threads.
  const std::vector<std::string> cases[] = {
      {"--fast"},        {"--frame", "1.5"},  {"--frame", "99999999999"},
      {"--frames", "3"}, {"--frames", "3-2"}, {"--frames", "1-2", "--frame", "1"},
      {"--threads", "0"}};
  for (const auto& options : cases) EXPECT_EQ(Render(scene_, options).status, 2) << options.back();
  EXPECT_THAT(Files(), ElementsAre("scene.json"));
}

TEST_F(CommandLine, CtrlCEndsASequenceAndLeavesOnlyWholePictures) {
  // The range is far too long to finish before the signal. The first text on the error stream
  // shows that the program is at work, so the loop below waits for it.
  Program program({"render", scene_, "-o", picture_, "--frames", "0-1000000", "--save",
                   folder_ / "saved.scene"});
  while (program.Errors().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  program.Signal(SIGINT);
  const ProgramResult result = program.Wait();
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, EndsWith("scene.json: the render was interrupted\n"));
  for (const std::string& name : Files()) {
    if (name == "scene.json") continue;
    // Any other name fails, so neither a temporary file nor saved.scene may remain after the
    // interruption.
    ASSERT_THAT(name, MatchesRegex("out[0-9]+\\.png"));
    EXPECT_EQ(ReadPng(folder_ / name).Height(), 32);
  }
}

TEST_F(CommandLine, OnlyTheEditorNeedsADisplay) {
  std::vector<std::pair<const char*, std::string>> removed;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    // The value is copied into a string because unsetenv may invalidate the pointer from getenv.
    if (const char* value = std::getenv(name)) removed.emplace_back(name, value);
    unsetenv(name);
  }
  EXPECT_EQ(Render(scene_).status, 0);
  const ProgramResult edit = RunBacklot({"edit", scene_});
  // The child processes inherit this environment, so it is restored only after both have run. The
  // check in between is an EXPECT, which lets the test reach this line even if it fails.
  for (const auto& [name, value] : removed) setenv(name, value.c_str(), 1);

  EXPECT_EQ(edit.status, 1);
  EXPECT_THAT(edit.errors, MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(CommandLine, ListsThePluginsClasses) {
  const ProgramResult result = RunBacklot({"plugins"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("\nglintfx 0xe00 0x0ef853bb,0x5df96f9e NVKLensIMF\n"));
  EXPECT_THAT(result.output,
              ContainsRegex("^norvik 0x200 0x49f77915,0x1e3e43e8 Parameter-Block\n"));
  std::map<std::string, int> classes;
  std::istringstream lines(result.output);
  // The first word of a line is the module's name and getline discards the rest, so each line
  // counts as one class.
  for (std::string module, rest; lines >> module && std::getline(lines, rest);) ++classes[module];
  EXPECT_EQ(classes,
            (std::map<std::string, int>{{"emberveil", 5}, {"glintfx", 16}, {"norvik", 4}}));
}

}  // namespace
}  // namespace test
