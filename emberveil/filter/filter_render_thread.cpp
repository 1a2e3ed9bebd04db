/*
 * Runs one worker's loop over its rows: look for a stop request, shade a row, post it. However the
 * loop ends, the last message follows, and the driver counts on exactly one from each worker.
 */
#include "emberveil/filter/filter_render_thread.h"

#include <new>

namespace emberveil {
namespace {

// An exception that left the thread's function would end the process.
bool TryRow(RowShader& shader, int y) try {
  return shader.RenderRow(y);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace

FilterRenderThread::FilterRenderThread(const FieldJob& job, norvik::MsgPort& port, int firstRow,
                                       int stride)
    : shader_(job), finished_(norvik::AllocMsg(kWorkerFinished)) {
  if (!finished_) throw std::bad_alloc();
  // Started last, when shader_ and finished_ are ready for it.
  thread_ = std::jthread([=, this, &port, height = job.scene.height](std::stop_token stop) {
    for (int y = firstRow; y < height && !stop.stop_requested(); y += stride) {
      if (!TryRow(shader_, y)) {
        finished_->value = 1;
        break;
      }
      norvik::PutMsg(port, norvik::AllocMsg(kWorkerRowDone, y));
    }
    norvik::PutMsg(port, std::move(finished_));
  });
}

}  // namespace emberveil
