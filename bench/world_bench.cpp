/*
 * Times a world step over groups of ten moving nodes, each group under its own parent.
 */
#include <benchmark/benchmark.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {

// A typical light game component: a little arithmetic on its node every frame.
struct Drifter : tw::Component {
  float phase = 0;
  void OnFrame() override {
    phase += GetWorld().GetTime().delta;
    GetNode().SetLocalPosition({phase, 0});
  }
};

void BM_WorldFrame(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; i += 10) {
    tw::Node* parent = world.CreateNode("group");
    for (int j = 0; j < 10; ++j) world.CreateNode("n", parent)->AddComponent<Drifter>();
  }
  // One untimed step keeps first-frame work out of the measurement.
  world.Step(1.0 / 60.0);
  for (auto _ : state) world.Step(1.0 / 60.0);
  // Only the drifters count as items: 1000 of them also bring 100 parents, which are stepped but
  // not counted.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
