/*
 * Compares each shot's frame with the one just drawn and marks those whose turn came, so that
 * ReportMissed can name the rest when the run ends.
 */
#include "platform/render/screenshot_schedule.hpp"

#include <algorithm>
#include <string>

#include "platform/core/log.hpp"
#include "platform/render/render_system.hpp"

namespace tw {

int ScreenshotSchedule::AfterFrame(RenderSystem& render, std::uint64_t frame) {
  int failed = 0;
  for (Shot& s : shots_) {
    if (s.frame != frame) continue;
    // Marked before the save, so a failed write is counted here and not a second time by
    // ReportMissed.
    s.taken = true;
    if (!render.SaveScreenshot(s.file)) ++failed;
  }
  return failed;
}

int ScreenshotSchedule::ReportMissed(std::uint64_t last_frame) const {
  int missed = 0;
  for (const Shot& s : shots_) {
    if (s.taken) continue;
    Log::Error("screenshot " + s.file.string() + " was not written: frame " + std::to_string(s.frame) +
               " never came (the run ended after frame " + std::to_string(last_frame) + ")");
    ++missed;
  }
  return missed;
}

bool ScreenshotSchedule::Due(std::uint64_t frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [frame](const Shot& s) { return s.frame == frame; });
}

// Gives 0 both for an empty schedule and for one whose shots all ask for frame 0; Empty tells the
// two apart.
std::uint64_t ScreenshotSchedule::LastFrame() const {
  std::uint64_t last = 0;
  for (const Shot& s : shots_) last = std::max(last, s.frame);
  return last;
}

}  // namespace tw
