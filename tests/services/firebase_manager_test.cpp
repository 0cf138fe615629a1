/*
 * Verifies the exact analytics events that the wrapper sends, the running star total and the
 * first-open record it keeps in the preferences. The wrapper is given a fixed clock, so a record
 * made during a test has a known text. Starting it settles that record, so stored values have to
 * be in place beforehand. Tests then call the logging methods and compare the recorded events
 * whole, including order. The last group loads scenes to show that one wrapper lives through the
 * run.
 */
#include "services/firebase_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/state_fixture.hpp"

namespace tw {
namespace {

// Passed to the wrapper as its clock. The parts correspond to kFixedRecord: the fraction is text,
// so its seven digits are kept as they are, and an offset of 120 minutes is written as +02:00.
IsoDateTime FixedNow() {
  IsoDateTime now;
  now.year = 2024;
  now.month = 5;
  now.day = 1;
  now.hour = 10;
  now.minute = 20;
  now.second = 30;
  now.fraction = "1234567";
  now.offset_minutes = 120;
  return now;
}

const char* const kFixedRecord = R"({"date":"2024-05-01T10:20:30.1234567+02:00"})";

class FirebaseManagerTest : public test::StateFixture {
 protected:
  // The frame lets the wrapper start, which reads or creates the first-open record. No analytics
  // event is sent by this, as the tests that compare the full event list rely on.
  FirebaseManager& StartWrapper() {
    auto* wrapper = world.CreateNode("FirebaseManager")->AddComponent<FirebaseManager>(FixedNow);
    Frames(1);
    return *wrapper;
  }
};

// The expected list is compared as a whole, so an extra event, a changed order or a renamed
// parameter fails the case. The label becomes the test's suffix.
struct EventCase {
  const char* label;
  std::function<void(FirebaseManager&)> log;
  std::vector<AnalyticsEvent> expected;
};

class EveryEvent : public FirebaseManagerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EveryEvent, SendsItsExactNameAndParameters) {
  FirebaseManager& wrapper = StartWrapper();
  GetParam().log(wrapper);
  EXPECT_EQ(analytics->Events(), GetParam().expected);
}

// Flags and numbers travel as text: a true flag is "True" with a capital, level 4 is "4". The
// collection case yields two events from one call, the species and then the new star total, here 0
// + 2 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryEvent,
    ::testing::Values(
        EventCase{"ForcedShown",
                  [](FirebaseManager& f) { f.LogEventAds(Ads_type::inter, true, AddButton::main_play_button); },
                  {{"Ads_status_11", {{"internets", "True"}, {"ads_type", "inter"}, {"ads_pos", "main_play_button"}}}}},
        EventCase{
            "ForcedNotReady",
            [](FirebaseManager& f) { f.LogEventAds(Ads_type::inter, false, AddButton::ingame_back_to_ship); },
            {{"Ads_status_11", {{"internets", "False"}, {"ads_type", "inter"}, {"ads_pos", "ingame_back_to_ship"}}}}},
        EventCase{
            "FirstPlace",
            [](FirebaseManager& f) { f.LogEventAds(Ads_type::inter, true, AddButton::openAds_first_open); },
            {{"Ads_status_11", {{"internets", "True"}, {"ads_type", "inter"}, {"ads_pos", "openAds_first_open"}}}}},
        EventCase{"RewardShop",
                  [](FirebaseManager& f) { f.LogEventAds(Ads_type::rw, true, Ads_pos::shop); },
                  {{"Ads_status_11", {{"internets", "True"}, {"ads_type", "rw"}, {"ads_pos", "shop"}}}}},
        EventCase{"RewardClaim",
                  [](FirebaseManager& f) { f.LogEventAds(Ads_type::rw, true, Ads_pos::claim); },
                  {{"Ads_status_11", {{"internets", "True"}, {"ads_type", "rw"}, {"ads_pos", "claim"}}}}},
        EventCase{"RewardNoAds",
                  [](FirebaseManager& f) { f.LogEventAds(Ads_type::rw, true, Ads_pos::no_ads); },
                  {{"Ads_status_11", {{"internets", "True"}, {"ads_type", "rw"}, {"ads_pos", "no_ads"}}}}},
        EventCase{"UpgradeBag",
                  [](FirebaseManager& f) { f.LogEventUpgradeStatus(ItemType::Bag, 1); },
                  {{"Upgrade_11", {{"Bag", "1"}}}}},
        EventCase{"UpgradeHook",
                  [](FirebaseManager& f) { f.LogEventUpgradeStatus(ItemType::Hook, 2); },
                  {{"Upgrade_11", {{"Hook", "2"}}}}},
        EventCase{"UpgradeRod",
                  [](FirebaseManager& f) { f.LogEventUpgradeStatus(ItemType::Rod, 3); },
                  {{"Upgrade_11", {{"Rod", "3"}}}}},
        EventCase{"UpgradeKnife",
                  [](FirebaseManager& f) { f.LogEventUpgradeStatus(ItemType::Knife, 4); },
                  {{"Upgrade_11", {{"Knife", "4"}}}}},
        EventCase{
            "Fishing", [](FirebaseManager& f) { f.LogEventFishingStatus(17); }, {{"Fishing_11", {{"fish", "17"}}}}},
        EventCase{"Collection",
                  [](FirebaseManager& f) { f.LogEventCollectionStatus("Sea Bream", 2); },
                  {{"Collection_11", {{"fish_type", "Sea Bream"}}}, {"Star_Unlock_11", {{"star", "2"}}}}},
        EventCase{"ButtonPause",
                  [](FirebaseManager& f) { f.LogEventButtonClick(ButtonPos::pause); },
                  {{"Button_11", {{"button", "pause"}}}}},
        EventCase{"ButtonBurn",
                  [](FirebaseManager& f) { f.LogEventButtonClick(ButtonPos::burn); },
                  {{"Button_11", {{"button", "burn"}}}}},
        EventCase{"ButtonCollector",
                  [](FirebaseManager& f) { f.LogEventButtonClick(ButtonPos::collector); },
                  {{"Button_11", {{"button", "collector"}}}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FirebaseManagerTest, EveryPlaceIsSentByItsName) {
  FirebaseManager& wrapper = StartWrapper();
  // Kept in the numeric order of the enum, because the loop below casts 0 to 17 to places and
  // compares by position. A place added to the enum needs a name here and a higher loop bound.
  const std::vector<std::string> names = {
      "openAds_first_open",   "openAds_pause",         "main_play_button",        "main_pause_open",
      "main_pause_close",     "main_shop_open",        "main_shop_close",         "main_shop_upgrade_button",
      "main_collection_open", "main_collection_close", "main_map_open",           "main_map_close",
      "main_close_rating",    "ingame_hook_out",       "ingame_feeding_customer", "ingame_claim_money",
      "ingame_next_fish",     "ingame_back_to_ship"};
  for (int place = 0; place < 18; ++place) wrapper.LogEventAds(Ads_type::inter, true, static_cast<AddButton>(place));
  const auto events = analytics->Events();
  ASSERT_EQ(events.size(), names.size());
  // Index 2 is the position parameter, which follows the internet flag and the ad type.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(events[i].params[2], AnalyticsParam("ads_pos", names[i]));
}

TEST_F(FirebaseManagerTest, StarTotalAddsEachFirstCatchAndIsStored) {
  FirebaseManager& wrapper = StartWrapper();
  wrapper.LogEventCollectionStatus("Mackerel", 2);
  // The fallback of -1 tells a key that was never written apart from a stored total of 0.
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 2);
  wrapper.LogEventCollectionStatus("Salmon", 3);
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 5);
  const auto events = analytics->Events();
  // Two calls send two events each, so index 3 is the star total of the second call: 2 + 3 = 5.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3], (AnalyticsEvent{"Star_Unlock_11", {{"star", "5"}}}));

  // A damaged stored total cannot overflow the sum.
  PrefsOf(world.Services()).SetInt("Star_unlock", 2147483647);
  // Adding 4 to the largest 32-bit int would overflow, so the total stays at that maximum instead
  // of wrapping to a negative number.
  wrapper.LogEventCollectionStatus("Tuna", 4);
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 2147483647);
}

// The total counts each species at its first catch, whether or not the collection screen has revealed it.
TEST_F(FirebaseManagerTest, StarTotalDoesNotWaitForTheReveal) {
  // The wrapper has to exist before the catches, since adding a fish to the collection reports
  // through it.
  StartWrapper();
  DataGameManager& game = StartGameState();
  game.AddFishInCollection("Mackerel");
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 2);
  // The game's own total is still 0 because it waits for the reveal, while the stored total
  // already has Mackerel's 2 stars. After the reveal, Salmon adds 3 to reach 5.
  EXPECT_EQ(game.GetTotalStarFishCollection(), 0);
  game.UnlockFishInCollection();
  game.AddFishInCollection("Salmon");
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 5);
  EXPECT_EQ(analytics->Events().back(), (AnalyticsEvent{"Star_Unlock_11", {{"star", "5"}}}));
}

struct FirstOpenCase {
  const char* stored;  // nullptr: absent
  const char* written;
};

class FirstOpenRecord : public FirebaseManagerTest, public ::testing::WithParamInterface<FirstOpenCase> {};

TEST_P(FirstOpenRecord, IsKeptOrMadeForNow) {
  // A null case leaves the key absent, which differs from storing some text. This must come before
  // the wrapper starts, because that is when the record is read.
  if (GetParam().stored) PrefsOf(world.Services()).SetString("FirstTimeOpen", GetParam().stored);
  FirebaseManager& wrapper = StartWrapper();
  EXPECT_EQ(Stored("FirstTimeOpen"), GetParam().written);
  // The value held in memory must serialize to the same text as the stored one, so the two cannot
  // disagree.
  EXPECT_EQ(FirstOpenDayToJson(wrapper.GetFirstOpenDay()), GetParam().written);
  // A record that could not be read is replaced without a copy of it being set aside under this
  // key.
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey("FirstTimeOpen_corrupt"));
}

// Text that is malformed, has no date, or has one of the wrong type or format is replaced by the
// fixed record. A readable date keeps its own offset and digits. The capitalized "Date" key is
// accepted too, but is written back in lower case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstOpenRecord,
    ::testing::Values(FirstOpenCase{nullptr, kFixedRecord}, FirstOpenCase{"", kFixedRecord},
                      FirstOpenCase{"null", kFixedRecord}, FirstOpenCase{"{bad", kFixedRecord},
                      FirstOpenCase{R"({"date":5})", kFixedRecord},
                      FirstOpenCase{R"({"date":"yesterday"})", kFixedRecord}, FirstOpenCase{"{}", kFixedRecord},
                      FirstOpenCase{R"({"date":null})", kFixedRecord},
                      FirstOpenCase{R"({"date":"2023-01-02T03:04:05.1000000-05:00"})",
                                    R"({"date":"2023-01-02T03:04:05.1000000-05:00"})"},
                      // Read as written: fewer fraction digits and "Z" stay as they are.
                      FirstOpenCase{R"({"date":"2023-01-02T03:04:05.12Z"})", R"({"date":"2023-01-02T03:04:05.12Z"})"},
                      FirstOpenCase{R"({"Date":"2022-12-31T23:59:59+00:00"})",
                                    R"({"date":"2022-12-31T23:59:59+00:00"})"}));

// The wrapper is one service for the run: created by the loading scene, reachable from every later scene.
class RunLongWrapper : public FirebaseManagerTest {
 protected:
  // The loading scene alone creates a wrapper. The other two place plain nodes, so an instance
  // found there must have survived the load.
  RunLongWrapper() {
    world.Scenes().Register(0, "0_Loading",
                            [](World& w) { w.CreateNode("FirebaseManager")->AddComponent<FirebaseManager>(FixedNow); });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
    world.Scenes().Register(2, "2_Processing", [](World& w) { w.CreateNode("Processing"); });
  }
};

TEST_F(RunLongWrapper, SameObjectAcrossSceneLoadsAndFirstOpenWrittenOnce) {
  ASSERT_TRUE(world.LoadSceneNow(0));
  FirebaseManager* wrapper = FirebaseManager::Instance();
  ASSERT_NE(wrapper, nullptr);
  // Revisits scene 1 to cover a return as well as a first arrival. LoadScene is followed by frames
  // so that the change can take effect before the instance is compared.
  for (int scene : {1, 2, 1}) {
    ASSERT_TRUE(world.LoadScene(scene));
    Frames(2);
    EXPECT_EQ(FirebaseManager::Instance(), wrapper) << scene;
  }
  // The loading scene's wrapper wrote the record once, and none of the later scene changes may
  // write it again.
  EXPECT_EQ(prefs->Writes("FirstTimeOpen"), 1);

  // The burn button of the processing scene logs through it.
  ASSERT_TRUE(world.LoadScene(2));
  Frames(1);
  FirebaseManager::Instance()->LogEventButtonClick(ButtonPos::burn);
  EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{{"Button_11", {{"button", "burn"}}}}));
}

TEST_F(RunLongWrapper, SecondCopyRemovesItselfWithoutTouchingTheRecord) {
  ASSERT_TRUE(world.LoadSceneNow(0));
  FirebaseManager* wrapper = FirebaseManager::Instance();
  // The copy is given a frame to start, notice the existing instance and remove itself. The write
  // count staying at 1 shows that it did so without storing a record of its own.
  world.CreateNode("FirebaseManager (copy)")->AddComponent<FirebaseManager>(FixedNow);
  Frames(1);
  EXPECT_EQ(FirebaseManager::Instance(), wrapper);
  EXPECT_EQ(world.FindComponents<FirebaseManager>().size(), 1u);
  EXPECT_EQ(prefs->Writes("FirstTimeOpen"), 1);
}

}  // namespace
}  // namespace tw
