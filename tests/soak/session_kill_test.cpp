#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/game_state_content.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "soak/saved_state.hpp"
#include "soak/session.hpp"
#include "state/data_inventory.hpp"

namespace tw::soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A start-up and the opening seconds of play: enough for the title, a cast, a processed fish or a served
// customer, short enough that a hundred kills fit in a test run.
constexpr int kSessionFrames = 1800;
constexpr int kLanes = 5;
constexpr int kKillsInCi = 100;
// The index of the customers' script in PlayScripts().
constexpr size_t kCustomersScript = 2;

/// How many kills: TW_SOAK_KILLS for a long run, else the quick count.
int Kills() {
  const char* asked = std::getenv("TW_SOAK_KILLS");
  const int kills = asked ? std::atoi(asked) : 0;
  return kills > 0 ? kills : kKillsInCi;
}

/// A bag with fish to process and dishes to serve, so the first sessions already write every record.
void SeedStore(const fs::path& dir) {
  fs::remove_all(dir);
  auto opened = SqlitePrefs::Open(dir);
  ASSERT_TRUE(opened.store) << opened.error;
  opened.store->SetString("DataInventory",
                          R"({"unscaledFish":[{"fish_name":"Sardine"},{"fish_name":"Sardine"}],)"
                          R"("scaledFish":[{"fish_name":"Sardine","value":40},{"fish_name":"Tuna","value":500}]})");
}

/// The customers' script serves two dishes, and the processed ones are too few and too small to satisfy a
/// customer with them: before each of its rounds the bag gets two that do, beside the caught fish it holds.
void ReadyDishes(const fs::path& dir) {
  auto opened = SqlitePrefs::Open(dir);
  if (!opened.store) return;
  DataInventory bag;
  if (!ReadDataInventory(opened.store->GetString(DataInventory::kKey, ""), bag).Ok()) return;
  bag.scaledFish = {{"Sardine", 40}, {"Tuna", 500}};
  opened.store->SetString(DataInventory::kKey, DataInventoryToJson(bag));
}

/// Waits for a session; true when it was killed or ended well.
bool Ended(pid_t child, std::string& why) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return why = "lost the session", false;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  why = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                          : "died of signal " + std::to_string(WTERMSIG(status));
  return false;
}

/// One data directory played again and again: each session killed at a random moment of its script's whole
/// length, the save read back after every kill and compared with the one before.
struct Lane {
  fs::path dir;
  int kills = 0;
  std::uint64_t seed = 0;
  std::vector<std::string> failures;
  /// The save after the whole sessions and after the last kill.
  SavedState first;
  SavedState last;

  void Play(const AuthoredData& ladders) {
    const std::vector<fs::path> scripts = PlayScripts();
    std::mt19937_64 random(seed);
    // Round r plays script r mod 3; the warm-ups play -1, -2, -3 for scripts 0, 1, 2.
    const auto script_of = [&](int round) {
      return static_cast<size_t>(round >= 0 ? round % static_cast<int>(scripts.size()) : -round - 1);
    };
    const auto session = [&](int round) {
      return Session{dir, seed + static_cast<std::uint64_t>(round + 10), scripts[script_of(round)], kSessionFrames};
    };
    // One whole session of each script first (the very first start also builds the store, so the first script
    // is timed again): the kills then land anywhere in a session on any machine, sanitizers included.
    std::vector<long long> length(scripts.size());
    for (size_t warm_up = 0; warm_up <= scripts.size(); ++warm_up) {
      const int round = -static_cast<int>(warm_up % scripts.size()) - 1;
      const auto begun = Clock::now();
      const pid_t whole = StartSession(session(round));
      std::string why;
      if (whole < 0 || !Ended(whole, why)) return Fail("a whole session " + why);
      length[warm_up % scripts.size()] =
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count();
    }
    first = ReadSavedState(dir, ladders);
    SavedState before = first;
    for (int round = 1; round <= kills && failures.empty(); ++round) {
      if (script_of(round) == kCustomersScript) ReadyDishes(dir);
      const pid_t child = StartSession(session(round));
      if (child < 0) return Fail("round " + std::to_string(round) + ": the session did not start");
      std::uniform_int_distribution<long long> moment(0, length[script_of(round)] * 11 / 10);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      ::kill(child, SIGKILL);
      std::string why;
      if (!Ended(child, why)) Fail("round " + std::to_string(round) + ": " + why);
      const SavedState after = ReadSavedState(dir, ladders);
      for (const std::string& fault : after.faults) Fail("round " + std::to_string(round) + ": " + fault);
      for (const std::string& loss : Regressions(before, after)) Fail("round " + std::to_string(round) + ": " + loss);
      before = after;
    }
    last = before;
  }
  void Fail(const std::string& what) { failures.push_back(dir.string() + ": " + what); }
};

TEST(SessionKill, EveryKillLeavesASoundSaveThatNeverLosesProgress) {
  const AuthoredDataResult ladders = LoadAuthoredData(content::DefaultAssetsDir() / "data");
  ASSERT_TRUE(ladders.data) << ladders.error;
  const fs::path root = fs::temp_directory_path() / ("tw_session_kill_" + std::to_string(::getpid()));
  const int kills = Kills();
  std::vector<Lane> lanes(kLanes);
  for (int i = 0; i < kLanes; ++i) {
    lanes[static_cast<size_t>(i)].dir = root / ("lane" + std::to_string(i));
    lanes[static_cast<size_t>(i)].kills = kills / kLanes + (i < kills % kLanes ? 1 : 0);
    lanes[static_cast<size_t>(i)].seed = 20261228u + static_cast<std::uint64_t>(i) * 1000;
    SeedStore(lanes[static_cast<size_t>(i)].dir);
  }
  std::vector<std::thread> players;
  for (Lane& lane : lanes) players.emplace_back([&] { lane.Play(*ladders.data); });
  for (std::thread& player : players) player.join();
  bool sound = true;
  for (const Lane& lane : lanes)
    for (const std::string& failure : lane.failures) {
      ADD_FAILURE() << failure;
      sound = false;
    }
  // The kills landed in play that writes: between them fish were caught and processed and customers paid.
  int caught = 0, processed = 0;
  double earned = 0;
  for (const Lane& lane : lanes) {
    caught += lane.last.fish_caught - lane.first.fish_caught;
    processed += lane.last.fish_processed - lane.first.fish_processed;
    earned += lane.last.worth - lane.first.worth;
  }
  EXPECT_GT(caught, 0);
  EXPECT_GT(processed, 0);
  EXPECT_GT(earned, 0);
  // A failing lane keeps its directory, with the last session's output, for a look.
  if (sound && !::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace tw::soak
