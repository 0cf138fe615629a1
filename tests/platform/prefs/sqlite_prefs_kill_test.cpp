// A kill at any moment must lose no set that had returned: the game never flushes and phones kill apps at will.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/prefs_transaction.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

// Each key gets a kind and a value that only it has, so a torn or misplaced write cannot pass for a good one.
std::string KeyFor(int i) { return "entry/" + std::to_string(i); }
int IntFor(int i) { return i * 7 + 1; }
float FloatFor(int i) { return static_cast<float>(i) + 0.25f; }
std::string StringFor(int i) { return "value " + std::to_string(i) + std::string(static_cast<size_t>(i % 300), '.'); }

// The child's loop: one set per index, each reported through the pipe only after the set returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int first, int report_fd) {
  SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir);
  if (!opened.store) _exit(2);
  for (int i = first; i < first + 1'000'000; ++i) {
    bool ok = false;
    switch (i % 3) {
      case 0: ok = opened.store->SetInt(KeyFor(i), IntFor(i)); break;
      case 1: ok = opened.store->SetFloat(KeyFor(i), FloatFor(i)); break;
      default: ok = opened.store->SetString(KeyFor(i), StringFor(i)); break;
    }
    if (!ok || write(report_fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
  _exit(0);
}

// Kills and reaps the child however the test leaves.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() { Kill(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_;
};

// Reads whole reports; false at the end of the pipe.
bool ReadReport(int fd, int& index) {
  size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&index);
  while (got < sizeof index) {
    const ssize_t n = read(fd, bytes + got, sizeof index - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// A forked child running `writer` with the writing end of a pipe, and the reading end of its reports.
struct Writer {
  pid_t pid = -1;
  int reports = -1;
};

Writer ForkWriter(const std::function<void(int report_fd)>& writer) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    writer(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

TEST(SqlitePrefsKill, EveryCompletedSetSurvivesSigkill) {
  test::TempDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  std::vector<int> reported;
  int next = 0;
  // Three kills on the same file: the later rounds also start from a store that was left mid-write.
  for (int round = 0; round < 3; ++round) {
    const Writer writer = ForkWriter([&](int report_fd) { WriteUntilKilled(dir.Path(), next, report_fd); });
    ASSERT_GT(writer.pid, 0);
    Child child(writer.pid);

    const int wait_for = std::uniform_int_distribution<int>(1, 300)(random);
    int index = 0;
    for (int n = 0; n < wait_for; ++n) {
      ASSERT_TRUE(ReadReport(writer.reports, index)) << "the writer stopped early";
      reported.push_back(index);
    }
    // Let it run on into the middle of some later set before the kill.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(random)));
    child.Kill();
    while (ReadReport(writer.reports, index)) reported.push_back(index);
    close(writer.reports);
    next = reported.back() + 2;  // the index after the last report may have been mid-write: leave it alone

    SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
    ASSERT_TRUE(opened.store) << opened.error;
    for (int i : reported) {
      SCOPED_TRACE(KeyFor(i));
      switch (i % 3) {
        case 0: ASSERT_EQ(opened.store->GetInt(KeyFor(i), -1), IntFor(i)); break;
        case 1: ASSERT_EQ(opened.store->GetFloat(KeyFor(i), -1), FloatFor(i)); break;
        default: ASSERT_EQ(opened.store->GetString(KeyFor(i), ""), StringFor(i)); break;
      }
    }
  }
}

// The child: one committed set, then a transaction of two sets that it never closes; each step reported.
[[noreturn]] void KilledInsideATransaction(const std::filesystem::path& dir, int report_fd) {
  SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir);
  if (!opened.store) _exit(2);
  int step = 1;
  if (!opened.store->SetString("DataGame", "before") || write(report_fd, &step, sizeof step) != sizeof step) _exit(3);
  PrefsTransaction purchase(opened.store);
  step = 2;
  if (!opened.store->SetString("DataGame", "charged") || !opened.store->SetInt("Level", 1) ||
      write(report_fd, &step, sizeof step) != sizeof step)
    _exit(3);
  for (;;) pause();
}

TEST(SqlitePrefsKill, AKillInsideATransactionKeepsOnlyTheWritesBeforeIt) {
  test::TempDir dir;
  const Writer writer = ForkWriter([&](int report_fd) { KilledInsideATransaction(dir.Path(), report_fd); });
  ASSERT_GT(writer.pid, 0);
  Child child(writer.pid);
  int step = 0;
  ASSERT_TRUE(ReadReport(writer.reports, step));
  ASSERT_TRUE(ReadReport(writer.reports, step));
  ASSERT_EQ(step, 2);
  child.Kill();
  close(writer.reports);

  SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->GetString("DataGame", ""), "before");
  EXPECT_FALSE(opened.store->HasKey("Level"));
  EXPECT_TRUE(opened.store->SetInt("Level", 2)) << "the store left mid-transaction takes writes again";
}

}  // namespace
}  // namespace tw
