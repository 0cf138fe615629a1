// One frame of the sea with 30, 300 and 3,000 fish: the flock alone, and the fish health (line of sight to the
// hook) alone. "frame_share" is the frame's part of 11.1 ms.
//
// For the flock the sea grows with the count, so the fish stay as dense as the spawners keep them in the hub and
// each fish has as many neighbours to weigh whatever the count. A fish's health asks nothing of other fish: its
// frame is measured with every count in the hub's own sea and rocks, where each fish's line to the hook is as long
// as in the game. In a sea grown with the count (BM_FishHealthGrownSeaFrame) the lines lengthen with the sea, three
// times as large a share of the fish is hidden behind rocks at 3,000 as at 300, and each of those fades out: more work
// a fish.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fishing/fish_health.hpp"
#include "fishing/fish_movement.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/hook_launcher_port.hpp"
#include "fishing/sea_layers.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_system.hpp"

namespace {

constexpr double kFrame = 1.0 / 90.0;
constexpr double kBudget = 0.0111;
// The hub's sea holds 30 fish in 20 x 38.8 units.
constexpr float kWidth = 20;
constexpr float kDepth = 38.8f;
constexpr int kBaseCount = 30;

/// A hook that is always out, at a fixed place.
class OutLauncher : public tw::HookLauncherPort {
 public:
  OutLauncher() { launcher_state_ = HookLauncherState::Firing; }
  void setLauncherState(HookLauncherState newState) override { launcher_state_ = newState; }
  void exitIdleState() override {}
  bool HasCurrentHook() const override { return true; }
  tw::Vec2 CurrentHookPosition() const override { return {0, -5}; }
  void SteerHook(float, tw::Vec2) override {}
};

// The hub's sea holds six rocks.
constexpr int kHubRocks = 6;

enum class Part { kFlock, kHealth };
enum class Sea { kGrowsWithCount, kHub };

void BuildSea(tw::World& world, int count, Part part, Sea sea) {
  const bool grows = sea == Sea::kGrowsWithCount;
  const float scale = grows ? std::sqrt(static_cast<float>(count) / kBaseCount) : 1.0f;
  const float half = kWidth * scale / 2;
  const float bottom = -kDepth * scale;
  auto* manager = world.CreateNode("GameManager")->AddComponent<tw::GameManager>();
  auto place = [&](const char* name, tw::Vec2 at) {
    tw::Node* n = world.CreateNode(name);
    n->SetPosition(at);
    return n->GetHandle();
  };
  manager->trs_bound_top = place("Top", {0, 0});
  manager->trs_bound_bot = place("Bottom", {0, bottom});
  manager->trs_bound_left = place("Left", {-half, 0});
  manager->trs_bound_right = place("Right", {half, 0});
  manager->hook_launcher = tw::Handle<tw::HookLauncherPort>(world.CreateNode("Boat")->AddComponent<OutLauncher>());
  for (int i = 0; i < (grows ? count / 10 : kHubRocks); ++i) {
    tw::Node* rock = world.CreateNode("Rock");
    rock->SetLayer(tw::sea_layers::kObstacle);
    rock->SetPosition({tw::Random::Global().Range(-half, half), tw::Random::Global().Range(bottom, 0.0f)});
    rock->AddComponent<tw::BoxCollider2D>()->SetSize({2, 1.5f});
  }
  const char* kinds[] = {"Sardine", "Anchovy", "Mackerel"};
  for (int i = 0; i < count; ++i) {
    tw::Node* fish = world.CreateNode("Fish");
    fish->SetTag("Fish");
    fish->SetLayer(tw::sea_layers::kFish);
    fish->SetPosition({tw::Random::Global().Range(-half, half), tw::Random::Global().Range(bottom, 0.0f)});
    auto* body = fish->AddComponent<tw::CircleCollider2D>();
    body->SetRadius(0.4f);
    body->SetTrigger(true);
    if (part == Part::kFlock) {
      auto* movement = fish->AddComponent<tw::FishMovement>();
      movement->fishName = kinds[i % 3];
      movement->deepth = 1 + i % 12;
      movement->fishLayer = tw::sea_layers::kFishMask;
      movement->hookLayer = tw::sea_layers::kHookMask;
      movement->obstacleLayer = tw::sea_layers::kObstacleMask;
      // Staggered as fish spawned a second apart are.
      movement->directionIntervalTimer = static_cast<float>(i % 45) / 90.0f;
    } else {
      fish->AddComponent<tw::FishHealth>()->obstacleLayer = tw::sea_layers::kObstacleMask;
    }
  }
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
}

// A flock gathers over time (every fish swims to its band's line), so a sea is measured only over its first
// seconds and then built again: the figure is the same however many frames the library chooses to run.
constexpr int kFramesPerSea = 180;

void SeaFrame(benchmark::State& state, Part part, Sea sea) {
  tw::Log::SetConsole(false);
  std::unique_ptr<tw::World> world;
  int frames = kFramesPerSea;
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    if (frames == kFramesPerSea) {
      state.PauseTiming();
      world.reset();
      tw::Random::Global().Seed(7);
      world = std::make_unique<tw::World>();
      tw::Physics(*world);
      BuildSea(*world, static_cast<int>(state.range(0)), part, sea);
      frames = 0;
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    world->Step(kFrame);
    spent += std::chrono::steady_clock::now() - start;
    ++frames;
  }
  state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kBudget;
}

void BM_FlockFrame(benchmark::State& state) { SeaFrame(state, Part::kFlock, Sea::kGrowsWithCount); }
void BM_FishHealthFrame(benchmark::State& state) { SeaFrame(state, Part::kHealth, Sea::kHub); }
void BM_FishHealthGrownSeaFrame(benchmark::State& state) { SeaFrame(state, Part::kHealth, Sea::kGrowsWithCount); }

// The two halves of the grown sea's health frame apart. Drift: that sea with every fish moved by the bench as far as a
// fish swims in a frame, so the frame holds only what the physics does with moving colliders (their sync and the two
// broad phases). Sight: every fish's line of sight to the hook, the queries alone, outside any frame.
void BM_DriftFrame(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::Random::Global().Seed(7);
  tw::World world;
  tw::Physics(world);
  BuildSea(world, static_cast<int>(state.range(0)), Part::kHealth, Sea::kGrowsWithCount);
  std::vector<tw::Node*> fish = world.FindAllByTag("Fish");
  float heading = 0;
  for (auto _ : state) {
    heading += 0.05f;
    const tw::Vec2 step{std::cos(heading) * 0.055f, std::sin(heading) * 0.055f};
    for (tw::Node* f : fish) f->SetPosition(f->Position() + step);
    world.Step(kFrame);
  }
}

void BM_SightLines(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::Random::Global().Seed(7);
  tw::World world;
  tw::PhysicsSystem& physics = tw::Physics(world);
  BuildSea(world, static_cast<int>(state.range(0)), Part::kHealth, Sea::kGrowsWithCount);
  std::vector<tw::Vec2> eyes;
  for (tw::Node* f : world.FindAllByTag("Fish")) eyes.push_back(f->Position());
  const tw::Vec2 hook = OutLauncher().CurrentHookPosition();
  for (auto _ : state) {
    int blocked = 0;
    for (tw::Vec2 eye : eyes) blocked += physics.SightBlocked(eye, hook, tw::sea_layers::kObstacleMask) ? 1 : 0;
    benchmark::DoNotOptimize(blocked);
  }
}

BENCHMARK(BM_FlockFrame)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FishHealthFrame)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FishHealthGrownSeaFrame)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriftFrame)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SightLines)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
