/*
 * Checks that the display loop stops the game while its window is minimised and resumes it without
 * a jump in real time. The probe component queues the minimise event from within a frame, a second
 * thread queues the restore, and the probe's journal and clock readings are examined once Run has
 * returned.
 */
#include "app/display_loop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw::app {
namespace {

void PushWindowEvent(Uint8 what) {
  // Pushing copies the event into SDL's queue, which accepts it from another thread, so a local is
  // enough.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

/// Minimises the window in its fifth frame and notes what runs while the game is in the background.
class BackgroundProbe : public Component {
 public:
  void OnFrame() override {
    ++frames;
    if (paused) ++frames_while_paused;
    // The -1 marks a reading not yet taken, so only the first frame after the return is recorded.
    if (returned && real_time_after_return < 0) real_time_after_return = GetWorld().GetTime().real_time;
    if (frames == 5) {
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      real_time_at_minimise = GetWorld().GetTime().real_time;
    }
  }
  void OnPause(bool p) override {
    paused = p;
    returned = !p;
    journal.push_back(p ? "pause" : "resume");
  }
  void OnFocus(bool f) override { journal.push_back(f ? "focus" : "blur"); }

  int frames = 0;
  int frames_while_paused = 0;
  bool paused = false;
  bool returned = false;
  double real_time_at_minimise = 0;
  double real_time_after_return = -1;
  std::vector<std::string> journal;
};

TEST(DisplayLoopTest, AMinimisedWindowRunsNoFramesAndNoRealTime) {
  // The final 0 keeps a driver already chosen in the environment. Both must be set before Open
  // starts SDL.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetConsole(false);
  World world;
  auto* probe = world.CreateNode("Probe")->AddComponent<BackgroundProbe>();
  Options options;
  options.frames = 20;
  std::string error;
  auto loop = DisplayLoop::Open(world, options, error);
  ASSERT_TRUE(loop) << error;
  // Run blocks this thread, so the restore must come from another, late enough for the first five
  // frames to be over.
  std::thread restore([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  EXPECT_EQ(loop->Run(world), 0);
  restore.join();
  Log::SetConsole(true);

  EXPECT_EQ(probe->journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(probe->frames_while_paused, 0);
  // The background spell uses up none of the 20 frames.
  EXPECT_EQ(probe->frames, 20);
  EXPECT_GE(world.GetTime().real_time_since_startup, 0.8) << "wall time still counts the background";
  EXPECT_LE(probe->real_time_after_return - probe->real_time_at_minimise, Time::kMaxFrameDelta + 1e-6)
      << "one clamped frame of real time for the whole spell in the background";
}

}  // namespace
}  // namespace tw::app
