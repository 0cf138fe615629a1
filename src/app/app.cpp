#include "app/app.hpp"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/data_dir.hpp"
#include "app/options.hpp"
#include "content/scenes.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/prefs/sqlite_prefs.hpp"

namespace tw::app {
namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
constexpr std::uint64_t kDefaultHeadlessFrames = 600;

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

  World world;
  content::RegisterScenes(world);
  if (!world.LoadSceneNow(content::kLoadingSceneIndex)) return 1;

  std::uint64_t frames = options.frames.value_or(options.headless ? kDefaultHeadlessFrames : 0);
  for (std::uint64_t frame = 1; frames == 0 || frame <= frames; ++frame) {
    world.Step(kFixedFrame);
    if (world.QuitRequested()) break;
  }
  Log::CloseFile();
  return 0;
}

}  // namespace tw::app
