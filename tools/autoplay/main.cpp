// autoplay: plays the game headless with the autoplayer for a number of game minutes, at fixed 1/60 s steps and
// as fast as the machine runs them, and prints the economy it saw. Every change of progress is a committed write
// of the store, so the run may be killed at any moment: what was played until then is saved.

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/data_dir.hpp"
#include "app/game_services.hpp"
#include "app/options.hpp"
#include "auto_player.hpp"
#include "content/scenes.hpp"
#include "economy.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/screenshot_schedule.hpp"
#include "script_recorder.hpp"
#include "shop_visit.hpp"

namespace {

using namespace tw;

constexpr double kFixedFrame = 1.0 / 60.0;
// 60 frames a second for 60 seconds, in step with kFixedFrame; the two must change together or the
// reported minutes drift from the simulated time.
constexpr std::uint64_t kFramesPerMinute = 3600;
// The store is looked at once a game second; a line is printed when the progress changed, and once a minute.
constexpr std::uint64_t kFramesPerLook = 60;

// SIGINT or SIGTERM end the run after the current frame, with the report of what was played; SIGKILL ends it at
// once, and the store still holds every change made until then.
volatile std::sig_atomic_t stop_requested = 0;
// Only sets the flag, because a signal handler may do very little safely; the frame loop reads it
// between steps and the report is printed from there.
void RequestStop(int) { stop_requested = 1; }

constexpr char kUsage[] =
    "usage: autoplay --data-dir DIR [--seed N] [--minutes M] [--ads demo|scripted-fill|no-fill]\n"
    "                [--batch N] [--remote-config FILE] [--record SCRIPT.json] [--screenshot FILE@FRAME ...]\n";

struct ToolOptions {
  app::Options game;
  double minutes = 10;
  int batch = 0;
  std::string record;
};

// The whole text must be a number: "10x" stops before the end and is refused, as are negative
// values and an empty string.
bool ParseNumber(const std::string& text, double& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Options come strictly in pairs of name and value. A repeated option overrides the earlier one,
// except --screenshot, which adds to the list.
bool Parse(int argc, char** argv, ToolOptions& tool, std::string& error) {
  tool.game.headless = true;
  // A fixed default seed makes runs without --seed start from the same random state, and
  // guarantees that Play finds a seed to dereference.
  tool.game.seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string value = has_value ? argv[i + 1] : "";
    if (!has_value) {
      error = arg + ": expected a value";
      return false;
    }
    ++i;
    double number = 0;
    if (arg == "--data-dir") {
      tool.game.data_dir = value;
    } else if (arg == "--seed" && ParseNumber(value, number)) {
      tool.game.seed = static_cast<std::uint64_t>(number);
    } else if (arg == "--minutes" && ParseNumber(value, number)) {
      tool.minutes = number;
    } else if (arg == "--ads" && (value == "demo" || value == "scripted-fill" || value == "no-fill")) {
      // The condition above admits three words only, so the last alternative can only be
      // "scripted-fill".
      tool.game.ads = value == "demo"      ? app::AdsMode::Demo
                      : value == "no-fill" ? app::AdsMode::NoFill
                                           : app::AdsMode::ScriptedFill;
    } else if (arg == "--batch" && ParseNumber(value, number) && number == std::floor(number) && number <= 1000) {
      tool.batch = static_cast<int>(number);
    } else if (arg == "--remote-config") {
      tool.game.remote_config = value;
    } else if (arg == "--record") {
      tool.record = value;
    } else if (arg == "--screenshot" && value.find('@') != std::string::npos &&
               ParseNumber(value.substr(value.rfind('@') + 1), number)) {
      tool.game.screenshots.push_back({value.substr(0, value.rfind('@')), static_cast<std::uint64_t>(number)});
    } else {
      error = arg + " " + value + ": not understood";
      return false;
    }
  }
  if (tool.game.data_dir.empty()) error = "--data-dir is required";
  return error.empty();
}

// Sets up the world, plays it frame by frame and prints the report. Returns the exit code: 1 when
// the setup, a screenshot or the recording failed, otherwise 0.
int Play(const ToolOptions& tool) {
  std::string error;
  const auto data_dir = app::ResolveDataDir(tool.game.data_dir, error);
  if (data_dir.empty()) {
    std::cerr << "autoplay: " << error << "\n";
    return 1;
  }
  Log::OpenFile(data_dir / "tidewharf.log");
  // Seeded before the world and the services exist, so whatever they draw from the global
  // generator while being set up already follows the seed.
  Random::Global().Seed(*tool.game.seed);

  World world;
  ScreenshotSchedule shots;
  for (const app::ScreenshotRequest& s : tool.game.screenshots) shots.Add(s.file, s.frame);
  auto& render = world.EnsureSystem<RenderSystem>();
  // Frames are drawn into an offscreen image only when a screenshot is wanted; otherwise the null
  // backend spares that work.
  if (shots.Empty())
    render.SetBackend(std::make_unique<NullBackend>());
  else
    render.SetBackend(std::make_unique<OffscreenBackend>(kDefaultWidth, kDefaultHeight));
  auto player = std::make_unique<autoplay::AutoPlayer>();
  // Taken before the pointer is moved into the input system, which then owns the player. The
  // reference is still needed for the settings below and for the counters in the report.
  autoplay::AutoPlayer& autoplayer = *player;
  autoplay::ShopVisit shop;
  // std::function copies what it is given; std::ref makes it call this very object, which must
  // therefore outlive the frame loop.
  autoplayer.SetUpgradeStep(std::ref(shop));
  autoplayer.SetBatch(tool.batch);
  autoplay::ScriptRecorder recorder;
  if (!tool.record.empty())
    autoplayer.SetRecorder([&recorder](std::uint64_t frame, const InputEvent& e) { recorder.Add(frame, e); });
  world.EnsureSystem<InputSystem>().SetBackend(std::move(player));
  AudioSystem::Ensure(world);

  if (!app::ProvideGameServices(world, tool.game, data_dir, error)) {
    std::cerr << "autoplay: " << error << "\n";
    return 1;
  }
  content::RegisterScenes(world, content::GameOptions{});
  if (!world.LoadSceneNow(content::kLoadingSceneIndex)) return 1;
  auto store = world.Services().Get<PrefsStore>();

  autoplay::EconomyLog economy;
  // Fractions of a minute count: 0.5 gives 1800 frames. A remaining part of a frame is cut off.
  const auto frames = static_cast<std::uint64_t>(tool.minutes * kFramesPerMinute);
  int failed = 0;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  std::uint64_t frame = 1;
  // Counts from 1, so a frame number divided by kFramesPerMinute is the time played once its step
  // is done. After the loop it is one past the last frame played.
  for (; frame <= frames && !world.QuitRequested() && !stop_requested; ++frame) {
    world.Step(kFixedFrame);
    failed += shots.AfterFrame(render, world.GetTime().frame);
    // Reading the store means parsing JSON, so it is done once per 60 frames. The last frame is
    // let through as well, so that a run whose length is no multiple of 60 still ends with a
    // sample.
    if (frame % kFramesPerLook != 0 && frame != frames) continue;
    const auto now = autoplay::ReadProgress(*store, static_cast<double>(frame) / kFramesPerMinute);
    // A full minute and the last frame are recorded even without a change; the looks in between
    // only when progress moved.
    if (frame % kFramesPerMinute == 0 || frame == frames || economy.Changed(now))
      std::cout << economy.Add(now) << std::endl;
  }
  // The loop may have stopped between two looks, so the state is read once more. The frame counter
  // has already moved on, hence the minus one.
  if (stop_requested)
    std::cout << economy.Add(autoplay::ReadProgress(*store, static_cast<double>(frame - 1) / kFramesPerMinute))
              << " (stopped)" << std::endl;
  failed += shots.ReportMissed(world.GetTime().frame);
  // Read after play, so it names what the configuration holds at the end of the run; ReadAdFigures
  // credits all revenue to that one strategy.
  const int strategy = autoplay::SavedStrategy(*store);
  std::cout << economy.Report(autoplay::ReadAdFigures(data_dir, strategy), strategy, autoplayer.FailedDishes(),
                              autoplayer.DoubledClaims())
            << std::flush;
  // The recorded events stay in memory until here, so the script exists only for runs that reach
  // this point, which includes those stopped by SIGINT or SIGTERM.
  if (!tool.record.empty() && !recorder.Write(tool.record, error)) {
    std::cerr << "autoplay: " << error << "\n";
    failed = 1;
  }
  Log::CloseFile();
  return failed == 0 ? 0 : 1;
}

}  // namespace

// Exit code 2 means the command line was not understood; 1 is left to failures of the run itself.
int main(int argc, char** argv) {
  ToolOptions tool;
  std::string error;
  if (!Parse(argc, argv, tool, error)) {
    std::cerr << "autoplay: " << error << "\n" << kUsage;
    return 2;
  }
  return Play(tool);
}
