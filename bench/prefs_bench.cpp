// Cost of one durable set of a save-sized string: every change of the game state writes its whole record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace {

void BM_SqlitePrefsSetString2K(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "tw-prefs-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  {
    tw::SqlitePrefs::OpenResult opened = tw::SqlitePrefs::Open(dir);
    if (!opened.store) {
      state.SkipWithError(opened.error.c_str());
    } else {
      std::string record(2048, 'x');
      size_t n = 0;
      for (auto _ : state) {
        record[n++ % record.size()] = 'y';  // a changed record each time, as the game writes
        benchmark::DoNotOptimize(opened.store->SetString("DataGame", record));
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_SqlitePrefsSetString2K);

}  // namespace

BENCHMARK_MAIN();
