/*
 * Renders a range of frames, either by running the renderer and the queue's filters itself or by
 * sending the render command, whose handler calls back. Both ways lead to Run, which checks the
 * camera, the renderer and the memory, opens the renderer and goes through the frames. One
 * StepReporter turns titles and progress from the renderer and the filters into calls to the
 * observer. It also remembers an abort, which is looked for after the renderer and after each
 * filter. A failed frame becomes an Error with its number, which a net server also logs.
 */
#include "host/render/render_job.h"

#include <chrono>
#include <new>
#include <optional>

#include "desktop/window.h"
#include "host/render/default_renderer.h"
#include "host/render/memory.h"

namespace host {
namespace {

constexpr unsigned kEveryChannel = ~0u;

// Tells the observer of the progress that comes through the callback or the Video Post window.
class StepReporter final : public RendProgressCallback {
 public:
  explicit StepReporter(RenderObserver& observer) : observer_(observer) {}

  bool Aborted() const { return aborted_; }

  void SetTitle(const std::string& title) override {
    // Callers announce only the start of a step, so a new title has to end the one before.
    FinishStep();
    if (aborted_) return;
    observer_.StepBegan(title);
    step_ = {title, Clock::now()};
  }

  bool Progress(int done, int total) override {
    // An abort sticks: once the observer has said no, it is not asked again, and later calls
    // answer false.
    aborted_ = aborted_ || !observer_.Progress(done, total);
    return !aborted_;
  }

  void FinishStep() {
    // The step is taken out first, so a second call does nothing. After an abort it is dropped and
    // not reported as finished.
    const std::optional<Step> step = std::exchange(step_, std::nullopt);
    if (!step || aborted_) return;
    const std::chrono::duration<double, std::milli> taken = Clock::now() - step->start;
    observer_.StepFinished(step->title, taken.count());
  }

  void HandleFilterMessage(unsigned message, desktop::WParam wParam, desktop::LParam lParam) {
    if (message == kFilterProgress) Progress(static_cast<int>(wParam), static_cast<int>(lParam));
    // lParam holds the address of the filter's own int, which receives the answer.
    if (message == kFilterCheckAbort) *reinterpret_cast<int*>(lParam) = aborted_;
    if (message == kFilterText) SetTitle(reinterpret_cast<const char*>(lParam));
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Step {
    std::string title;
    Clock::time_point start;
  };

  RenderObserver& observer_;
  std::optional<Step> step_;
  bool aborted_ = false;
};

// Closes the renderer at the end of a scope.
class RendererInUse {
 public:
  explicit RendererInUse(Renderer& renderer) : renderer_(&renderer) {}
  RendererInUse(const RendererInUse&) = delete;
  RendererInUse& operator=(const RendererInUse&) = delete;
  // The body runs before the member is destroyed, so the reference is still held during Close.
  ~RendererInUse() { renderer_->Close(); }

  Renderer* operator->() const { return renderer_.get(); }
  Renderer* get() const { return renderer_.get(); }

 private:
  Ref<Renderer> renderer_;
};

// The wrappers that a server installs stand in for the queue, and would run its filters again.
Renderer* Unwrapped(Renderer* renderer) {
  // Follows reference 0 for as long as it is a renderer itself; a null renderer comes back as
  // null.
  auto* inner = renderer ? dynamic_cast<Renderer*>(renderer->GetReference(0)) : nullptr;
  return inner ? Unwrapped(inner) : renderer;
}

class RenderJob {
 public:
  RenderJob(Core& core, FrameRange frames, RenderObserver& observer)
      : core_(core),
        settings_(core.GetScene().settings),
        frames_(frames),
        observer_(observer),
        reporter_(observer) {}

  RenderOutcome RunQueue() {
    const auto& queue = core_.GetScene().Filters().Items();
    filters_.assign(queue.begin(), queue.end());
    // Filters report by messages to a window, so this one passes them on to the reporter. Its
    // callback keeps `this`, so the job must stay in place while the window lives.
    videoPost_.Reset(desktop::CreateMessageWindow(
        [this](auto, unsigned message, desktop::WParam wParam, desktop::LParam lParam) {
          reporter_.HandleFilterMessage(message, wParam, lParam);
          return desktop::LResult{};
        }));
    unsigned channels = 0;
    // This union serves the memory check alone; RenderFrame asks the filters again when it makes
    // the channels.
    for (const auto& filter : filters_) channels |= filter->ChannelsRequired();
    return Run(Unwrapped(core_.GetCurrentRenderer()), channels);
  }

  RenderOutcome RunCommand() {
    // The plug-ins hook the main window at the first redraw.
    core_.RedrawViews(core_.GetTime());
    std::optional<RenderOutcome> outcome;
    // The plug-ins' wrappers choose the channels, so any of them may be made.
    core_.SendCommand(kCommandRender,
                      [&] { outcome = Run(core_.GetCurrentRenderer(), kEveryChannel); });
    // The handler fills `outcome` through a reference, so it must run before SendCommand returns.
    // An empty value means that it was not called.
    if (!outcome) throw Error("the render command did not arrive");
    return *outcome;
  }

 private:
  RendParams Params() const {
    INode* camera = core_.GetActiveViewport().GetViewCamera();
    if (!camera) throw Error("the scene has no camera");
    return {.scene = core_.GetRootNode(),
            .viewNode = camera,
            .atmosphere = &core_.GetScene().Atmosphere(),
            .firstTime = frames_.first * GetTicksPerFrame(),
            .antialias = settings_.antialias,
            .fields = settings_.fields,
            .background = settings_.background,
            .ambient = settings_.ambient};
  }

  RenderOutcome Run(Renderer* current, unsigned channels) {
    // Whatever can be refused is refused before the renderer is opened.
    const RendParams params = Params();
    if (!current) throw Error("the scene has no renderer");
    RequirePictureMemory(channels);
    // Made before Open, so Close also runs when Open fails, when a frame throws and after an
    // abort.
    const RendererInUse renderer(*current);
    if (!renderer->Open(params)) Fail(frames_.first, "the renderer could not start");
    for (int frame = frames_.first; frame <= frames_.last; ++frame) {
      try {
        RenderFrame(renderer, frame);
      } catch (const std::bad_alloc&) {
        // The picture is already gone here, as unwinding has left RenderFrame, so there is room
        // again for the message.
        Fail(frame, "there is not enough memory");
      }
      if (reporter_.Aborted()) return RenderOutcome::Aborted;
    }
    return RenderOutcome::Done;
  }

  void RenderFrame(const RendererInUse& renderer, int frame) {
    // Each frame gets a new picture that dies with this call, so an observer that wants to keep it
    // must copy it in FrameFinished.
    Bitmap picture(settings_.width, settings_.height, settings_.pixelAspect);
    picture.onRefresh = [&](const desktop::Rect& area) { observer_.Refresh(picture, area); };
    for (const auto& filter : filters_) picture.CreateChannels(filter->ChannelsRequired());

    const bool rendered = renderer->Render(frame * GetTicksPerFrame(), picture, &reporter_);
    // The abort is tested before the result: a renderer that was told to stop may return false,
    // which is no failure.
    if (reporter_.Aborted()) return;
    if (!rendered) Fail(frame, FailureOf(renderer.get()));
    reporter_.FinishStep();

    for (const auto& filter : filters_) {
      filter->SetSource(&picture);
      const bool filtered = filter->Render(videoPost_.Get());
      // The source is a local picture, so the filter lets go of it before the checks below can
      // leave.
      filter->SetSource(nullptr);
      if (reporter_.Aborted()) return;
      if (!filtered) Fail(frame, "the filter " + filter->Description() + " failed");
      reporter_.FinishStep();
    }
    observer_.FrameFinished(frame, picture);
  }

  // The picture and its channels, before anything is made.
  void RequirePictureMemory(unsigned channels) const {
    // Widened before the product, which could overflow an int: 50,000 x 50,000 is 2.5 billion.
    const std::uint64_t pixels = std::uint64_t(settings_.width) * settings_.height;
    const std::string what = "a picture of " + std::to_string(settings_.width) + " x " +
                             std::to_string(settings_.height);
    try {
      RequireMemory(what, pixels * Bitmap::BytesPerPixel(channels), AvailableMemory());
    } catch (const MemoryShortage& shortage) {
      // Passed through Fail so that it gets a frame number and reaches the network log.
      Fail(frames_.first, shortage.what());
    }
  }

  static std::string FailureOf(Renderer* renderer) {
    // The renderer may be a plug-in's wrapper, so the host's own, which can give a reason, is
    // looked for inside it.
    const auto* own = dynamic_cast<const DefaultRenderer*>(Unwrapped(renderer));
    return own && !own->Failure().empty() ? own->Failure() : "the renderer failed";
  }

  [[noreturn]] void Fail(int frame, const std::string& reason) const {
    const std::string line = "frame " + std::to_string(frame) + ": " + reason;
    if (core_.IsNetServer()) core_.WriteNetworkLog(line);
    throw Error(line);
  }

  Core& core_;
  // A copy, so the frames of a job agree even if the scene's settings change meanwhile.
  RenderSettings settings_;
  FrameRange frames_;
  RenderObserver& observer_;
  StepReporter reporter_;
  // Filled by RunQueue alone. For the render command it stays empty, and RenderFrame then makes no
  // channels and runs no filters itself.
  std::vector<Ref<ImageFilter>> filters_;
  desktop::OwnedWindow videoPost_;
};

}  // namespace

RenderOutcome RenderFrames(Core& core, FrameRange frames, RenderObserver& observer) {
  // The bound also keeps the frame counter in Run from overflowing when it steps past the last
  // frame.
  if (frames.first < -FrameRange::kMaxFrame || frames.last > FrameRange::kMaxFrame ||
      frames.first > frames.last) {
    throw Error("the frames are out of range");
  }
  const RenderSettings& settings = core.GetScene().settings;
  if (!settings.IsValid()) throw Error("the render settings are out of range");

  RenderJob job(core, frames, observer);
  return settings.useVideoPost ? job.RunQueue() : job.RunCommand();
}

}  // namespace host
