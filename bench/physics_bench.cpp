// One physics step of a crowded sea: 1,000 dynamic bodies, each asking which colliders lie within a circle around
// it (as every fish does for its neighbours), then the step itself with its contact bookkeeping.

#include <benchmark/benchmark.h>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_system.hpp"

namespace {

class NeighbourQuery : public tw::Component {
 public:
  void OnPhysicsStep() override {
    found += tw::Physics(GetWorld()).OverlapCircleAll(GetNode().Position(), radius).size();
  }
  float radius = 1.5f;
  std::size_t found = 0;
};

void BM_PhysicsStepWithNeighbourQueries(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  tw::PhysicsSystem& physics = tw::Physics(world);
  physics.SetGravity({0, 0});
  tw::Random::Global().Seed(7);
  const int count = static_cast<int>(state.range(0));
  const int side = 40;  // bodies per row, 1 unit apart
  for (int i = 0; i < count; ++i) {
    tw::Node* n = world.CreateNode("fish");
    n->SetPosition({static_cast<float>(i % side), static_cast<float>(i / side)});
    auto* body = n->AddComponent<tw::Body2D>();
    body->SetVelocity({tw::Random::Global().Range(-1.0f, 1.0f), tw::Random::Global().Range(-1.0f, 1.0f)});
    auto* circle = n->AddComponent<tw::CircleCollider2D>();
    circle->SetRadius(0.3f);
    circle->SetTrigger(true);
    n->AddComponent<NeighbourQuery>();
  }
  const double step = world.GetTime().fixed_delta;
  world.Step(step);  // starts the components
  for (auto _ : state) world.Step(step);
  state.SetItemsProcessed(state.iterations() * count);
  tw::Log::SetConsole(true);
}
BENCHMARK(BM_PhysicsStepWithNeighbourQueries)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
