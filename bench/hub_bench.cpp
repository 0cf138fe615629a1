// One frame of the authored hub scene while the player walks the boat: its logic and physics alone, and the same
// frame drawn by the software renderer at 540x960. "frame_share" is the frame's part of the 11.1 ms of 90 fps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/game_state_content.hpp"
#include "content/hub_scene.hpp"
#include "fishing/joystick.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"

namespace {

constexpr double kFrame = 1.0 / 90.0;
constexpr double kBudget = 0.0111;

void BuildHub(tw::World& world, bool drawn) {
  world.Services().Provide<tw::PrefsStore>(std::make_shared<tw::MemoryPrefs>());
  if (drawn) world.EnsureSystem<tw::RenderSystem>().SetBackend(std::make_unique<tw::OffscreenBackend>(540, 960));
  tw::Physics(world);
  world.Scenes().Register(0, "0_Loading", [](tw::World& w) { tw::content::PlaceGameState(w); });
  world.Scenes().Register(1, "1_Hub World", [](tw::World& w) {
    tw::content::PlaceHubGameState(w);
    tw::content::PlaceHub(w, tw::content::DefaultAssetsDir());
  });
  world.LoadSceneNow(0);
  world.Step(kFrame);
  world.LoadSceneNow(1);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
}

void HubFrame(benchmark::State& state, bool drawn) {
  tw::Log::SetConsole(false);
  tw::World world;
  BuildHub(world, drawn);
  auto* stick = world.FindComponent<tw::Joystick>();
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Back and forth along the deck, through every zone.
    stick->Horizontal = (frame++ / 270) % 2 == 0 ? -1.0f : 1.0f;
    world.Step(kFrame);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kBudget;
}

void BM_HubFrameLogic(benchmark::State& state) { HubFrame(state, false); }
void BM_HubFrameDrawn540x960(benchmark::State& state) { HubFrame(state, true); }

BENCHMARK(BM_HubFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameDrawn540x960)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
