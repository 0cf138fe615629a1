#include "platform/render/screenshot_schedule.hpp"

#include <algorithm>

#include "platform/render/render_system.hpp"

namespace tw {

int ScreenshotSchedule::AfterFrame(RenderSystem& render, std::uint64_t frame) {
  int failed = 0;
  for (const Shot& s : shots_)
    if (s.frame == frame && !render.SaveScreenshot(s.file)) ++failed;
  return failed;
}

std::uint64_t ScreenshotSchedule::LastFrame() const {
  std::uint64_t last = 0;
  for (const Shot& s : shots_) last = std::max(last, s.frame);
  return last;
}

}  // namespace tw
