/*
 * Tests the course of a render job: the order of calls to objects, effects and filters, the steps
 * it reports, and how it ends on an abort or an error. The logging classes write each call into
 * one shared list, so a test can compare the whole sequence at once. Job hooks into the stage's
 * progress calls, keeps the titles of finished steps and can abort at a chosen one. A scripted
 * filter runs after the picture is drawn and can look at the scene or fail the frame.
 */
#include <gmock/gmock.h>

#include "desktop/window.h"
#include "tests/host/render/stage.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Log = std::vector<std::string>;

struct LoggingEffect : SegmentRecorder {
  LoggingEffect(Log& entries, INode& lightNode) : log(entries), light(lightNode) {}
  ~LoggingEffect() override { log.push_back("effect gone"); }

  int RenderBegin(TimeValue t, unsigned) override {
    // The text tells whether the light already had its render data, so a wrong order shows up in
    // the log.
    log.push_back((light.GetRenderData() ? "effect begin " : "no light at ") + std::to_string(t));
    return 1;
  }
  void Update(TimeValue t, Interval&) override { log.push_back("update " + std::to_string(t)); }
  int RenderEnd(TimeValue) override {
    log.push_back("effect end");
    return 1;
  }

  Log& log;
  INode& light;
};

// Adds an atmospheric for the length of a render, as a plug-in's helper does.
struct LoggingParticles : PointsObject {
  explicit LoggingParticles(Log& entries) : log(entries) {}

  int RenderBegin(TimeValue, unsigned) override {
    log.push_back("object begin");
    // The core takes the effect over, and deleting it in RenderEnd destroys it. That is why
    // "effect gone" is logged before "object end".
    GetCore().AddAtmosphere(new LoggingEffect(log, *GetCore().GetINodeByName("Light")));
    return 1;
  }
  void UpdateParticles(TimeValue t, INode&) override {
    log.push_back("particles " + std::to_string(t));
  }
  int RenderEnd(TimeValue) override {
    GetCore().DeleteAtmosphere(0);
    log.push_back("object end");
    return 1;
  }

  Log& log;
};

class Job : public Stage {
 protected:
  using Stage::Stage;

  void StepBegan(const std::string& title) override { step = title; }
  void StepFinished(const std::string& title, double) override { finished.push_back(title); }
  // Returning false aborts. Both strings start out empty, so a step has to begin before the first
  // progress call, or the render would stop at once.
  bool Progress(int, int) override { return step != abortAt; }

  // A filter's stage, which answers whether it was told to abort.
  static bool RunStage(desktop::WindowHandle window, const char* text) {
    int abort = 0;
    desktop::SendMessage(window, kFilterText, 0, reinterpret_cast<desktop::LParam>(text));
    desktop::SendMessage(window, kFilterProgress, 0, kSize);
    // The answer is written through the address of a local, so it has to arrive before SendMessage
    // returns.
    desktop::SendMessage(window, kFilterCheckAbort, 0, reinterpret_cast<desktop::LParam>(&abort));
    return abort != 0;
  }

  std::string step, abortAt;
  Log finished;
};

TEST_F(Job, BeginsObjectsOnceAndAtmosphericsEachFrameAndEndsThemAfterTheFilters) {
  Log log;
  auto* particles = new LoggingParticles(log);
  // The node is hidden, yet its object must still be begun, updated and ended.
  Add(particles, "Sparks", {})->hidden = true;
  AddLight({});
  filter->render = [&](auto) {
    log.push_back(core.GetINodeByName("Light")->GetRenderData() ? "filter" : "no light");
    return true;
  };
  Render({1, 2});
  // A frame is 160 ticks, so frames 1 and 2 are times 160 and 320. The filter runs before "effect
  // end" and must still find the light's render data.
  EXPECT_THAT(log, ElementsAre("object begin",                                               //
                               "effect begin 160", "particles 160", "update 160", "filter",  //
                               "effect end",                                                 //
                               "effect begin 320", "particles 320", "update 320", "filter",  //
                               "effect end", "effect gone", "object end"));
  EXPECT_EQ(core.GetINodeByName("Light")->GetRenderData(), nullptr);
  EXPECT_FALSE(particles->TestFlag(kFlagRendering));
}

TEST_F(Job, AFrameOfARangeIsTheSameAsThatFrameAlone) {
  Settings().antialias = true;
  AddFloor();
  AddLight({60, 20, 90}, true);
  SetKey(*AddShape<BoxObject>("Box", {0, 0, 20}, {40, 40, 40}), Node::kRotation, 4, {20, 40, 60});
  SetKey(*camera, Node::kPosition, 4, {10, 0, 120});
  Render({0, 2});
  Render({2, 2});
  // The first call gives pictures 0 to 2 and the second gives picture 3. Neighbouring frames have
  // to differ, or the equality below would prove nothing.
  EXPECT_FALSE(std::ranges::equal(pictures[1].Pixels(), pictures[2].Pixels()));
  EXPECT_TRUE(std::ranges::equal(pictures[2].Pixels(), pictures[3].Pixels()));
  EXPECT_EQ(pictures[2].Channels().z, pictures[3].Channels().z);
}

TEST_F(Job, TimesEachStepAndAnAbortLeavesNoPicture) {
  filter->render = [](auto window) {
    // When Glow is aborted, Blur is skipped and the filter still returns true, so the job has to
    // remember the abort by itself.
    return RunStage(window, "Glow") || !RunStage(window, "Blur");
  };
  EXPECT_EQ(Render(), RenderOutcome::Done);
  EXPECT_THAT(finished, ElementsAre("Scene", "Glow", "Blur"));

  // The aborted step is not among the finished ones: stopping in Glow leaves just Scene.
  for (const auto& [title, before] : {std::pair{"Scene", Log{}}, {"Glow", Log{"Scene"}}}) {
    finished.clear();
    abortAt = title;
    EXPECT_EQ(Render({0, 3}), RenderOutcome::Aborted);
    EXPECT_EQ(finished, before);
    // The one picture is from the completed render above.
    EXPECT_EQ(pictures.size(), 1);
  }
}

TEST_F(Job, RefusesASceneWithoutACamera) {
  core.DeleteNode(*camera);
  EXPECT_THAT([&] { Render(); }, ThrowsMessage<Error>(HasSubstr("no camera")));
}

// Stands between the host and its renderer, as the plug-ins' wrappers do.
struct Wrapper : ReferenceList<Renderer, Renderer> {
  Class_ID ClassID() const override { return {0x7e57, 4}; }
  bool Open(const RendParams& params) override { return Items()[0]->Open(params); }
  bool Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) override {
    // The title is set only after the inner renderer succeeds, and it opens a step of its own,
    // which is how the tests see that the wrapper was used.
    if (!Items()[0]->Render(t, bitmap, progress)) return false;
    progress->SetTitle("Wrapped");
    return true;
  }
  void Close() override { Items()[0]->Close(); }
};

TEST_F(Job, TheCommandUsesTheRendererThatAHookInstallsAndTheQueueTheOneWithin) {
  // Declared first and captured by reference, because the previous procedure is known only once
  // SetWindowProc has returned.
  desktop::WindowProc next;
  next = desktop::SetWindowProc(core.GetMAXHWnd(), [&](auto window, auto message, auto w, auto l) {
    if (message == desktop::msg::kCommand && w == kCommandRender) {
      auto* wrapper = new Wrapper;
      // The wrapper takes hold of the current renderer before it replaces it, so the inner one
      // stays referenced throughout.
      wrapper->Append(core.GetCurrentRenderer());
      core.AssignCurRenderer(wrapper);
    }
    // Passed on after the swap, so the command itself already finds the wrapper in place.
    return next(window, message, w, l);
  });
  Settings().useVideoPost = false;
  Render();
  desktop::SetWindowProc(core.GetMAXHWnd(), next);
  Settings().useVideoPost = true;
  Render();
  // The command gives "Scene" and "Wrapped". The queue adds a plain "Scene", as it goes to the
  // inner renderer.
  EXPECT_THAT(finished, ElementsAre("Scene", "Wrapped", "Scene"));
}

class ServerJob : public Job {
 protected:
  ServerJob() : Job({.netServer = true}) {}
};

TEST_F(ServerJob, AFailedFrameIsLoggedWithItsNumberAndClosesTheRender) {
  AddLight({});
  // True for frame 29, when there is no picture yet, and false for frame 30. Frame 31 is never
  // drawn, so one picture remains.
  filter->render = [&](auto) { return pictures.empty(); };
  testing::internal::CaptureStderr();
  EXPECT_THAT([&] { Render({29, 31}); }, ThrowsMessage<Error>(HasSubstr("Scripted")));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("frame 30"));
  EXPECT_EQ(pictures.size(), 1);
  // The render data must be released even though the render ended in an exception.
  EXPECT_EQ(core.GetINodeByName("Light")->GetRenderData(), nullptr);
}

TEST(Bitmap, RefusesARunThatLeavesThePicture) {
  Bitmap bitmap(4, 2);
  std::array<BMM_Color_64, 2> run{{{30, 60, 90, 1}, {3, 3, 3, 3}}};
  // The run is two pixels long in a picture of 4 x 2, so starting at x = 3 already passes the
  // right edge.
  for (const IPoint2 at : {IPoint2{-1, 0}, {3, 0}, {9, 0}, {0, -1}, {0, 2}}) {
    EXPECT_FALSE(bitmap.PutPixels(at.x, at.y, run));
    EXPECT_FALSE(bitmap.GetPixels(at.x, at.y, run));
  }
  std::array<std::uint16_t, 3> grays;
  ASSERT_TRUE(bitmap.PutPixels(2, 1, run));
  ASSERT_TRUE(bitmap.Get16Gray(1, 1, grays));
  // Reading starts one pixel before the run: an untouched 0, then (30 + 60 + 90) / 3 = 60, then 3.
  // Alpha does not count.
  EXPECT_THAT(grays, ElementsAre(0, 60, 3));
}

}  // namespace
}  // namespace test
