#include "app/app.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/data_dir.hpp"
#include "app/display_loop.hpp"
#include "app/options.hpp"
#include "content/scenes.hpp"
#include "fishing/haptic_pulse.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/analytics_json_lines_sink.hpp"
#include "platform/prefs/sqlite_prefs.hpp"

namespace tw::app {
namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

}  // namespace

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "tidewharf: " << parsed.error << "\n" << Usage();
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << Usage();
    return 0;
  }
  if (!options.headless && !HasDisplay()) {
    std::cerr << "tidewharf: no display found. Run without a window with --headless, for example:\n"
                 "  tidewharf --headless --frames 600 --screenshot shot.png@300\n";
    return 1;
  }

  std::string error;
  auto data_dir = ResolveDataDir(options.data_dir, error);
  if (data_dir.empty()) {
    std::cerr << "tidewharf: " << error << "\n";
    return 1;
  }
  Log::OpenFile(data_dir / "tidewharf.log");
  Log::Info("data directory " + data_dir.string());
  if (options.seed) Random::Global().Seed(*options.seed);

  auto store = SqlitePrefs::Open(data_dir);
  if (!store.store) {
    std::cerr << "tidewharf: " << store.error << "\n";
    Log::Error(store.error);
    return 1;
  }
  Prefs::Install(store.store);
  auto analytics = JsonLinesAnalyticsSink::Open(data_dir);
  if (analytics.sink)
    Analytics::Install(analytics.sink);
  else
    Log::Error(analytics.error);  // the game runs on; its events are dropped

  World world;
  // A headless run has no player to feel it.
  if (!options.headless) world.Services().Provide<HapticPulse>(std::make_shared<SdlHapticPulse>());
  std::string media_error;
  auto display = DisplayLoop::Open(world, options, media_error);
  if (!display) {
    std::cerr << "tidewharf: " << media_error << "\n";
    return 1;
  }
  content::GameOptions game;
  game.ads.remote_config = options.remote_config;
  game.ads.data_dir = data_dir;
  game.ads.seed = options.seed.value_or(0);
  game.ads.ads = options.ads == AdsMode::NoFill         ? content::AdsStartupMode::NoFill
                 : options.ads == AdsMode::ScriptedFill ? content::AdsStartupMode::ScriptedFill
                                                        : content::AdsStartupMode::Demo;
  content::RegisterScenes(world, game);
  if (!world.LoadSceneNow(content::kLoadingSceneIndex)) return 1;

  int code = display->Run(world);
  Log::CloseFile();
  return code;
}

}  // namespace tw::app
