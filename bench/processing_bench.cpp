// The processing scene: one frame with the tuna's whole coat of scales on the board and the knife swept across
// it (logic, physics and contacts, then the same frame drawn at 540x960), and one frame of the towel wiping the
// squid's ink. "frame_share" is the frame's part of the 11.1 ms of 90 fps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "content/game_state_content.hpp"
#include "content/processing_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "processing/knife_movement.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/authored_data.hpp"
#include "state/player_inventory.hpp"

namespace {

constexpr double kFrame = 1.0 / 90.0;
constexpr double kBudget = 0.0111;

void EnterWith(tw::World& world, const std::string& species, bool drawn) {
  world.Services().Provide<tw::PrefsStore>(std::make_shared<tw::MemoryPrefs>());
  if (drawn) world.EnsureSystem<tw::RenderSystem>().SetBackend(std::make_unique<tw::OffscreenBackend>(540, 960));
  tw::Physics(world);
  world.Scenes().Register(0, "0_Loading", [](tw::World& w) { tw::content::PlaceGameState(w); });
  world.Scenes().Register(1, "1_Hub World", [](tw::World& w) { tw::content::PlaceHubGameState(w); });
  world.Scenes().Register(2, "2_Processing",
                          [](tw::World& w) { tw::content::PlaceProcessing(w, tw::content::DefaultAssetsDir()); });
  world.LoadSceneNow(0);
  world.Step(kFrame);
  world.LoadSceneNow(1);
  world.Step(kFrame);
  for (const auto& fish : tw::content::LoadedAuthoredData()->fish)
    if (fish->displayName == species) tw::PlayerInventory::Instance()->AddUnScaledFish(fish->Clone());
  world.LoadSceneNow(2);
  for (int i = 0; i < 160; ++i) world.Step(kFrame);
}

/// The pointer held and swept along the fish, there and back, a little further each frame.
void Sweep(tw::World& world, int frame) {
  const tw::Camera2D& camera = *tw::Camera2D::Main(world);
  const tw::Vec2 centre = tw::ScalingSceneManager::Instance()->targetPosition;
  const float x = 3 * std::sin(static_cast<float>(frame) * 0.05f);
  world.EnsureSystem<tw::InputSystem>().Apply(
      world, {tw::InputEvent::Type::PointerMove, camera.WorldToScreen(centre + tw::Vec2{x, 0.3f * std::cos(x)}), ""});
}

void Measure(benchmark::State& state, tw::World& world) {
  world.EnsureSystem<tw::InputSystem>().Apply(world, {tw::InputEvent::Type::PointerDown, {100, 500}, ""});
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    Sweep(world, frame++);
    world.Step(kFrame);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kBudget;
}

void KnifeFrame(benchmark::State& state, bool drawn) {
  tw::Log::SetConsole(false);
  tw::World world;
  EnterWith(world, "Tuna", drawn);
  // A knife without damage touches every scale and takes none off, so the coat stays whole for every frame.
  tw::ScalingSceneManager::Instance()->obj_Knife.Get()->GetComponent<tw::KnifeMovement>()->knifeDamage = 0;
  Measure(state, world);
}

void BM_ProcessingFrameLogic(benchmark::State& state) { KnifeFrame(state, false); }
void BM_ProcessingFrameDrawn540x960(benchmark::State& state) { KnifeFrame(state, true); }

void BM_TowelWipeStep(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  EnterWith(world, "Squid", false);
  Measure(state, world);
}

BENCHMARK(BM_ProcessingFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessingFrameDrawn540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowelWipeStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
