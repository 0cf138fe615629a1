#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {

// A light component that keeps the scheduler busy too: one in four starts a routine and asks for a delayed call.
struct Busy : tw::Component {
  explicit Busy(bool schedules) : schedules(schedules) {}
  bool schedules;
  tw::Routine Loop() {
    for (;;) co_await tw::NextFrame{};
  }
  void OnStart() override {
    if (!schedules) return;
    StartRoutine(Loop());
    Invoke("Later", 60, [] {});
  }
  void OnFrame() override { GetNode().SetLocalPosition({GetWorld().GetTime().delta, 0}); }
};

// `count` nodes as groups of ten: a root and nine children, every node with one component.
void BuildScene(tw::World& world, int count) {
  for (int i = 0; i < count; i += 10) {
    tw::Node* root = world.CreateNode("group");
    root->AddComponent<Busy>(i % 40 == 0);
    for (int j = 1; j < 10; ++j) world.CreateNode("n", root)->AddComponent<Busy>(j % 4 == 0);
  }
}

// A world with two scenes: the big one of `count` nodes and an empty one to unload it into.
struct UnloadWorld {
  explicit UnloadWorld(int count) {
    tw::Log::SetConsole(false);
    world.Scenes().Register(0, "big", [count](tw::World& w) { BuildScene(w, count); });
    world.Scenes().Register(1, "empty", [](tw::World&) {});
  }
  /// Loads the big scene and runs one frame, so every start, routine and delayed call is in place; then clears
  /// the caches, so both sizes unload from memory alike rather than the small one from a warm cache.
  void Load() {
    world.LoadSceneNow(0);
    world.Step(1.0 / 60.0);
    static std::vector<char> sweep(64 << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::ClobberMemory();
  }
  /// Seconds of this thread's processor time the unload of the big scene takes: on a shared machine, wall time
  /// would count whatever else ran meanwhile.
  double Unload() {
    const double begin = ThreadSeconds();
    world.LoadSceneNow(1);
    return ThreadSeconds() - begin;
  }
  static double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  tw::World world;
};

void BM_SceneUnload(benchmark::State& state) {
  UnloadWorld w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.Load();
    state.SetIterationTime(w.Unload());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both sizes in one run, interleaved, so the ratio compares like with like: linear means ten times the nodes cost
// about ten times as much; 12 leaves room for caches. The fastest unload of each size stands for it, as the least
// disturbed by whatever else the machine runs.
void BM_SceneUnloadIsLinear(benchmark::State& state) {
  constexpr double kMaxRatio = 12;
  UnloadWorld small(1000), large(10000);
  double small_best = 1e9, large_best = 1e9;
  for (auto _ : state) {
    small.Load();
    double s = small.Unload();
    large.Load();
    double l = large.Unload();
    small_best = std::min(small_best, s);
    large_best = std::min(large_best, l);
    state.SetIterationTime(s + l);
  }
  const double ratio = large_best / small_best;
  state.counters["ratio_10k_to_1k"] = ratio;
  state.SetLabel(std::string(ratio <= kMaxRatio ? "linear" : "NOT linear") +
                 ": 10,000 costs at most 12 times 1,000 (here " + std::to_string(ratio) + ")");
}
BENCHMARK(BM_SceneUnloadIsLinear)->UseManualTime()->Unit(benchmark::kMillisecond);

// One node made and destroyed in each frame of a scene of `count` nodes. Compared with BM_FrameOfScene of the same
// size, the difference is what the destroy costs, which must not grow with the scene.
void BM_FrameWithOneDestroy(benchmark::State& state) {
  UnloadWorld w(static_cast<int>(state.range(0)));
  w.Load();
  for (auto _ : state) {
    tw::Node* doomed = w.world.CreateNode("doomed");
    doomed->AddComponent<Busy>(true);
    w.world.Destroy(doomed);
    w.world.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_FrameWithOneDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfScene(benchmark::State& state) {
  UnloadWorld w(static_cast<int>(state.range(0)));
  w.Load();
  for (auto _ : state) w.world.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOfScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
