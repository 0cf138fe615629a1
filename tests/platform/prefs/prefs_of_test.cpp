/*
 * Checks which store PrefsOf hands out for a ServiceRegistry. Without a provided store it reports
 * one error and gives an empty store that stays the same on later calls; once a store is provided,
 * calls go to that one. The SQLite test shows that the registry alone can keep the store alive for
 * a write.
 */
#include "platform/prefs/prefs_of.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

constexpr const char* kNoStore = "no preferences store was provided; nothing is kept after this run";

TEST(PrefsOf, UsesTheProvidedStoreAndAWorldWithoutOneKeepsItsOwnEmptyStore) {
  // The error is expected here, so it is kept off the console; the setting is global and is turned
  // back on at the end.
  Log::SetConsole(false);
  LogCapture log;
  ServiceRegistry services;
  PrefsStore& fallback = PrefsOf(services);
  EXPECT_EQ(log.Count(LogLevel::Error, kNoStore), 1);
  EXPECT_FALSE(fallback.HasKey("Tutorial"));
  EXPECT_EQ(fallback.GetInt("Tutorial", 0), 0);
  EXPECT_EQ(fallback.GetString("DataGame", ""), "");
  fallback.SetInt("Tutorial", 2);
  EXPECT_EQ(PrefsOf(services).GetInt("Tutorial", 0), 2) << "the same store from then on";
  EXPECT_EQ(log.Count(LogLevel::Error, kNoStore), 1) << "reported once";

  auto store = std::make_shared<MemoryPrefs>();
  store->SetString("DataGame", "{}");
  services.Provide<PrefsStore>(store);
  EXPECT_FALSE(PrefsOf(services).HasKey("Tutorial")) << "the earlier store is no longer used";
  EXPECT_EQ(PrefsOf(services).GetString("DataGame", "none"), "{}");
  PrefsOf(services).SetFloat("Volume", 0.75f);
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.75f);
  EXPECT_TRUE(PrefsOf(services).DeleteKey("DataGame"));
  EXPECT_FALSE(store->HasKey("DataGame"));
  // Equal addresses show that PrefsOf gives the provided object itself, not a copy with the same
  // values.
  EXPECT_EQ(&PrefsOf(services), store.get());
  Log::SetConsole(true);
}

TEST(PrefsOf, WritesThroughAProvidedSqliteStore) {
  test::TempDir dir;
  {
    SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
    ASSERT_TRUE(opened.store) << opened.error;
    ServiceRegistry services;
    services.Provide<PrefsStore>(opened.store);
    // From here only the registry holds the store, and it goes at the end of the block, before the
    // file is opened again.
    opened.store.reset();
    PrefsOf(services).SetString("DataInventory", R"({"unscaledFish":[],"scaledFish":[]})");
  }
  SqlitePrefs::OpenResult reopened = SqlitePrefs::Open(dir.Path());
  ASSERT_TRUE(reopened.store) << reopened.error;
  EXPECT_EQ(reopened.store->GetString("DataInventory", ""), R"({"unscaledFish":[],"scaledFish":[]})");
}

}  // namespace
}  // namespace tw
