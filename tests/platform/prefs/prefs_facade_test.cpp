/*
 * Drives the static Prefs calls and checks that they reach whichever store was installed last. The
 * installed store is shared by the whole process, so the fixture puts the default back after each
 * test. The SQLite test writes through the facade, lets go of the store and reads the value from a
 * second open.
 */
#include "platform/prefs/prefs.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

class PrefsFacade : public ::testing::Test {
 protected:
  // Without this a store installed by one test, and the values in it, would be seen by the next.
  void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsFacade, StartsAsAnEmptyMemoryStoreAndUsesWhatIsInstalled) {
  Prefs::Install(nullptr);
  EXPECT_FALSE(Prefs::HasKey("Tutorial"));
  EXPECT_EQ(Prefs::GetInt("Tutorial"), 0);
  EXPECT_EQ(Prefs::GetString("DataGame"), "");
  Prefs::SetInt("Tutorial", 2);
  EXPECT_EQ(Prefs::GetInt("Tutorial"), 2);

  auto store = std::make_shared<MemoryPrefs>();
  store->SetString("DataGame", "{}");
  Prefs::Install(store);
  EXPECT_FALSE(Prefs::HasKey("Tutorial")) << "the earlier store is no longer used";
  EXPECT_EQ(Prefs::GetString("DataGame", "none"), "{}");
  Prefs::SetFloat("Volume", 0.75f);
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.75f);
  EXPECT_TRUE(Prefs::DeleteKey("DataGame"));
  EXPECT_FALSE(store->HasKey("DataGame"));
  EXPECT_EQ(Prefs::Installed(), store);
}

TEST_F(PrefsFacade, WritesThroughAnInstalledSqliteStore) {
  test::TempDir dir;
  {
    SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
    ASSERT_TRUE(opened.store) << opened.error;
    Prefs::Install(opened.store);
    Prefs::SetString("DataInventory", R"({"unscaledFish":[],"scaledFish":[]})");
    // The facade shares ownership of the store, so its hold must go too before the block's end can
    // close the file for the reopen.
    Prefs::Install(nullptr);
  }
  SqlitePrefs::OpenResult reopened = SqlitePrefs::Open(dir.Path());
  ASSERT_TRUE(reopened.store) << reopened.error;
  EXPECT_EQ(reopened.store->GetString("DataInventory", ""), R"({"unscaledFish":[],"scaledFish":[]})");
}

}  // namespace
}  // namespace tw
