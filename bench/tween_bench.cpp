#include <benchmark/benchmark.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_system.hpp"

namespace {

// One tween phase over a busy screen: node moves with the default ease, half of them on real time. The tweens are
// long enough never to end while the benchmark runs.
void BM_TweenStep(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    tw::Node* n = world.CreateNode("n");
    tw::TweenHandle h = tw::Tween::Move(n, {100.0f + i, 50.0f}, 1e9f);
    if (i % 2) h.SetRealTime();
  }
  world.Step(1.0 / 60.0);  // the tweens' first frame passes, so every later phase advances them all
  auto& tweens = world.EnsureSystem<tw::TweenSystem>();
  for (auto _ : state) tweens.Tweens(world);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
