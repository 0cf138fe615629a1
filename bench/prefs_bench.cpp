// Cost of one durable set of a save-sized string: every change of the game state writes its whole record. The
// store's set is measured beside a bare prepared SQLite upsert of the same bytes with the same durability, so the
// store's own overhead shows as their ratio in one run. Wall time: a durable write mostly waits for the disk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace {

/// A scratch directory removed with its contents at the end of the benchmark.
class ScratchDir {
 public:
  ScratchDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "tw-prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) != nullptr) path_ = dir;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// A 2 KB record that differs from the one before at every call: a write that changes nothing is not what the
/// game does, and would measure a cheaper path.
class ChangingRecord {
 public:
  const std::string& Next() {
    ++count_;
    for (std::size_t at = 0; at < record_.size(); at += 256)
      std::snprintf(record_.data() + at, 17, "%016llx", static_cast<unsigned long long>(count_ * 2654435761u + at));
    return record_;
  }

 private:
  std::string record_ = std::string(2048, 'x');
  unsigned long long count_ = 0;
};

void BM_SqlitePrefsSetString2K(benchmark::State& state) {
  ScratchDir dir;
  if (dir.Path().empty()) return state.SkipWithError("cannot create a temporary directory");
  tw::SqlitePrefs::OpenResult opened = tw::SqlitePrefs::Open(dir.Path());
  if (!opened.store) return state.SkipWithError(opened.error.c_str());
  ChangingRecord record;
  for (auto _ : state) benchmark::DoNotOptimize(opened.store->SetString("DataGame", record.Next()));
}
BENCHMARK(BM_SqlitePrefsSetString2K)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor under the store: one prepared upsert on a database set up as the store sets up its own.
void BM_BareSqliteUpsert2K(benchmark::State& state) {
  ScratchDir dir;
  sqlite3* db = nullptr;
  std::string file = (dir.Path() / "bare.sqlite3").string();
  if (dir.Path().empty() || sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return state.SkipWithError("cannot open a bare database");
  }
  sqlite3_stmt* upsert = nullptr;
  bool ready = sqlite3_exec(db,
                            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                            nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v3(db,
                                  "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                  -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ready) state.SkipWithError(sqlite3_errmsg(db));
  ChangingRecord record;
  for (auto _ : state) {
    if (!ready) break;
    const std::string& value = record.Next();
    sqlite3_bind_text(upsert, 1, "DataGame", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, "string", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    benchmark::DoNotOptimize(sqlite3_step(upsert));
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert2K)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
