#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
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

constexpr int kLanes = 5;
constexpr int kKillsInCi = 100;

/// How many kills: TW_SOAK_KILLS for a long run, else the quick count.
int Kills() {
  const char* asked = std::getenv("TW_SOAK_KILLS");
  const int kills = asked ? std::atoi(asked) : 0;
  return kills > 0 ? kills : kKillsInCi;
}

/// What a round's bag holds when its session starts, and so what the autoplayer does first: with nothing in the
/// bag it fishes, with caught fish it processes, with dishes it serves.
enum class Errand { Fish, Process, Serve };
constexpr Errand kErrands[] = {Errand::Fish, Errand::Process, Errand::Serve};
// Game minutes of each errand's session: the title with its ad and then enough for a catch, a fish on the board,
// or a customer fed who pays and whose payment is claimed; short enough that a hundred kills fit in a test run.
constexpr double kSessionMinutes[] = {0.65, 0.5, 0.8};

/// The bag a round starts from. The processed dishes are too few and too small to satisfy a customer in half a
/// minute, so a serving round gets two that do, beside the caught fish the bag holds.
void StageBag(const fs::path& dir, Errand errand) {
  auto opened = SqlitePrefs::Open(dir);
  ASSERT_TRUE(opened.store) << opened.error;
  DataInventory bag;
  // A fresh directory has no bag yet: it starts from the empty one.
  ReadDataInventory(opened.store->GetString(DataInventory::kKey, ""), bag);
  switch (errand) {
    case Errand::Fish: bag = {}; break;
    case Errand::Process:
      bag.unscaledFish = {DataFishUnScaled("Sardine"), DataFishUnScaled("Sardine")};
      bag.scaledFish.clear();
      break;
    case Errand::Serve: bag.scaledFish = {{"Sardine", 40}, {"Tuna", 500}}; break;
  }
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

/// One data directory played again and again: each session killed at a random moment of its whole length, the
/// save read back after every kill and compared with the one before.
struct Lane {
  fs::path dir;
  int kills = 0;
  std::uint64_t seed = 0;
  std::vector<std::string> failures;
  /// The save after the whole sessions and after the last kill.
  SavedState first;
  SavedState last;
  /// The money customers paid in the serving rounds.
  double paid = 0;

  void Play(const AuthoredData& ladders) {
    std::mt19937_64 random(seed);
    constexpr int kKinds = static_cast<int>(std::size(kErrands));
    // Round r starts errand r mod 3; the warm-ups play -1, -2, -3 for errands 0, 1, 2.
    const auto kind_of = [](int round) { return static_cast<size_t>(round >= 0 ? round % kKinds : -round - 1); };
    const auto start = [&](int round) {
      StageBag(dir, kErrands[kind_of(round)]);
      return StartSession(Session{dir, seed + static_cast<std::uint64_t>(round + 10), kSessionMinutes[kind_of(round)]});
    };
    // One whole session of each errand first: the kills then land anywhere in a session on any machine,
    // sanitizers included.
    std::vector<long long> length(std::size(kErrands));
    for (int warm_up = 0; warm_up < kKinds; ++warm_up) {
      const auto begun = Clock::now();
      const pid_t whole = start(-warm_up - 1);
      std::string why;
      if (whole < 0 || !Ended(whole, why)) return Fail("a whole session " + why);
      length[static_cast<size_t>(warm_up)] =
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count();
    }
    first = ReadSavedState(dir, ladders);
    SavedState before = first;
    for (int round = 1; round <= kills && failures.empty(); ++round) {
      const pid_t child = start(round);
      if (child < 0) return Fail("round " + std::to_string(round) + ": the session did not start");
      std::uniform_int_distribution<long long> moment(0, length[kind_of(round)] * 11 / 10);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      ::kill(child, SIGKILL);
      std::string why;
      if (!Ended(child, why)) Fail("round " + std::to_string(round) + ": " + why);
      const SavedState after = ReadSavedState(dir, ladders);
      for (const std::string& fault : after.faults) Fail("round " + std::to_string(round) + ": " + fault);
      for (const std::string& loss : Regressions(before, after)) Fail("round " + std::to_string(round) + ": " + loss);
      // Nothing is caught before the dishes are served, so no collection chest pays in these rounds: only
      // customers do.
      if (kErrands[kind_of(round)] == Errand::Serve) paid += std::max(0.0, after.money - before.money);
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
    fs::remove_all(lanes[static_cast<size_t>(i)].dir);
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
  double earned = 0, paid = 0;
  for (const Lane& lane : lanes) {
    caught += lane.last.fish_caught - lane.first.fish_caught;
    processed += lane.last.fish_processed - lane.first.fish_processed;
    earned += lane.last.worth - lane.first.worth;
    paid += lane.paid;
  }
  EXPECT_GT(caught, 0);
  EXPECT_GT(processed, 0);
  EXPECT_GT(earned, 0);
  EXPECT_GT(paid, 0);
  // A failing lane keeps its directory, with the last session's output, for a look.
  if (sound && !::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace tw::soak
