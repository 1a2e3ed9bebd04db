/*
 * Draws a one-line progress bar on standard error, and turns SIGINT into a flag to be polled. That
 * flag is shared by the whole process, and making an InterruptWatch clears it.
 */
#include "backlot/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>

namespace backlot {
namespace {

constexpr int kBarWidth = 40;

// The handler may run on any thread.
std::atomic<bool> interrupted;

}  // namespace

ProgressBar::ProgressBar() : onTerminal_(isatty(STDERR_FILENO)) {}

void ProgressBar::Begin(const std::string& title) {
  Erase();
  title_ = title;
  Show(0, 1);
}

void ProgressBar::Show(int done, int total) {
  if (!onTerminal_ || total <= 0) return;
  // Widened to 64 bits so that the product cannot overflow. Show(1, 3) gives 33 percent and 33 *
  // 40 / 100 = 13 signs; calls that stay at 33 draw nothing.
  const int percent = std::int64_t{100} * std::clamp(done, 0, total) / total;
  if (percent == percent_) return;
  percent_ = percent;
  const std::string filled(percent * kBarWidth / 100, '#');
  std::fprintf(stderr, "\r%s [%-*s] %3d%%", title_.c_str(), kBarWidth, filled.c_str(), percent);
}

void ProgressBar::Erase() {
  if (percent_ != kNotShown) std::fputs("\r\033[K", stderr);
  percent_ = kNotShown;
}

InterruptWatch::InterruptWatch() {
  interrupted = false;
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = true; };
  // System calls that the signal breaks into are resumed where possible, and do not fail with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &previous_);
}

InterruptWatch::~InterruptWatch() { sigaction(SIGINT, &previous_, nullptr); }

bool InterruptWatch::Interrupted() const { return interrupted; }

}  // namespace backlot
