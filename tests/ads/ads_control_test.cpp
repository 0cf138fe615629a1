/*
 * Exercises the ads hub against fakes of its mediation sides. A test feeds it a record as JSON
 * text, sets the prices or readiness the fakes answer with, and reads back which fake was started
 * or shown. TypeMediation in the record picks the sides that take part. Rewards take a second
 * path: a flag raised on the hub is picked up in a later frame, which runs the stored
 * continuation.
 */
#include "ads/ads_control.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "ads_fakes.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"

namespace tw::test {
namespace {

class HubTest : public WorldFixture {
 protected:
  HubTest() {
    hub = world.CreateNode("Hub")->AddComponent<AdsControl>();
    max = world.CreateNode("Max")->AddComponent<FakeMaxSide>();
    manual = world.CreateNode("Manual")->AddComponent<FakeFloorList>();
    waterfall = world.CreateNode("Auto")->AddComponent<FakeWaterfall>();
    bid = world.CreateNode("Bid")->AddComponent<FakeBid>();
    // The sides are attached before a test calls Init, which starts the chosen ones within the
    // call: the tests read their settings straight afterwards, without running a frame.
    hub->maxMediation = Handle<MaxSideStrategy>(max);
    hub->admobManualManager = Handle<AdmobFloorListStrategy>(manual);
    hub->admobAutoFloorManager = Handle<AdmobWaterfallStrategy>(waterfall);
    hub->admobVsMaxMediationManager = Handle<BidMediationStrategy>(bid);
  }

  AdsControl* hub;
  FakeMaxSide* max;
  FakeFloorList* manual;
  FakeWaterfall* waterfall;
  FakeBid* bid;
};

TEST_F(HubTest, FloorListRoutingGoesToTheStrictlyDearerSide) {
  hub->Init(
      R"({"TypeMediation":1,"MaxSDKKey":"k","ListManualIDFA":[{"Id":"b","Value":20},{"Id":"a","Value":5}],"TimeDelayLoad":3})");
  EXPECT_EQ(max->sdk_key, "k");
  ASSERT_TRUE(manual->listFA);
  EXPECT_EQ(manual->listFA->size(), 2u);
  EXPECT_EQ(manual->delayTime, 3.0f);
  // Both fakes still answer -1, so neither side has an interstitial.
  EXPECT_FALSE(hub->CheckFA());
  EXPECT_FALSE(hub->ShowFAAds());

  struct Row {
    double max_fa, manual_fa;
    const char* shows;  // "max", "manual"
  };
  // A tie stays with max: 0.01 against 0.01 shows max, while 0.0101 is enough to move the show to
  // manual. A side at -1 has no ad, so the other wins even at 0.001.
  for (Row row :
       {Row{0.01, 0.01, "max"}, Row{0.01, 0.0101, "manual"}, Row{-1, 0.001, "manual"}, Row{0.02, -1, "max"}}) {
    max->fa = row.max_fa;
    manual->fa = row.manual_fa;
    // Cleared for each row, so the sizes below count this row's show alone.
    max->shown.clear();
    manual->shown.clear();
    EXPECT_TRUE(hub->CheckFA());
    EXPECT_TRUE(hub->ShowFAAds());
    EXPECT_EQ(max->shown.size(), std::string(row.shows) == "max" ? 1u : 0u) << row.max_fa << " vs " << row.manual_fa;
    EXPECT_EQ(manual->shown.size(), std::string(row.shows) == "manual" ? 1u : 0u);
  }
}

TEST_F(HubTest, WaterfallWinsWheneverReady) {
  hub->Init(R"({"TypeMediation":2})");
  EXPECT_EQ(waterfall->inits, 1);
  // The waterfall answers ready or not, without a price, so even 5 on the max side does not outbid
  // it.
  max->fa = 5;
  waterfall->fa = true;
  EXPECT_TRUE(hub->ShowFAAds());
  EXPECT_EQ(waterfall->shown, std::vector<std::string>{"inter"});
  EXPECT_TRUE(max->shown.empty());
}

TEST_F(HubTest, InitOnceAndUnknownStrategiesEndTheOpenAdsWait) {
  hub->Init(R"({"TypeMediation":7})");
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_FALSE(hub->ShowOpenAds());
  // The first Init counts although no strategy answers to 7, so this second record must not start
  // the bid side.
  hub->Init(R"({"TypeMediation":0})");
  EXPECT_EQ(bid->inits, 0);
}

TEST_F(HubTest, ARemoteRecordThatDoesNotReadStartsTheStoredOneAndSaysWhy) {
  // Three records compete. The remote one carries TimeDelayLoad as text and is refused, the stored
  // one picks strategy 1 and the built-in default picks 2, so the key and the start counts below
  // tell which one ran.
  PrefsOf(world.Services()).SetString(AdsControl::kNameDefaultData, R"({"TypeMediation":1,"MaxSDKKey":"stored"})");
  hub->defaultData = R"({"TypeMediation":2})";
  hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"remote","TimeDelayLoad":"3"})");
  ASSERT_TRUE(hub->Record());
  EXPECT_EQ(max->sdk_key, "stored");
  EXPECT_EQ(manual->inits, 1);
  EXPECT_EQ(waterfall->inits, 0);
  EXPECT_TRUE(log.Contains("\"my_mediation\""));
  EXPECT_TRUE(log.Contains("TimeDelayLoad"));
  // The refused record must not overwrite the stored one, which the next start may need.
  EXPECT_EQ(PrefsOf(world.Services()).GetString(AdsControl::kNameDefaultData, ""),
            R"({"TypeMediation":1,"MaxSDKKey":"stored"})");
}

TEST_F(HubTest, NoRecordCountsAsInitialisedAndAnswersNeutrally) {
  hub->Init("{broken");
  EXPECT_TRUE(hub->isInit);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_FALSE(hub->CheckFA());
  EXPECT_FALSE(hub->CheckRW());
  int ran = 0;
  // With no record there is no ad to wait for, so the continuation runs inside the call and the
  // caller is not left waiting.
  hub->ShowFAAds([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST_F(HubTest, RefetchBeforeTheFirstStartStillEndsTheOpenAdsWait) {
  hub->ReInitAllData("{broken");
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  AdsControl* other = world.CreateNode("Other")->AddComponent<AdsControl>();
  other->Init(R"({"TypeMediation":0})");
  // Lowered by hand to show the contrast: a refetch on a hub that has already started leaves the
  // flag alone, while the one above, never started, had to raise it.
  other->isLoadOpenAdsDone = false;
  other->ReInitAllData(R"({"TypeMediation":7})");
  EXPECT_FALSE(other->isLoadOpenAdsDone);
}

TEST_F(HubTest, StrategyZeroGetsItsThirteenValuesAndRestartsOnPause) {
  hub->Init(R"({"TypeMediation":0,"TypeOpenAds":1,"MaxSDKKey":"key","IdOpenAdsAdmob":"b-open","ValueAdd":1,
               "ListIDAddValueFA":[{"Id":"t","Value":5}],"BenchmarkRW":{"Id":"bench","Value":15}})");
  EXPECT_EQ(bid->inits, 1);
  EXPECT_EQ(bid->settings.maxSDK, "key");
  EXPECT_EQ(bid->settings.typeOpenAds, 1);
  EXPECT_EQ(bid->settings.idOpenAdsAdmob, "b-open");
  ASSERT_TRUE(bid->settings.listFA && bid->settings.benchmarkRW);
  EXPECT_EQ(bid->settings.listFA->at(0).Id, "t");
  EXPECT_EQ(bid->settings.benchmarkRW->Id, "bench");
  // A list that the record leaves out arrives as null, not as an empty list.
  EXPECT_FALSE(bid->settings.listBN);
  hub->CheckOnPause();
  // The pause check goes through the ReInit overload that takes a bool; ReInitMediation below uses
  // the one that takes settings, and the fake counts them apart.
  EXPECT_EQ(bid->reinit_checks, 1);
  hub->ReInitMediation();
  EXPECT_EQ(bid->reinits, 1);
}

TEST_F(HubTest, AStrategyKeepsItsListsAliveAcrossANewRecord) {
  hub->Init(R"({"TypeMediation":1,"ListManualIDFA":[{"Id":"old","Value":1}]})");
  StructIDList kept = manual->listFA;
  // The new record has no manual list and picks another strategy, yet the entries handed out
  // earlier must stay readable.
  hub->ReInitAllData(R"({"TypeMediation":2})");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->at(0).Id, "old");
}

TEST_F(HubTest, RewardsFromAnotherThreadPayOnceOnTheNextFrame) {
  hub->Init(R"({"TypeMediation":1})");
  max->rw = 0.02;
  int paid = 0;
  EXPECT_TRUE(hub->ShowReward([&] { ++paid; }));
  std::thread sdk([this] {
    // The flag holds no count, so raising it 1000 times still pays once.
    for (int i = 0; i < 1000; ++i) hub->isGetReward = true;
  });
  sdk.join();
  // Nothing is paid on the raising thread; the continuation waits for the hub's next frame.
  EXPECT_EQ(paid, 0);
  Frames(1);
  EXPECT_EQ(paid, 1);
  hub->isGetReward = true;  // no continuation stored any more
  Frames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(hub->isGetReward);
}

TEST_F(HubTest, OnlyTheLastRewardedContinuationCanPay) {
  hub->Init(R"({"TypeMediation":1})");
  max->rw = 0.02;
  int first = 0, second = 0;
  hub->ShowReward([&] { ++first; });
  // The second request replaces the stored continuation, so the single reward below pays it and
  // the first is dropped.
  hub->ShowReward([&] { ++second; });
  hub->isGetReward = true;
  Frames(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(HubTest, BannerFollowsBannerType) {
  hub->Init(R"({"TypeMediation":1})");
  hub->ShowBanner();
  EXPECT_EQ(max->shown, std::vector<std::string>{"banner"});
  hub->banner_type = 2;  // the second network's banner, never loaded: nothing shows, nothing fails
  hub->ShowBanner();
  // The list is not cleared between the calls, so one entry means the second call added nothing.
  EXPECT_EQ(max->shown.size(), 1u);
}

}  // namespace
}  // namespace tw::test
