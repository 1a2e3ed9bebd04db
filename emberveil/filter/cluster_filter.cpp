/*
 * Draws the clusters over the source bitmap, one field at a time. Run reads the switches and calls
 * RenderField, which gathers what the workers share into one FieldJob and hands it to RunWorkers.
 * There the workers shade interleaved rows and post messages to a port, while the calling thread
 * alone reports progress and passes on an abort. The job, its frame and the saved depths are
 * locals of RenderField, so the workers must be gone before it returns.
 */
#include "emberveil/filter/cluster_filter.h"

#include <deque>
#include <new>
#include <system_error>

#include "desktop/system.h"
#include "emberveil/atmos/vpost_atmos.h"
#include "emberveil/cluster/scene_atmospheres.h"
#include "emberveil/filter/filter_progress.h"
#include "emberveil/filter/filter_render_thread.h"
#include "emberveil/shading/cluster_scene.h"
#include "host/sdk/interface.h"

namespace emberveil {
namespace {

// The row shader indexes these three without a check of its own. The renderID channel is not among
// them, since the code copes without it.
constexpr unsigned kNeededChannels = kChannelZ | kChannelCoverage | kChannelBackground;

// Ended is a success after which no further field is drawn.
enum class FieldResult { Done, Ended, Failed };

// Never more workers than rows: 3 rows on 8 processors give 3, and no rows still give 1.
int WorkerCount(int rows) {
  return GetCOREInterface()->GetRendMultiThread() ? std::clamp(rows, 1, desktop::ProcessorCount())
                                                  : 1;
}

// Rows are dealt out in turn, which evens the load and fills the picture from the top.
FieldResult RunWorkers(const FieldJob& job, FilterProgress& progress) {
  // Declared before the workers, so that they are joined before it goes, also when starting one of
  // them throws.
  const norvik::OwnedPort port(norvik::CreateMsgPort());
  if (!port) return FieldResult::Failed;
  const int step = job.info.fieldRender ? 2 : 1;
  // With fieldOdd 1, field 0 takes the odd rows and field 1 the even ones.
  const int parity = job.info.fieldRender ? job.info.fieldOdd ^ job.field : 0;
  const int count = WorkerCount(job.scene.height);
  std::deque<FilterRenderThread> workers;
  // A deque, because each thread holds its worker's address and growth must not move it. Three
  // workers on the odd rows start at 1, 3 and 5, and each steps by 6.
  for (int i = 0; i < count; ++i) workers.emplace_back(job, *port, parity + i * step, count * step);

  bool aborted = false, failed = false;
  // Runs until each worker has sent its last message, even after an abort or a failure. Rows
  // arrive out of order, so only a new highest one is reported.
  for (int pending = count, highest = -1; pending > 0;) {
    norvik::WaitPort(*port);
    while (const norvik::MessagePtr message = norvik::GetMsg(*port)) {
      if (message->code == kWorkerFinished) {
        --pending;
        failed |= message->value != 0;
      } else if (message->value > highest) {
        highest = static_cast<int>(message->value);
        aborted |= !progress.RowDone(highest, parity);
      }
      if (aborted || failed) std::ranges::for_each(workers, &FilterRenderThread::Stop);
    }
  }
  return failed ? FieldResult::Failed : aborted ? FieldResult::Ended : FieldResult::Done;
}

FieldResult RenderField(Bitmap& bitmap, int field, const RenderSwitches& switches,
                        FilterProgress& progress) {
  if (FindClusterHelpers().empty()) return FieldResult::Ended;
  if ((bitmap.ChannelsPresent() & kNeededChannels) != kNeededChannels) return FieldResult::Failed;

  const RenderInfo& info = *bitmap.GetRenderInfo();
  const TimeValue t = info.renderTime[field];
  ClusterScene scene(switches, ClusterParam::UseForVideoPost, t, 0);
  const auto frame = scene.MakeFrame(t, info.worldToCam[field], info.projType == kPerspective);
  // Half a frame later, particles may have been born or come into view.
  if (!frame) return FieldResult::Done;

  // An edge pixel looks at the depths of other rows, which other workers may be writing.
  const GBuffer& channels = bitmap.Channels();
  const std::vector<float> savedDepth = switches.affectZ ? channels.z : std::vector<float>();
  FieldJob job{.bitmap = bitmap,
               .info = info,
               .field = field,
               .affectAlpha = switches.affectAlpha,
               .affectZ = switches.affectZ,
               .frame = *frame,
               .squares = {frame->DepthList(), bitmap, info, field},
               .scene = {bitmap.Width(), bitmap.Height(),
                         switches.affectZ ? savedDepth : channels.z, channels.coverage}};
  if (frame->ShadowsSurfaces() && !channels.renderID.empty()) {
    job.refusers = ShadowRefusers::Ask(*GetCOREInterface());
  }
  if (auto* capture = dynamic_cast<VPostAtmos*>(FindAtmosphereByClass(kVPostAtmosClass.id))) {
    job.context = capture->CapturedContext();
    // The row shader uses one index for both, so a capture of another size is ignored and the
    // depth behind an edge is guessed instead.
    if (capture->CapturedDepth().size() == channels.z.size()) {
      job.capturedDepth = capture->CapturedDepth();
    }
  }
  return RunWorkers(job, progress);
}

}  // namespace

unsigned ClusterFilter::ChannelsRequired() {
  norvik::ParameterBlock* switches = RenderSwitchBlock();
  if (!switches || !RenderSwitches::Read(*switches).DrawsAnything()) return 0;
  unsigned channels = 0;
  for (const HelperNode& found : FindClusterHelpers()) channels |= found.helper->ChannelsNeeded();
  return channels;
}

void ClusterFilter::FilterUpdate() { RenderSwitchBlock(); }

void ClusterFilter::ResetValues() {
  if (auto* switches = RenderSwitchBlock()) switches->SetDefaults(kRenderSwitchRows);
}

norvik::FilterResult ClusterFilter::RenderFilter(RendProgressCallback* progress) {
  return Run(desktop::kNoWindow, progress) ? norvik::FilterResult::Done
                                           : norvik::FilterResult::Failed;
}

// False stands for failure only: an abort or nothing to draw counts as success. Starting a thread
// can throw system_error, and the handlers turn that and a lack of memory into false.
bool ClusterFilter::Run(desktop::WindowHandle window, RendProgressCallback* callback) try {
  norvik::ParameterBlock* block = source_ ? RenderSwitchBlock() : nullptr;
  if (!block) return false;
  const RenderSwitches switches = RenderSwitches::Read(*block);
  const RenderInfo* info = source_->GetRenderInfo();
  if (!switches.DrawsAnything() || !info) return true;

  FilterProgress progress(*source_, window, callback);
  progress.Announce();
  FieldResult result = RenderField(*source_, 0, switches, progress);
  if (result == FieldResult::Done && info->fieldRender) {
    result = RenderField(*source_, 1, switches, progress);
  }
  return result != FieldResult::Failed;
} catch (const std::bad_alloc&) {
  return false;
} catch (const std::system_error&) {
  return false;
}

}  // namespace emberveil
