#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/data_ads_mediation_config.hpp"
#include "fuzz/document_mutations.hpp"
#include "platform/core/log.hpp"
#include "platform/json/json_read.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/services/device/stored_local_notifications.hpp"
#include "services/firebase_manager.hpp"
#include "services/first_open_day.hpp"
#include "state/data_game.hpp"
#include "state/data_inventory.hpp"
#include "state/player_inventory.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

constexpr int kCases = 600;
constexpr const char* kMediationKey = "data_adsconfig_default";
constexpr const char* kRemote =
    R"({"TypeMediation":0,"TypeOpenAds":1,"MaxSDKKey":"key","IdOpenAds":"open","IdFA":"remote","IdRW":"rw",)"
    R"("IdBN":"bn","TimeDelayLoad":2,"TimeDelayReload":5,"ValueAdd":1.5,)"
    R"("ListIDAddValueFA":[{"Id":"hi","Value":20},{"Id":"me","Value":10}],"BenchmarkFA":{"Id":"bench","Value":1},)"
    R"("DataAdmobAutoFloorFA":{"IdHi":"hi","IdMe":"me","ListManualID":[{"Id":"a","Value":3}]}})";
constexpr const char* kStored = R"({"TypeMediation":1,"IdFA":"stored"})";
constexpr const char* kDefault = R"({"TypeMediation":2,"IdFA":"default"})";

// Whatever the server sends, ads stay on: a remote record that cannot be used gives way to the stored copy, which
// it never replaces, and the stored copy to the built-in record.
TEST(DocumentFuzz, MediationRecordsAlwaysLeaveAUsableRecordAndNeverReplaceTheStoredCopyWithAnUnusableOne) {
  LogCapture quiet;
  test::DocumentMutations mutations(0x5EA5EED);
  for (int i = 0; i < kCases; ++i) {
    const auto remote = mutations.Next(kRemote);
    MemoryPrefs store;
    store.SetString(kMediationKey, kStored);
    auto record = ResolveMediationRecord(store, remote.text, kDefault, kMediationKey);
    ASSERT_NE(record, nullptr) << remote.what;
    if (record->IdFA == "stored") {
      EXPECT_EQ(store.GetString(kMediationKey, ""), kStored) << remote.what;
    } else {
      EXPECT_EQ(store.GetString(kMediationKey, ""), remote.text)
          << remote.what << ": only a usable remote text is kept";
    }
  }
}

TEST(DocumentFuzz, ADamagedStoredCopyGivesWayToTheBuiltInRecordWhenTheFetchFailed) {
  LogCapture quiet;
  test::DocumentMutations mutations(0xC0FFEE);
  for (int i = 0; i < kCases; ++i) {
    const auto stored = mutations.Next(kStored);
    MemoryPrefs store;
    store.SetString(kMediationKey, stored.text);
    auto record = ResolveMediationRecord(store, "", kDefault, kMediationKey);
    ASSERT_NE(record, nullptr) << stored.what;
    EXPECT_TRUE(record->TypeMediation >= 0 && record->TypeMediation <= 2) << stored.what;
  }
}

// The simulated device's schedule follows the same rule as the game's records: whatever a damaged store holds is
// either read (and left as it is until the next change) or kept aside under its backup key, and the schedule the
// game writes next reads back.
TEST(DocumentFuzz, StoredNotificationTextIsReadOrBackedUpAndTheNextScheduleReadsBack) {
  LogCapture quiet;
  const std::string key = StoredLocalNotifications::kStoreKey;
  const std::string base =
      R"({"scheduled":[{"title":"Catch","text":"The tide is in","small_icon":"icon_0","large_icon":"icon_1",)"
      R"("fire_local_ms":1714550400000,"fire_offset_minutes":120,"intent_data":"d0","channel_id":"default_channel"}],)"
      R"("shown":[],"permission":"granted"})";
  const LocalNotification next{
      "Cook", "Guests wait",    "icon_0", "icon_1", LocalDateTime{CivilDateTime::FromMillis(1714636800000), 120},
      "d1",   "default_channel"};
  test::DocumentMutations mutations(0x7E1D);
  for (int i = 0; i < kCases / 4; ++i) {
    const auto variant = mutations.Next(base);
    auto store = std::make_shared<MemoryPrefs>();
    store->SetString(key, variant.text);
    StoredLocalNotifications run(store);
    const std::size_t read = run.Scheduled().size();
    EXPECT_TRUE(store->GetString(key, "") == variant.text || store->GetString(key + "_corrupt", "") == variant.text)
        << variant.what << ": the stored text is lost";
    run.Schedule(next);
    const std::vector<LocalNotification> reread = StoredLocalNotifications(store).Scheduled();
    ASSERT_EQ(reread.size(), read + 1) << variant.what;
    EXPECT_EQ(reread.back(), next) << variant.what;
  }
}

// A stored record the game cannot read is kept, byte for byte, under its backup key before the game starts it
// fresh; one it can read is used. Either way the start neither crashes nor loses the player's text.
class StoredRecordFuzz : public test::StateFixture {
 protected:
  /// A new run over a store that holds only `text` under `key`.
  void Restart(const char* key, const std::string& text) {
    for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
    Frames(1);
    prefs = std::make_shared<test::CountingPrefs>();
    world.Services().Provide<PrefsStore>(prefs);
    prefs->SetString(key, text);
  }
  /// Empty, blank or null text stands for no record at all.
  static bool Absent(const std::string& text) {
    Json document;
    return ParseJsonText(text, document).Ok() && document.is_null();
  }
  void ExpectKeptOrRead(const char* key, const std::string& text, bool readable, const std::string& what) {
    if (readable || Absent(text)) return;
    EXPECT_EQ(Stored(std::string(key) + "_corrupt"), text) << key << ": " << what;
  }
};

TEST_F(StoredRecordFuzz, DataGameTextIsReadOrBackedUp) {
  LogCapture quiet;
  StartGameState();
  const std::string base = Stored("DataGame");
  ASSERT_FALSE(base.empty());
  test::DocumentMutations mutations(0xDA7A);
  for (int i = 0; i < kCases / 4; ++i) {
    const auto variant = mutations.Next(base);
    Restart("DataGame", variant.text);
    DataGame probe;
    const bool readable = ReadDataGame(variant.text, probe).Ok();
    DataGameManager& manager = StartGameState();
    if (!readable) {
      EXPECT_EQ(manager.GetMoney(), DataGame{}.Money()) << variant.what << ": a fresh record";
    }
    ExpectKeptOrRead("DataGame", variant.text, readable, variant.what);
  }
}

TEST_F(StoredRecordFuzz, DataInventoryTextIsReadOrBackedUp) {
  LogCapture quiet;
  const std::string base =
      R"({"unscaledFish":[{"fish_name":"Sardine"}],"scaledFish":[{"fish_name":"Salmon","value":12}]})";
  test::DocumentMutations mutations(0xB46);
  for (int i = 0; i < kCases / 4; ++i) {
    const auto variant = mutations.Next(base);
    Restart("DataInventory", variant.text);
    DataInventory probe;
    const bool readable = ReadDataInventory(variant.text, probe).Ok();
    StartGameState();
    world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
    Frames(1);
    ExpectKeptOrRead("DataInventory", variant.text, readable, variant.what);
  }
}

// The first-open day is only ever reported, so text that does not read gives way to a record for now; either
// way the start leaves a record that reads.
TEST_F(StoredRecordFuzz, FirstOpenDayTextIsReadOrReplacedByAReadableRecord) {
  LogCapture quiet;
  const std::string base = R"({"date":"2023-01-02T03:04:05.1000000-05:00"})";
  test::DocumentMutations mutations(0xF125);
  for (int i = 0; i < kCases / 4; ++i) {
    const auto variant = mutations.Next(base);
    Restart(FirstOpenDay::kKey, variant.text);
    world.CreateNode("FirebaseManager")->AddComponent<FirebaseManager>();
    Frames(1);
    FirstOpenDay kept{IsoDateTime{}};
    EXPECT_TRUE(ReadFirstOpenDay(Stored(FirstOpenDay::kKey), kept).Ok()) << variant.what;
  }
}

}  // namespace
}  // namespace tw
