/*
 * Measures the cost of stepping a world full of animation state machines. A registered template
 * gives every instance a handler and a master with its own stack of eight states. Each frame the
 * master advances a counter that its conditions read, then calls StateUpdate.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "animation/animation_state_master.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {

// A handler that knows every clip and does nothing: the cost measured is the state machine's own.
struct NullHandler : tw::AnimationHandler {
  void playAnimation(const std::string& name) override { currentAnimation = name; }
  float getAnimationLength(const std::string&) override { return 0.5f; }
  void stopAllAnimations() override {}
};

struct BenchMaster : tw::AnimationStateMaster {
  int phase = 0;
  void PopulateConditionDictionary() override {
    Conditions.emplace();
    // One condition holds at a time, for 30 frames: at phase 65, 65 / 30 is 2, so just c2 is true;
    // at 240 it wraps to c0.
    for (int i = 0; i < 8; ++i)
      Conditions->emplace_back("c" + std::to_string(i), [this, i] { return (phase / 30) % 8 == i; });
  }
  void OnFrame() override {
    ++phase;
    StateUpdate();
  }
};

// Every call builds new states and blocks, so masters share none.
std::vector<std::shared_ptr<tw::AnimationState>> EightStates() {
  std::vector<std::shared_ptr<tw::AnimationState>> stack;
  for (int i = 0; i < 8; ++i) {
    auto s = std::make_shared<tw::AnimationState>();
    s->name = "S" + std::to_string(i);
    // The name must match a key from PopulateConditionDictionary.
    s->playCondition = tw::ConditionNameValuePair("c" + std::to_string(i), true);
    for (int b = 0; b < 2; ++b) {
      auto block = std::make_shared<tw::AnimationStateBlock>();
      block->animation = "clip" + std::to_string(b);
      s->blockExecutionOrder->push_back(block);
    }
    stack.push_back(s);
  }
  return stack;
}

void BM_OneFrameOfMasters(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  world.Templates().Register("Entity", [](tw::Node& n) {
    n.AddComponent<NullHandler>();
    n.AddComponent<BenchMaster>()->DefaultStateStack = EightStates();
  });
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.Instantiate("Entity");
  // An untimed step keeps first-frame work out of the loop.
  world.Step(1.0 / 60.0);
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OneFrameOfMasters)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
