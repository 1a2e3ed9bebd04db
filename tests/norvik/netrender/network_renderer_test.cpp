/*
 * Renders a small scene with a filter registered and checks when the network renderer takes the
 * place of the user's renderer and when it gives it back. In a normal session the exchange lasts
 * for one render command; on a server it is made when a scene file has been opened, and it stays.
 * The wrapper renders through the renderer it holds and then runs the filters over the picture.
 * The filter manager and the painter's log and answer are global, so the fixture puts them in
 * order for each test.
 */
#include "norvik/netrender/network_renderer.h"

#include <gmock/gmock.h>

#include "norvik/module.h"
#include "tests/host/render/stage.h"

namespace norvik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Paints the whole picture white, unless it is told to fail; notes what the wrapper asks of it.
struct Painter : NewImageFilter {
  static constexpr ClassInfo kClass{"Painter", kFilterSuperClass, {0x7E57, 40}};
  static inline ClassDescOf<Painter> desc{kClass};
  // Static because the manager makes the filter itself through the descriptor, so a test holds no
  // instance it could ask.
  static inline std::string log;
  static inline FilterResult answer = FilterResult::Done;

  Class_ID ClassID() const override { return kClass.id; }
  std::string Description() const override { return "Painter"; }
  std::string AuthorName() const override { return {}; }
  std::string CopyrightMessage() const override { return {}; }
  unsigned Version() const override { return 1; }
  unsigned Capability() const override { return 0; }
  // Asking for this channel makes the render fill the node ID plane, which a test looks for
  // afterwards.
  unsigned ChannelsRequired() override { return kChannelNodeID; }
  bool Render(desktop::WindowHandle) override { return false; }
  FilterResult RenderFilter(RendProgressCallback*) override {
    for (BMM_Color_64& pixel : source_->Pixels()) pixel = {65535, 65535, 65535, 65535};
    return answer;
  }
  void AddRollup(IRendParams&) override { log += "add "; }
  void DeleteRollup(IRendParams&) override { log += "delete "; }
  void AcceptValues() override { log += "accept "; }
  void ResetValues() override { log += "reset "; }
};

// Stands around a renderer as another module's wrapper does.
struct Other : RendererWrapper {
  explicit Other(Renderer* renderer) { Wrap(renderer); }
  Class_ID ClassID() const override { return {0x7E57, 41}; }
  std::string OwnName() const override { return "Other"; }
  RendererWrapper* MakeAround(Renderer* renderer) const override { return new Other(renderer); }
  void MakeFilters() override {}
  void DeleteFilters() override {}
  unsigned ChannelsRequired() const override { return 0; }
  void SetSource(Bitmap*) override {}
  // Runs nothing of its own, so a white picture must come from a filter that is run further down
  // the chain.
  bool RunFilters(TimeValue, RendProgressCallback*) override { return true; }
  void ResetFilters() override {}
  void AddPages(IRendParams&) override {}
  void AcceptPages() override {}
  void DeletePages(IRendParams&) override {}
};

// Gives out no windows, so the parameter dialog can be made without a desktop; the tests follow
// the pages through the painter's log instead.
struct NoPages : RollupHost {
  desktop::WindowHandle AddRollupPage(const desktop::DialogTemplate&, desktop::WindowProc,
                                      const std::string&, desktop::LParam, unsigned) override {
    return desktop::kNoWindow;
  }
  void DeleteRollupPage(desktop::WindowHandle) override {}
  void RollupMouseMessage(desktop::WindowHandle, unsigned, desktop::WParam,
                          desktop::LParam) override {}
};

class Wrapping : public test::Stage {
 protected:
  explicit Wrapping(CoreOptions options = {}) : Stage(options) {
    core.AddModule("norvik", Exports());
    core.AddModule("filters", {[](ModuleHandle, ModuleReason) { return true; }, [] { return ""; },
                               [] { return 1; }, [](int) -> ClassDesc* { return &Painter::desc; },
                               [] { return kHostVersion; }});
    Settings().useVideoPost = false;
    // The floor's colour has no green, so the full green that Painted() looks for is the filter's
    // work.
    AddFloor()->SetMtl(NewMaterial({0.5f, 0, 0}));
    Painter::log.clear();
    Painter::answer = FilterResult::Done;
  }
  // The manager outlives the test, and a filter left registered would get the next test's
  // renderers wrapped.
  ~Wrapping() override { GetFilterParameterManager().UnRegisterFilter(Painter::kClass.id); }

  static void Register() { GetFilterParameterManager().RegisterFilter(Painter::kClass.id); }
  bool Painted() const { return Pixel(3, 3).g == 65535; }
  // What a render command finds in place of the renderer, which is gone after it.
  struct Seen {
    Class_ID id;
    std::string name;
    Renderer* wrapped;
  };
  Seen Inside() {
    core.RedrawViews(0);
    Seen seen{};
    core.SendCommand(kCommandRender, [&] {
      Renderer* current = core.GetCurrentRenderer();
      seen = {current->ClassID(), current->GetClassName(),
              static_cast<Renderer*>(current->GetReference(0))};
    });
    return seen;
  }

  bool Progress(int, int) override { return !abort; }

  bool abort = false;
};

TEST_F(Wrapping, ARenderCommandPassesThroughUntilAFilterIsRegistered) {
  Renderer* user = core.GetCurrentRenderer();
  EXPECT_EQ(Inside().id, kDefaultRendererClassID);
  Render();
  EXPECT_FALSE(Painted());

  Register();
  const Seen inside = Inside();
  EXPECT_EQ(inside.id, kNetworkRendererClass.id);
  EXPECT_EQ(inside.wrapped, user);
  // The wrapper answers with the name of the renderer it holds, so the name alone does not give
  // the exchange away.
  EXPECT_EQ(inside.name, user->GetClassName());
  EXPECT_EQ(core.GetCurrentRenderer(), user);
  Render();
  EXPECT_TRUE(Painted());
  EXPECT_NE(Planes().nodeID.size(), 0u);
}

TEST_F(Wrapping, LeavesTheUsersRenderersInPlaceAfterAFailureOrAnAbort) {
  Register();
  const Renderer* user[] = {core.GetRenderer(RendererSlot::Production),
                            core.GetRenderer(RendererSlot::Draft)};
  // A failure leaves the render by an exception and an abort by a return value. Both ways must put
  // back the production and the draft renderer.
  Painter::answer = FilterResult::Failed;
  testing::internal::CaptureStderr();
  EXPECT_THAT([&] { Render({2, 3}); }, ThrowsMessage<Error>(HasSubstr("frame 2")));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("Error Executing Painter in Frame 2"));
  EXPECT_EQ(core.GetRenderer(RendererSlot::Production), user[0]);
  EXPECT_EQ(core.GetRenderer(RendererSlot::Draft), user[1]);

  Painter::answer = FilterResult::Done;
  abort = true;
  EXPECT_EQ(Render(), RenderOutcome::Aborted);
  EXPECT_EQ(core.GetRenderer(RendererSlot::Production), user[0]);
  EXPECT_EQ(core.GetRenderer(RendererSlot::Draft), user[1]);
}

TEST_F(Wrapping, NeverWrapsItsLikeAndClonesWhatItWraps) {
  // Given no renderer to hold, the wrapper makes a default one, so there is something to render
  // with.
  const Ref<NetworkRenderer> empty = new NetworkRenderer(nullptr);
  ASSERT_NE(empty->GetWrappedRenderer(), nullptr);
  EXPECT_EQ(empty->GetWrappedRenderer()->ClassID(), kDefaultRendererClassID);
  // Given another wrapper of its class, it takes the renderer inside that one, so the filters are
  // not run once for each layer.
  const Ref<NetworkRenderer> outer = new NetworkRenderer(empty.get());
  EXPECT_EQ(outer->GetWrappedRenderer()->ClassID(), kDefaultRendererClassID);

  const Ref<Renderer> clone = CloneAlone(*outer);
  ASSERT_EQ(clone->ClassID(), kNetworkRendererClass.id);
  Renderer* inner = static_cast<NetworkRenderer&>(*clone).GetWrappedRenderer();
  // The clone holds a renderer of the same class but of its own, not a second reference to the
  // first one's.
  EXPECT_NE(inner, outer->GetWrappedRenderer());
  EXPECT_EQ(inner->ClassID(), kDefaultRendererClassID);

  // The hook leaves a chain alone that holds a wrapper of its class, however deep.
  Register();
  // The chain is Other, then outer, then the default renderer. The match is found one level down,
  // and null says that there is nothing to wrap.
  const Ref<Renderer> chain = new Other(outer.get());
  EXPECT_EQ(WrapForRegisteredFilters(chain.get()), nullptr);
}

TEST_F(Wrapping, TheDialogShowsTheFiltersPagesAndDropsThemWithTheFilters) {
  Register();
  const Ref<NetworkRenderer> wrapper = new NetworkRenderer(core.GetCurrentRenderer());
  NoPages dialog;
  std::unique_ptr<RendParamDlg> pages = wrapper->CreateParamDialog(dialog, false);
  ASSERT_NE(pages, nullptr);
  pages->AcceptParams();
  pages->RejectParams();
  // Destroying the dialog is what removes the pages. Accepting has reached the filter before that,
  // while rejecting leaves no entry in the log.
  pages.reset();
  EXPECT_EQ(Painter::log, "add accept delete ");
  // This reaches no filter: the log gains no "reset ", and with no instances left the required
  // channels come to 0.
  wrapper->ResetParams();
  EXPECT_EQ(Painter::log, "add accept delete ");
  EXPECT_EQ(GetFilterParameterManager().ChannelsRequired(), 0u);
}

class ServerWrapping : public Wrapping {
 protected:
  ServerWrapping() : Wrapping({.netServer = true}) {}
};

TEST_F(ServerWrapping, WrapsOnceWhenASceneFileIsOpened) {
  Renderer* user = core.GetCurrentRenderer();
  core.BroadcastNotification(Notification::FilePostOpen);
  EXPECT_EQ(core.GetCurrentRenderer(), user);

  Register();
  // The second notification finds the wrapper in place and must not put another around it, so the
  // user's renderer is still directly inside.
  for (int i = 0; i < 2; ++i) core.BroadcastNotification(Notification::FilePostOpen);
  Renderer* current = core.GetCurrentRenderer();
  ASSERT_EQ(current->ClassID(), kNetworkRendererClass.id);
  EXPECT_EQ(static_cast<NetworkRenderer*>(current)->GetWrappedRenderer(), user);

  // With a foreign wrapper outermost, the class of the current renderer no longer tells that the
  // chain is wrapped. The check has to look inside, and the painter still runs from there.
  core.AssignCurRenderer(new Other(current));
  Renderer* other = core.GetCurrentRenderer();
  core.BroadcastNotification(Notification::FilePostOpen);
  EXPECT_EQ(core.GetCurrentRenderer(), other);
  Render();
  EXPECT_TRUE(Painted());

  // The log has the filter's line and the host's, both with the frame's number.
  Painter::answer = FilterResult::Failed;
  testing::internal::CaptureStderr();
  EXPECT_THAT([&] { Render({30, 31}); }, ThrowsMessage<Error>(HasSubstr("frame 30")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error Executing Painter in Frame 30\nframe 30: the renderer failed\n");
}

}  // namespace
}  // namespace norvik
