#include "app/display_loop.hpp"

#include <SDL.h>

#include <algorithm>

#include "ads/ads_control.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/app_focus.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/screenshot_schedule.hpp"
#include "platform/render/window_backend.hpp"

namespace tw::app {
namespace {

// Headless runs use fixed frame times, so a seed and an input script give the same run every time.
constexpr double kFixedFrame = 1.0 / 60.0;
constexpr std::uint64_t kDefaultHeadlessFrames = 600;

class Headless : public DisplayLoop {
 public:
  Headless(ScreenshotSchedule shots, std::uint64_t frames, bool draw_every_frame)
      : shots_(std::move(shots)), frames_(frames), draw_every_frame_(draw_every_frame) {}
  int Run(World& world) override {
    auto& render = world.EnsureSystem<RenderSystem>();
    int failed = 0;
    for (std::uint64_t frame = 1; frame <= frames_; ++frame) {
      // No one sees a frame that is not photographed: the software renderer's pixels are most of a frame's cost.
      if (RenderContext* context = render.Backend().Context(); context && !draw_every_frame_)
        context->SetPixels(shots_.Due(world.GetTime().frame + 1));
      world.Step(kFixedFrame);
      failed += shots_.AfterFrame(render, world.GetTime().frame);
      if (world.QuitRequested()) break;
    }
    failed += shots_.ReportMissed(world.GetTime().frame);
    return failed == 0 ? 0 : 1;
  }

 private:
  ScreenshotSchedule shots_;
  std::uint64_t frames_;
  bool draw_every_frame_;
};

class Windowed : public DisplayLoop {
 public:
  Windowed(World& world, SdlInput* sdl_input, ScreenshotSchedule shots, std::uint64_t frames)
      : sdl_input_(sdl_input), shots_(std::move(shots)), frames_(frames), focus_(world) {
    // A full-screen ad covers the game from its show request until its end is reported: the window's focus
    // changes in between belong to the ad, not to the game.
    focus_.SetSuppressed([] {
      const AdsControl* ads = AdsControl::Instance();
      return ads && ads->isShowingAds;
    });
  }

  int Run(World& world) override {
    auto& render = world.EnsureSystem<RenderSystem>();
    int failed = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    for (std::uint64_t frame = 1; frames_ == 0 || frame <= frames_; ++frame) {
      if (!PumpEvents()) break;
      Uint64 now = SDL_GetPerformanceCounter();
      world.Step(static_cast<double>(now - last) / ticks);
      last = now;
      failed += shots_.AfterFrame(render, world.GetTime().frame);
      render.Present();
      if (world.QuitRequested()) break;
      Pace(world, now, ticks);
    }
    failed += shots_.ReportMissed(world.GetTime().frame);
    return failed == 0 ? 0 : 1;
  }

 private:
  /// Hands the window's events on; false when the window was closed. Minimised means paused: no frame runs
  /// until the window is back, and the loop sleeps in the wait. The first frame after it is then one clamped
  /// frame of real time, however long the game was away.
  bool PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e))
      if (!HandleEvent(e)) open = false;
    while (open && minimised_ && SDL_WaitEvent(&e))
      if (!HandleEvent(e)) open = false;
    return open;
  }

  /// False for the window's close.
  bool HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) Minimise(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) Minimise(false);
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focus_.FocusChanged(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus_.FocusChanged(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: Minimise(true); break;
        case SDL_WINDOWEVENT_RESTORED: Minimise(false); break;
        default: break;
      }
    }
    if (sdl_input_) sdl_input_->HandleEvent(e);
    return e.type != SDL_QUIT;
  }

  void Minimise(bool minimised) {
    minimised_ = minimised;
    focus_.Minimised(minimised);
  }

  /// Without vsync the loop would spin: wait out the rest of the frame the world asked for.
  void Pace(World& world, Uint64 frame_start, double ticks) {
    int fps = world.TargetFrameRate();
    if (fps <= 0) return;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / ticks;
    double rest = 1.0 / fps - spent;
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }

  SdlInput* sdl_input_;
  ScreenshotSchedule shots_;
  std::uint64_t frames_;
  AppFocus focus_;
  bool minimised_ = false;
};

}  // namespace

std::unique_ptr<DisplayLoop> DisplayLoop::Open(World& world, const Options& options, std::string& error) {
  ScreenshotSchedule shots;
  for (const ScreenshotRequest& s : options.screenshots) shots.Add(s.file, s.frame);

  std::unique_ptr<InputBackend> script;
  if (!options.input_script.empty()) {
    script = ScriptedInput::Load(options.input_script, error);
    if (!script) return nullptr;
  }
  auto& render = world.EnsureSystem<RenderSystem>();
  auto& input = world.EnsureSystem<InputSystem>();
  auto& audio = AudioSystem::Ensure(world);
  const WindowSize size = options.window.value_or(WindowSize{kDefaultWidth, kDefaultHeight});

  if (options.headless) {
    // The software image only when something will look at it; otherwise nothing is drawn at all.
    if (shots.Empty())
      render.SetBackend(std::make_unique<NullBackend>());
    else
      render.SetBackend(std::make_unique<OffscreenBackend>(size.width, size.height));
    if (script) input.SetBackend(std::move(script));
    std::uint64_t frames = options.frames.value_or(std::max(kDefaultHeadlessFrames, shots.LastFrame()));
    if (options.frames && shots.LastFrame() > frames)
      Log::Warning("screenshot after frame " + std::to_string(shots.LastFrame()) + " is past the last frame " +
                   std::to_string(frames));
    return std::make_unique<Headless>(std::move(shots), frames, options.draw_every_frame);
  }

  auto window = WindowBackend::Open("Tidewharf", size.width, size.height, error);
  if (!window) {
    error += "; run without a window with --headless";
    return nullptr;
  }
  WindowBackend& w = *window;
  render.SetBackend(std::move(window));
  SdlInput* sdl_input = nullptr;
  if (script) {
    input.SetBackend(std::move(script));
  } else {
    auto sdl = std::make_unique<SdlInput>([&w] { return w.PixelSize(); }, [&w] { return w.PointScale(); });
    sdl_input = sdl.get();
    input.SetBackend(std::move(sdl));
  }
  audio.OpenDevice();
  return std::make_unique<Windowed>(world, sdl_input, std::move(shots), options.frames.value_or(0));
}

}  // namespace tw::app
