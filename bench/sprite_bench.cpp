// What sprites cost on the main thread: the start-up to the loading screen's first frame, the first draw of every
// drawing of the game, and a popup scaling in. Each round starts with cold caches, as a fresh start of the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window_backend.hpp"
#include "platform/tween/ease.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

constexpr double kFrame = 1.0 / 90;

std::vector<std::string> AllDrawings() {
  std::vector<std::string> paths;
  std::filesystem::path root = tw::Sprite::ArtRoot();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      paths.push_back(std::filesystem::relative(entry.path(), root).string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// From nothing to the loading screen on the surface: the scenes registered, the loading scene built and drawn once.
void BM_StartupToFirstFrame(benchmark::State& state) {
  tw::Log::SetConsole(false);
  for (auto _ : state) {
    tw::Sprite::ClearCache();
    tw::World world;
    world.EnsureSystem<tw::RenderSystem>().SetBackend(std::make_unique<tw::OffscreenBackend>(540, 960));
    tw::content::RegisterScenes(world, {});
    world.LoadSceneNow(tw::content::kLoadingSceneIndex);
    world.Step(kFrame);
    benchmark::DoNotOptimize(world.GetTime().frame);
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every drawing of the game loaded and drawn once, at half its own size: the scale of the 1080 x 1920 canvas on
// the 540 x 960 surface.
void BM_FirstDrawOfAllDrawings(benchmark::State& state) {
  tw::Log::SetConsole(false);
  std::vector<std::string> paths = AllDrawings();
  for (auto _ : state) {
    tw::Sprite::ClearCache();
    tw::OffscreenBackend backend(540, 960);
    tw::RenderContext& context = *backend.Context();
    context.Clear(tw::Color::Black());
    for (const std::string& path : paths) {
      tw::SpriteRef sprite = tw::Sprite::Load(path);
      tw::SpriteDraw d;
      d.sprite = sprite.get();
      d.pivot_px = {270, 480};
      d.size_px = sprite->native_size * 0.5f;
      context.DrawSprite(d);
    }
  }
  state.counters["drawings"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_FirstDrawOfAllDrawings)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game's popup panel scaling in over 30 frames with the OutBack ease, as the game's popups open, in a window
// (software-drawn where there is no GPU, as under the dummy video driver). The round's time is all 30 frames; the
// slowest frame of all rounds is its own counter, to hold against the 11.1 ms frame. Frames are paced at 90 a second
// and only their work is timed.
void BM_PopupScaleIn30Frames(benchmark::State& state) {
  tw::Log::SetConsole(false);
  double worst_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tw::Sprite::ClearCache();
    auto world = std::make_unique<tw::World>();
    std::string error;
    std::unique_ptr<tw::WindowBackend> window = tw::WindowBackend::Open("popup bench", 540, 960, error);
    if (!window) return state.SkipWithError(error.c_str());
    world->EnsureSystem<tw::RenderSystem>().SetBackend(std::move(window));
    world->CreateNode("Camera")->AddComponent<tw::Camera2D>();
    tw::Canvas& canvas = tw::CreateCanvas(*world, "Canvas");
    tw::Node* popup = world->CreateNode("Popup", &canvas.GetNode());
    popup->AddComponent<tw::RectTransform>()->extra_size = {900, 1100};
    popup->AddComponent<tw::Image>(tw::Sprite::Load("ui/popup_panel.svg"));
    popup->SetLocalScale({0, 0});
    world->Step(kFrame);
    state.ResumeTiming();
    for (int frame = 1; frame <= 30; ++frame) {
      float s = tw::ApplyEase(tw::Ease::OutBack, static_cast<float>(frame) / 30);
      popup->SetLocalScale({s, s});
      auto start = std::chrono::steady_clock::now();
      world->Step(kFrame);
      std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      worst_ms = std::max(worst_ms, took.count());
      // The rest of the frame is the display's wait, when other threads get on with their work.
      state.PauseTiming();
      std::this_thread::sleep_until(start + std::chrono::microseconds(11111));
      state.ResumeTiming();
    }
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["worst_frame_ms"] = worst_ms;
}
BENCHMARK(BM_PopupScaleIn30Frames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
