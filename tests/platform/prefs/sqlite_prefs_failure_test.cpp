// The SQLite store when the disk or the file lets it down: a failed set says which file and key, keeps what was
// stored before, and leaves the store working once the cause is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

std::shared_ptr<SqlitePrefs> OpenOrFail(const std::filesystem::path& dir) {
  SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir);
  EXPECT_TRUE(opened.store) << opened.error;
  return opened.store;
}

// Files of this process may grow by only a little more while it lives, as on a full disk: writes past the limit
// fail (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(SqlitePrefsFailure, AFullDiskFailsTheSetKeepsTheOldValueAndTheStoreRecovers) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->SetString("DataGame", "saved"));
  ASSERT_TRUE(store->SetInt("Tutorial", 3));

  LogCapture log;
  Log::SetConsole(false);
  {
    FileSizeLimit full(64 * 1024);
    EXPECT_FALSE(store->SetString("DataGame", std::string(1 << 20, 'x')));
    EXPECT_FALSE(store->SetString("DataGame", std::string(1 << 20, 'y'))) << "the statement is reused after a failure";
    EXPECT_EQ(store->GetString("DataGame", ""), "saved");
  }
  Log::SetConsole(true);
  EXPECT_TRUE(log.Contains("preferences store " + store->Path().string() + ": cannot write \"DataGame\""));

  EXPECT_EQ(store->GetInt("Tutorial", 0), 3);
  EXPECT_TRUE(store->SetString("DataGame", "after"));
  EXPECT_TRUE(store->DeleteKey("Tutorial"));
  store.reset();
  store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("DataGame", ""), "after");
  EXPECT_FALSE(store->HasKey("Tutorial"));
}

// Someone reading or editing the save with the sqlite3 tool holds its lock for a moment; the game's set waits for
// it instead of failing.
TEST(SqlitePrefsFailure, ASetWaitsForAShortLockHeldByAnotherConnection) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('tool', 'int', 1)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_TRUE(store->SetInt("Tutorial", 5));
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(store->GetInt("Tutorial", 0), 5);
  EXPECT_EQ(store->GetInt("tool", 0), 1);
}

// SQLite keeps a NaN as NULL; the store reads it back as the NaN it was given, like the memory store, rather
// than losing the key.
TEST(SqlitePrefsFailure, ANotANumberFloatReadsBackAsStored) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  LogCapture log;
  ASSERT_TRUE(store->SetFloat("Volume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(store->HasKey("Volume"));
  EXPECT_TRUE(std::isnan(store->GetFloat("Volume", 1)));
  EXPECT_FALSE(log.Contains("holds no valid"));
}

// Makes a file unwritable for this process, even for root (as the immutable flag), until destroyed.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
    if (access(file_.c_str(), W_OK) != 0) return;
    immutable_ = SetImmutable(true);
  }
  ~ReadOnlyFile() {
    if (immutable_) SetImmutable(false);
    std::filesystem::permissions(file_, std::filesystem::perms::owner_all);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  /// Whether opening the file for writing now fails.
  bool Holds() const {
    const int fd = open(file_.c_str(), O_RDWR);
    if (fd >= 0) close(fd);
    return fd < 0;
  }

 private:
  bool SetImmutable(bool on) const {
    const int fd = open(file_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
  }

  std::filesystem::path file_;
  bool immutable_ = false;
};

// A save the game may read but not write would drop every set of the session; it is refused at open instead.
TEST(SqlitePrefsFailure, AReadOnlyFileIsNotOpened) {
  test::TempDir dir;
  std::filesystem::path file;
  {
    auto store = OpenOrFail(dir.Path());
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("Tutorial", 3));
    file = store->Path();
  }
  ReadOnlyFile read_only(file);
  if (!read_only.Holds()) GTEST_SKIP() << "this file system lets the process write any file";
  const SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
  EXPECT_FALSE(opened.store);
  EXPECT_EQ(opened.error, "cannot open preferences store " + file.string() + ": the file is read-only");
}

}  // namespace
}  // namespace tw
