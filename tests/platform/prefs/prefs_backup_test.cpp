/*
 * Runs KeepBackup against in-memory stores and checks both the key it picks and what the store
 * holds afterwards. The search goes from "Save_corrupt" to "Save_corrupt_2" and onwards, and ends
 * at a free key or at one that already holds the same text. The result carries the key and whether
 * the text is kept there, so a failed write and a full range of keys can be told apart.
 */
#include "platform/prefs/prefs_backup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/memory_prefs.hpp"

namespace tw {
namespace {

// A store that refuses every write, as a full disk does.
class FullPrefs : public MemoryPrefs {
 protected:
  bool Store(std::string_view, const PrefValue&) override { return false; }
};

struct HeldBackup {
  std::string key;
  std::string text;  // empty: an int there, which no string read can use
};

TEST(PrefsBackup, TakesTheFirstFreeNumberedKeyAndNeverWritesOverAnotherText) {
  struct Case {
    const char* what;
    std::vector<HeldBackup> held;
    std::string expected_key;
  };
  // With "old" under "Save_corrupt" and "{bad" under "Save_corrupt_2", the search passes the first
  // and settles on the second, so a repeated backup takes up no new key.
  for (const Case& c : std::vector<Case>{
           {"no backup yet", {}, "Save_corrupt"},
           {"an older text", {{"Save_corrupt", "old"}}, "Save_corrupt_2"},
           {"two older texts", {{"Save_corrupt", "old"}, {"Save_corrupt_2", "older"}}, "Save_corrupt_3"},
           {"the same text kept before", {{"Save_corrupt", "old"}, {"Save_corrupt_2", "{bad"}}, "Save_corrupt_2"},
           {"another kind in the way", {{"Save_corrupt", ""}}, "Save_corrupt_2"},
           {"a gap is filled", {{"Save_corrupt_2", "old"}}, "Save_corrupt"},
       }) {
    SCOPED_TRACE(c.what);
    MemoryPrefs store;
    for (const HeldBackup& h : c.held) h.text.empty() ? store.SetInt(h.key, 3) : store.SetString(h.key, h.text);
    const PrefsBackup backup = KeepBackup(store, "Save", "{bad");
    EXPECT_EQ(backup.key, c.expected_key);
    EXPECT_TRUE(backup.kept);
    EXPECT_EQ(store.GetString(c.expected_key, ""), "{bad");
    for (const HeldBackup& h : c.held) {
      if (h.key == c.expected_key) continue;
      if (h.text.empty()) {
        EXPECT_EQ(store.GetInt(h.key, 0), 3);
      } else {
        EXPECT_EQ(store.GetString(h.key, ""), h.text);
      }
    }
  }
}

TEST(PrefsBackup, ABackupTheStoreCannotWriteIsNotKept) {
  FullPrefs store;
  const PrefsBackup backup = KeepBackup(store, "Save", "{bad");
  // The key is still given when the write fails; an empty key means no place was found.
  EXPECT_EQ(backup.key, "Save_corrupt");
  EXPECT_FALSE(backup.kept);
}

TEST(PrefsBackup, AStoreWithNoFreePlaceGivesNoKey) {
  MemoryPrefs store;
  store.SetString("Save_corrupt", "old");
  // With the unnumbered key, 2 to 1000 fill all 1000 places, so 1001 must stay untouched.
  for (int n = 2; n <= 1000; ++n) store.SetString("Save_corrupt_" + std::to_string(n), "old");
  const PrefsBackup backup = KeepBackup(store, "Save", "{bad");
  EXPECT_EQ(backup.key, "");
  EXPECT_FALSE(backup.kept);
  EXPECT_FALSE(store.HasKey("Save_corrupt_1001"));
}

}  // namespace
}  // namespace tw
