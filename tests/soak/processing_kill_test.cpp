#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "content/game_state_content.hpp"
#include "content/processing_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "platform/ui/slider.hpp"
#include "processing/confirm_done_ui.hpp"
#include "processing/fish_scale.hpp"
#include "processing/scale_health.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "processing/ui_burn_manager.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBagBefore =
    R"({"unscaledFish":[{"fish_name":"Sardine"},{"fish_name":"Anchovy"}],"scaledFish":[]})";
constexpr const char* kBagAfter =
    R"({"unscaledFish":[{"fish_name":"Anchovy"}],"scaledFish":[{"fish_name":"Sardine","value":)";
constexpr double kFrame = 1.0 / 60;

// The child: the game state, the hub's bag and the processing scene over the real store, playing one fish from
// arrival to the return to the boat at a pace of about a millisecond a frame, so a kill can land anywhere.
[[noreturn]] void PlayOneFish(const fs::path& dir) {
  tw::Log::SetConsole(false);
  auto opened = tw::SqlitePrefs::Open(dir);
  if (!opened.store) ::_exit(2);
  tw::World world;
  world.Services().Provide<tw::PrefsStore>(opened.store);
  world.Scenes().Register(0, "0_Loading", [](tw::World& w) { tw::content::PlaceGameState(w); });
  world.Scenes().Register(1, "1_Hub World", [](tw::World& w) { tw::content::PlaceHubGameState(w); });
  world.Scenes().Register(2, "2_Processing",
                          [](tw::World& w) { tw::content::PlaceProcessing(w, tw::content::DefaultAssetsDir()); });
  auto step = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      world.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(800));
    }
  };
  world.LoadSceneNow(0);
  step(kFrame);
  world.LoadSceneNow(1);
  step(kFrame);
  world.LoadSceneNow(2);
  step(1.4);
  tw::ScalingSceneManager& scene = *tw::ScalingSceneManager::Instance();
  const auto scales = scene.instantiatedFish.Get()->List_scale();
  for (const auto& scale : scales)
    if (tw::ScaleHealth* s = scale.Get()) s->ApplyDamage(1000);
  step(2.6);
  tw::UIBurnManager& bar = *scene.ui_burn_manager.Get();
  bar.markerSpeed = 0;
  bar.slider_burn_progress.Get()->SetValue(0.5f);
  bar.BurnBtn();
  step(3.3);
  tw::Node* panel = world.FindByName(tw::ConfirmDoneUI::kPanelName);
  if (!panel) ::_exit(3);
  panel->GetComponent<tw::ConfirmDoneUI>()->OnReturnToBoat();
  step(0.2);
  ::_exit(world.ActiveSceneName() == "1_Hub World" ? 0 : 4);
}

TEST(ProcessingKill, AKillAtAnyMomentLeavesTheFishInTheBagOrCommittedAsItsDish) {
  const fs::path dir = fs::temp_directory_path() / ("tw_processing_kill_" + std::to_string(::getpid()));
  auto fresh_bag = [&] {
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    return store.store && store.store->SetString("DataInventory", kBagBefore);
  };
  // One whole run first: the kills then land anywhere in a run as long as this machine's (sanitizers included),
  // and past its end by half again, so that a loaded machine's slower runs are still killed after the write-back.
  ASSERT_TRUE(fresh_bag());
  const auto begun = std::chrono::steady_clock::now();
  const pid_t whole = ::fork();
  ASSERT_GE(whole, 0);
  if (whole == 0) PlayOneFish(dir);
  int whole_status = 0;
  ::waitpid(whole, &whole_status, 0);
  ASSERT_TRUE(WIFEXITED(whole_status) && WEXITSTATUS(whole_status) == 0) << whole_status;
  const auto run_length =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);

  std::mt19937 random(20261227);
  std::uniform_int_distribution<long long> moment(0, run_length.count() * 3 / 2);
  int kept = 0, committed = 0;
  for (int run = 0; run < 50; ++run) {
    ASSERT_TRUE(fresh_bag());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayOneFish(dir);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "run " << run << " status " << status;

    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    const std::string bag = store.store->GetString("DataInventory", "");
    if (bag == kBagBefore) {
      ++kept;
    } else {
      ++committed;
      EXPECT_EQ(bag.rfind(kBagAfter, 0), 0u) << "run " << run << ": " << bag;
      EXPECT_EQ(bag.substr(bag.size() - 3), "}]}") << bag;
    }
  }
  fs::remove_all(dir);
  // The random moments reach both sides of the write-back.
  EXPECT_GT(kept, 0);
  EXPECT_GT(committed, 0);
}

}  // namespace
