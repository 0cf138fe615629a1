/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * printed text and the files it leaves in its data directory. RunApp carries out one run and
 * returns when the program has ended, so a test can prepare files before it and open the store or
 * log after it. Each test has its own directory, and runs that must share a save are given the
 * same one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace {

namespace fs = std::filesystem;

// The exit code starts at -1, a value outside the 0 to 255 that a program can return.
struct RunResult {
  int exit_code = -1;
  std::string output;
};

// Runs the real program with its output captured; arguments come from the tests, never from outside.
RunResult RunApp(const std::string& args, const std::string& env = "") {
  // The process id keeps test programs running side by side apart. Runs within one process share
  // the name, so they must follow one another.
  fs::path out = fs::temp_directory_path() / ("tw_app_out_" + std::to_string(::getpid()));
  // The env text goes in front of the program, so it can be variable settings or a whole env
  // command. Errors are sent to the same file after the output is redirected; with the two
  // redirections swapped they would miss it.
  std::string cmd = env + " '" + std::string(TW_APP_BINARY) + "' " + args + " > '" + out.string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  RunResult r;
  // std::system returns a wait status and not the exit code: on Linux an exit with 2 arrives as
  // 512, which WEXITSTATUS turns back into 2.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  r.output = text.str();
  fs::remove(out);
  return r;
}

class AppRunTest : public ::testing::Test {
 protected:
  // Clears what an earlier process with the same id may have left. The directory is not created
  // here, so a test that puts files in it first must make it.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_app_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AppRunTest, AHeadlessRunCreatesTheDataDirectoryWithItsStoreAndLog) {
  // Neither the directory nor its parent exists yet, so the program has to make both levels.
  RunResult r = RunApp("--headless --frames 10 --data-dir '" + (dir / "nested").string() + "'");
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(fs::exists(dir / "nested" / "prefs.sqlite3"));
  EXPECT_TRUE(fs::exists(dir / "nested" / "tidewharf.log"));
}

TEST_F(AppRunTest, AFirstRunSavesTheDefaultRecordAndASecondRunKeepsWhatWasSaved) {
  const std::string args = "--headless --frames 10 --data-dir '" + dir.string() + "'";
  ASSERT_EQ(RunApp(args).exit_code, 0);
  {
    // The store lives in this inner block so that it is released before the second run opens the
    // same database.
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    std::string saved = store.store->GetString("DataGame", "");
    // rfind with position 0 is a starts-with check: it looks for a match at the first character
    // only.
    EXPECT_EQ(saved.rfind("{\"Money\":50,", 0), 0u) << saved;
    // Progress made in a run must come back in the next one.
    std::string richer = "{\"Money\":1234" + saved.substr(saved.find(','));
    // Only the text before the first comma was exchanged, so the other fields are still exactly as
    // the program saved them.
    store.store->SetString("DataGame", richer);
  }
  ASSERT_EQ(RunApp(args).exit_code, 0);
  auto store = tw::SqlitePrefs::Open(dir);
  EXPECT_EQ(store.store->GetString("DataGame", "").rfind("{\"Money\":1234,", 0), 0u);
}

TEST_F(AppRunTest, ARemoteConfigurationFileIsFetchedAtStartUp) {
  fs::create_directories(dir);
  // The stream is a temporary: it is flushed and closed at the end of the statement, so the
  // program finds a complete file.
  std::ofstream(dir / "remote.json") << R"({"count_fish_to_new_scale":"3","banner_type":"0"})";
  RunResult r = RunApp("--headless --frames 30 --ads no-fill --remote-config '" + (dir / "remote.json").string() +
                       "' --data-dir '" + dir.string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  std::ifstream log(dir / "tidewharf.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("[info] Init RemoteConfig"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("[info] Fetch completed"), std::string::npos) << text.str();

  std::ofstream(dir / "broken.json") << "{ not json";
  r = RunApp("--headless --frames 30 --ads no-fill --remote-config '" + (dir / "broken.json").string() +
             "' --data-dir '" + dir.string() + "'");
  EXPECT_EQ(r.exit_code, 0) << "a bad remote document is a failed fetch, never a crash\n" << r.output;
}

TEST_F(AppRunTest, NoDisplayWithoutHeadlessSaysHowToRunHeadless) {
  // Takes the display variables away from the child alone, so the result is the same on a desktop
  // and on a build machine.
  RunResult r = RunApp("--frames 1 --data-dir '" + dir.string() + "'", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(AppRunTest, ABadCommandLineExitsWithUsage) {
  RunResult r = RunApp("--frames lots");
  // Code 2 stands for a command line that cannot be parsed; the start-up failures tested here end
  // with 1.
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.output.find("usage: tidewharf"), std::string::npos) << r.output;
}

TEST_F(AppRunTest, AnUnusableDataDirectoryIsAClearError) {
  fs::create_directories(dir);
  // A plain file in the directory's place fails for every user, whereas permission bits would not
  // stop root.
  std::ofstream(dir / "file") << "not a folder";
  RunResult r = RunApp("--headless --frames 1 --data-dir '" + (dir / "file").string() + "'");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find((dir / "file").string()), std::string::npos) << r.output;
}

// The demo ads of a seeded run report the same impressions, in the same order, whatever the code around them is
// rearranged into. The recorded files hold no timestamps; a line that gains one must drop it before comparing.
TEST_F(AppRunTest, ASeededDemoRunWritesTheRecordedAnalyticsAndAttributionLines) {
  ASSERT_EQ(RunApp("--headless --ads demo --seed 7 --frames 900 --data-dir '" + dir.string() + "'").exit_code, 0);
  auto read = [](const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const fs::path golden = TW_APP_GOLDEN_DIR;
  // Whole files are compared, so a changed order or a single changed character fails.
  EXPECT_EQ(read(dir / "analytics.jsonl"), read(golden / "demo_seed7_analytics.jsonl"));
  EXPECT_EQ(read(dir / "attribution.jsonl"), read(golden / "demo_seed7_attribution.jsonl"));
}

}  // namespace
