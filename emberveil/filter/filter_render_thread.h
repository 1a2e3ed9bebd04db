// A worker that shades every so-manyth row of a field, and reports to the driver's port.
#pragma once

#include <thread>

#include "emberveil/filter/row_shader.h"
#include "norvik/base/message_port.h"

namespace emberveil {

// The worker's last message; its value is nonzero when a row failed.
inline constexpr std::uint32_t kWorkerFinished = 1;
// The value is the row.
inline constexpr std::uint32_t kWorkerRowDone = 2;

// Destroying it stops it and waits for it.
class FilterRenderThread {
 public:
  // Starts at once. Throws when there is no memory or no thread to be had.
  FilterRenderThread(const FieldJob& job, norvik::MsgPort& port, int firstRow, int stride);

  // It ends after the row that it is on.
  void Stop() { thread_.request_stop(); }

 private:
  RowShader shader_;
  // Made beforehand, since the driver would wait for ever without it.
  norvik::MessagePtr finished_;
  std::jthread thread_;
};

}  // namespace emberveil
