/*
 * Takes the program from its command line to an exit code. Arguments are checked before anything
 * is created; then the data directory, log and random seed are set up, and the world gets its
 * display and services before the loading scene is loaded and the frames run. Bad arguments give
 * 2, a failed setup step 1, and a completed setup the display loop's own result.
 */
#include "app/app.hpp"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/data_dir.hpp"
#include "app/display_loop.hpp"
#include "app/game_services.hpp"
#include "app/options.hpp"
#include "content/scenes.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"

namespace tw::app {
namespace {

// A variable that is set but empty counts as no display.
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
  // The log lives in the data directory, so failures before this point can only go to standard
  // error.
  Log::OpenFile(data_dir / "tidewharf.log");
  Log::Info("data directory " + data_dir.string());
  if (options.seed) Random::Global().Seed(*options.seed);

  World world;
  std::string media_error;
  // Declared after the world and so destroyed before it, which matters because the windowed loop
  // holds an AppFocus constructed from the world.
  auto display = DisplayLoop::Open(world, options, media_error);
  if (!display) {
    std::cerr << "tidewharf: " << media_error << "\n";
    return 1;
  }
  std::string service_error;
  if (!ProvideGameServices(world, options, data_dir, service_error)) {
    std::cerr << "tidewharf: " << service_error << "\n";
    Log::Error(service_error);
    return 1;
  }
  content::RegisterScenes(world, content::GameOptions{});
  if (!world.LoadSceneNow(content::kLoadingSceneIndex)) return 1;

  int code = display->Run(world);
  Log::CloseFile();
  return code;
}

}  // namespace tw::app
