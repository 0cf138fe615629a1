#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

class AutoplayToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_autoplay_tool_" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  int Run(const std::string& args) {
    const std::string cmd =
        "'" + std::string(TW_AUTOPLAY_BINARY) + "' " + args + " > '" + (dir / "report.txt").string() + "' 2>&1";
    fs::create_directories(dir);
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir;
};

// Two game minutes are enough for a full bag and its dishes: the player the tool drives fishes and processes by
// pointer alone, and the report and the store agree on what it did.
TEST_F(AutoplayToolTest, TwoGameMinutesCatchAndProcessFishAndTheReportReadsTheStore) {
  ASSERT_EQ(Run("--data-dir '" + dir.string() + "' --seed 11 --minutes 2 --ads scripted-fill"), 0)
      << tw::test::ReadText(dir / "report.txt");
  auto store = tw::test::OpenStore(dir);
  ASSERT_TRUE(store);
  const int caught = store->GetInt("count_fish_caught", 0);
  EXPECT_GE(caught, 3);
  const auto game = nlohmann::json::parse(store->GetString("DataGame", ""), nullptr, false);
  EXPECT_GT(game.value("Count_fish_scaled", 0), 0) << game;

  const std::string report = tw::test::ReadText(dir / "report.txt");
  EXPECT_NE(report.find("minute 2.0: money "), std::string::npos) << report;
  EXPECT_NE(report.find("fish caught: " + std::to_string(caught) + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find("inter at main_play_button: 1"), std::string::npos) << report;
}

// Stopped by a signal once it has caught a fish, the tool ends after the frame it is in with its report, and the
// catch is in the store.
TEST_F(AutoplayToolTest, ATerminatedRunReportsAndKeepsWhatWasPlayed) {
  fs::create_directories(dir);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl(TW_AUTOPLAY_BINARY, TW_AUTOPLAY_BINARY, "--data-dir", dir.c_str(), "--seed", "11", "--minutes", "30",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  std::string report;
  char line[512];
  bool signalled = false;
  while (std::fgets(line, sizeof line, lines)) {
    report += line;
    if (!signalled && std::string(line).find("fish caught 1,") != std::string::npos) {
      ::kill(child, SIGTERM);
      signalled = true;
    }
  }
  std::fclose(lines);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(signalled) << report;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
  EXPECT_NE(report.find("(stopped)"), std::string::npos) << report;
  EXPECT_NE(report.find("== economy =="), std::string::npos) << report;
  auto store = tw::test::OpenStore(dir);
  ASSERT_TRUE(store);
  EXPECT_GE(store->GetInt("count_fish_caught", 0), 1);
}

// Three mackerels under the scaler, the first with a bonus scale set: every fish is scraped bare and cooked, none
// given up with Done, though the scaler breaks scales that a stroke meets too fast.
TEST_F(AutoplayToolTest, EveryFishIsScrapedBareBonusSetsIncluded) {
  {
    fs::create_directories(dir);
    auto store = tw::test::OpenStore(dir);
    ASSERT_TRUE(store);
    store->SetString("DataGame", R"({"Money":50,"KnifeUpgradeProgress":1,"Count_fish_scaled":5})");
    store->SetString("DataInventory", R"({"unscaledFish":[{"fish_name":"Mackerel"},{"fish_name":"Mackerel"},)"
                                      R"({"fish_name":"Mackerel"}],"scaledFish":[]})");
  }
  ASSERT_EQ(Run("--data-dir '" + dir.string() + "' --seed 3 --minutes 1.2 --ads no-fill"), 0)
      << tw::test::ReadText(dir / "report.txt");
  const std::string log = tw::test::RunLog(dir);
  size_t bare = 0;
  for (size_t at = log.find("All scales removed"); at != std::string::npos; at = log.find("All scales removed", at + 1))
    ++bare;
  EXPECT_EQ(bare, 3u) << log;
  EXPECT_EQ(log.find("Done button clicked!"), std::string::npos) << log;
  auto store = tw::test::OpenStore(dir);
  ASSERT_TRUE(store);
  const auto game = nlohmann::json::parse(store->GetString("DataGame", ""), nullptr, false);
  EXPECT_EQ(game.value("Count_fish_scaled", 0), 8) << game;
}

TEST_F(AutoplayToolTest, BadCommandLinesAreRefusedWithTheUsage) {
  for (const std::string args : {"--minutes 1", "--data-dir x --minutes soon", "--data-dir x --ads sometimes",
                                 "--data-dir x --seed", "--data-dir x --fast yes", "--data-dir x --batch 1.5"}) {
    EXPECT_EQ(Run(args), 2) << args;
    EXPECT_NE(tw::test::ReadText(dir / "report.txt").find("usage: autoplay"), std::string::npos) << args;
  }
}

}  // namespace
