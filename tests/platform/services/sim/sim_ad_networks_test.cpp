/*
 * Exercises two simulated ad networks and the behaviour object that decides how each ad unit
 * answers. A test scripts its units, starts a network, then loads and shows ads; load answers
 * arrive on later frames, so the world has to be stepped between a request and its result. Network
 * A reports through events per ad format, while network B hands an ad object with its own events
 * to a callback. The last tests parse demo files, whose answers are drawn from a seed and whose
 * mistakes must be reported.
 */
#include <gtest/gtest.h>

#include <thread>

#include "fixtures/world_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"

namespace tw::test {
namespace {

// Attaches network A to the fixture's world and writes its rewarded-ad events into one list of
// short texts, so that both content and order can be compared. Events of other formats are not
// recorded.
class SimNetworkATest : public WorldFixture {
 protected:
  SimNetworkATest() {
    network = std::make_shared<SimAdNetworkA>(behaviour, ConsentGeography::Gdpr);
    network->Attach(world);
    auto& e = network->Events(AdFormat::Rewarded);
    e.Loaded.Add([this](const std::string& u, const AdInfo& i) { events.push_back("loaded " + u + " " + i.format); });
    e.LoadFailed.Add(
        [this](const std::string& u, const AdError& err) { events.push_back("failed " + u + " " + err.code); });
    e.DisplayFailed.Add(
        [this](const std::string&, const AdError&, const AdInfo&) { events.push_back("display failed"); });
    e.RevenuePaid.Add([this](const std::string&, const AdInfo& i) { paid.push_back(i.revenue); });
    e.Hidden.Add([this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
    e.RewardReceived.Add([this](const std::string&, const AdInfo&) {
      reward_thread = std::this_thread::get_id();
      events.push_back("reward");
    });
  }
  // Starting takes frames, so 0.2 s of them run before a test goes on. An empty key goes the same
  // way but ends in a failed start.
  void Start(std::string key = "key") {
    network->SetSdkKey(std::move(key));
    network->InitializeSdk();
    Run(0.2);
  }

  // The network shares this object, so units scripted after the constructor still take effect.
  std::shared_ptr<AdSimBehaviour> behaviour = AdSimBehaviour::Scripted();
  std::shared_ptr<SimAdNetworkA> network;
  std::vector<std::string> events;
  std::vector<double> paid;
  std::thread::id reward_thread;
};

TEST_F(SimNetworkATest, ScriptedUnitsFillOrFailOnLaterFrames) {
  SimUnitScript fail;
  fail.fill = false;
  fail.error = "NO_FILL";
  behaviour->Script("bad", fail);
  SimUnitScript slow;
  // Only this unit is slowed to 2 s; the failing one keeps the default delay. After 1 s just the
  // failure is in, and after 2.2 s the fill has followed.
  slow.load_delay = 2;
  slow.price = 0.025;
  behaviour->Script("good", slow);
  Start();
  ASSERT_TRUE(network->IsInitialized());
  network->Load(AdFormat::Rewarded, "good");
  network->Load(AdFormat::Rewarded, "good");  // already loading: ignored
  network->Load(AdFormat::Rewarded, "bad");
  // Even a failure must not be reported from inside Load, so callers are not re-entered.
  EXPECT_TRUE(events.empty());
  Run(1);
  EXPECT_EQ(events, std::vector<std::string>{"failed bad NO_FILL"});
  EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, "good"));
  Run(1.2);
  EXPECT_EQ(events.back(), "loaded good REWARDED");
  EXPECT_TRUE(network->IsReady(AdFormat::Rewarded, "good"));
  // Readiness belongs to a format and unit together, not to the unit id alone.
  EXPECT_FALSE(network->IsReady(AdFormat::Interstitial, "good"));
  // The repeated call was ignored, so it is not counted either.
  EXPECT_EQ(network->LoadRequests(AdFormat::Rewarded, "good"), 1);
}

TEST_F(SimNetworkATest, AWatchedRewardedAdPaysInDollarsAndRewardsFromAnotherThread) {
  SimUnitScript unit;
  unit.price = 0.025;
  unit.load_delay = 0;
  behaviour->Script("rw", unit);
  Start();
  network->Load(AdFormat::Rewarded, "rw");
  Frames(2);
  network->Show(AdFormat::Rewarded, "rw");
  EXPECT_TRUE(services.ad_screen->Current().showing);
  // Showing uses the ad up at once; another show needs another load.
  EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, "rw"));
  // Runs the unit's whole default showing time, with 0.1 s to spare for the closing events.
  Run(unit.show_seconds + 0.1);
  EXPECT_EQ(paid, std::vector<double>{0.025});
  ASSERT_GE(events.size(), 2u);
  // The reward must come before the ad is hidden, so code that reacts to the closing already knows
  // of it.
  EXPECT_EQ(events[events.size() - 2], "reward");
  EXPECT_EQ(events.back(), "hidden");
  EXPECT_NE(reward_thread, std::this_thread::get_id());
  EXPECT_FALSE(services.ad_screen->Current().showing);
}

TEST_F(SimNetworkATest, AnAdShowsOnlyOnTheScreenOfItsOwnWorld) {
  SimUnitScript unit;
  unit.load_delay = 0;
  behaviour->Script("rw", unit);
  // The second world's network shares the same behaviour, so the unit would fill there as well.
  // Only the separation of worlds keeps it unready and its screen empty.
  World other;
  auto other_network = std::make_shared<SimAdNetworkA>(behaviour);
  other_network->Attach(other);
  // If both worlds had one screen, the checks below would prove nothing.
  ASSERT_NE(SimAdScreen::Of(other), services.ad_screen);
  Start();
  network->Load(AdFormat::Rewarded, "rw");
  Frames(2);
  network->Show(AdFormat::Rewarded, "rw");
  EXPECT_TRUE(services.ad_screen->Current().showing);
  EXPECT_FALSE(SimAdScreen::Of(other)->Current().showing);
  EXPECT_FALSE(other_network->IsReady(AdFormat::Rewarded, "rw")) << "the other world's network loaded nothing";
}

TEST_F(SimNetworkATest, ClosedEarlyAndFailedShowsPayNoReward) {
  SimUnitScript early;
  early.close_early = true;
  early.load_delay = 0;
  behaviour->Script("early", early);
  SimUnitScript broken;
  broken.show_fails = true;
  broken.load_delay = 0;
  behaviour->Script("broken", broken);
  Start();
  network->Load(AdFormat::Rewarded, "early");
  network->Load(AdFormat::Rewarded, "broken");
  Frames(2);
  // Drops the events of the two loads, leaving only what the shows produce.
  events.clear();
  network->Show(AdFormat::Rewarded, "early");
  network->Show(AdFormat::Rewarded, "broken");
  Run(5);
  // The broken unit is shown second but reports first, because its failure does not wait for the
  // other ad to close. Neither produces a reward.
  EXPECT_EQ(events, (std::vector<std::string>{"display failed", "hidden"}));
  network->Show(AdFormat::Rewarded, "early");  // nothing ready: nothing happens
  Run(5);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(SimNetworkATest, NoKeyMeansAFailedStartAndFailedLoads) {
  // Optional, so that an event that never came can be told from one that reported failure.
  std::optional<AdSdkConfiguration> started;
  network->SdkInitialized.Add([&](const AdSdkConfiguration& c) { started = c; });
  Start("");
  ASSERT_TRUE(started);
  EXPECT_FALSE(started->success);
  // The network was built with Gdpr, yet a failed start must not report that geography.
  EXPECT_EQ(started->geography, ConsentGeography::Unknown);
  network->Load(AdFormat::Rewarded, "rw");
  Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{"failed rw SDK_NOT_INITIALIZED"});
}

TEST_F(SimNetworkATest, NeverAnsweringUnitStaysSilent) {
  SimUnitScript never;
  never.never_answers = true;
  behaviour->Script("never", never);
  Start();
  network->Load(AdFormat::Rewarded, "never");
  // Silence can only be tested up to a bound; 30 s is fifteen times the longest load delay
  // scripted here. Code waiting for such a unit gets neither a fill nor a failure.
  Run(30);
  EXPECT_TRUE(events.empty());
}

TEST(SimNetworkB, LoadsCompleteOncePaidInMicrosAndEmptyIdsFail) {
  World world;
  auto behaviour = AdSimBehaviour::Scripted();
  SimUnitScript unit;
  unit.price = 0.0073;
  unit.load_delay = 0;
  behaviour->Script("inter", unit);
  auto network = std::make_shared<SimAdNetworkB>(behaviour);
  network->Attach(world);
  bool ready = false;
  network->Initialize([&] { ready = true; });
  // Twenty frames are a third of a second, enough for the start to complete.
  for (int i = 0; i < 20; ++i) world.Step(1.0 / 60);
  ASSERT_TRUE(ready);

  std::vector<std::string> results;
  std::shared_ptr<UnitFullScreenAd> ad;
  // A failed load passes a null ad and a reason, and a filled one passes the ad, so one callback
  // covers both outcomes.
  network->Load(AdFormat::Interstitial, "", {}, [&](auto a, const std::string& e) { results.push_back(a ? "ad" : e); });
  network->Load(AdFormat::Interstitial, "inter", {}, [&](auto a, const std::string&) {
    results.push_back(a ? "ad" : "none");
    ad = a;
  });
  EXPECT_TRUE(results.empty());
  // Both answers need a later frame even though the unit's delay is zero and the empty id can
  // never fill.
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(results, (std::vector<std::string>{"Invalid ad unit id.", "ad"}));
  ASSERT_TRUE(ad);
  std::vector<std::int64_t> micros;
  int closed = 0;
  // Subscribed before Show, so neither the payment nor the closing can be missed.
  ad->Paid.Add([&](const AdPaidValue& v) { micros.push_back(v.value_micros); });
  ad->FullScreenContentClosed.Add([&] { ++closed; });
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd());
  // 300 frames are 5 s, long enough for the ad to play through and close.
  for (int i = 0; i < 300; ++i) world.Step(1.0 / 60);
  // A price of 0.0073 times one million is 7300 micros, paid once.
  EXPECT_EQ(micros, std::vector<std::int64_t>{7300});
  EXPECT_EQ(closed, 1);
}

TEST(AdSimBehaviour, DemoFileIsCheckedAndSeeded) {
  const std::string good =
      R"({"show_seconds":2,"default":{"fill_rate":0.5},"units":{"u":{"fill_rate":1,"price_min":0.01,"price_max":0.02}}})";
  // The same text and seed must give the same prices call after call. The unit's own fill rate of
  // 1 overrides the default 0.5, so each answer fills and has a price to compare.
  auto a = AdSimBehaviour::ParseDemo(good, "ads_sim.json", 7).behaviour;
  auto b = AdSimBehaviour::ParseDemo(good, "ads_sim.json", 7).behaviour;
  ASSERT_TRUE(a && b);
  for (int i = 0; i < 20; ++i) {
    SimUnitScript x = a->Answer("u"), y = b->Answer("u");
    EXPECT_TRUE(x.fill);
    EXPECT_EQ(x.price, y.price);
    EXPECT_GE(x.price, 0.01);
    EXPECT_LE(x.price, 0.02 + 1e-9);
    EXPECT_EQ(x.show_seconds, 2);
  }
  // In turn: a rate above 1, a lowest price above the highest, a showing time of zero, text where
  // a number belongs, and text that is not JSON. Each must give no behaviour and an error naming
  // the file.
  for (const char* bad : {R"({"default":{"fill_rate":1.5}})", R"({"units":{"u":{"price_min":2,"price_max":1}}})",
                          R"({"show_seconds":0})", R"({"default":{"fill_rate":"high"}})", "{oops"}) {
    auto result = AdSimBehaviour::ParseDemo(bad, "ads_sim.json", 1);
    EXPECT_FALSE(result.behaviour) << bad;
    EXPECT_NE(result.error.find("ads_sim.json"), std::string::npos) << result.error;
  }
  // The demo file among the assets has to pass the same checks.
  EXPECT_TRUE(AdSimBehaviour::LoadDemo(TW_ASSETS_DIR "/config/ads_sim.json", 1).behaviour);
}

// Demo play must not hide a mistyped unit id behind a plausible fill rate: the id fails every load and is logged,
// and a listed unit's absent members come from "default".
TEST(AdSimBehaviour, DemoUnknownUnitFailsAndIsLogged) {
  // The default fixes the price at 0.5, which known inherits entirely. cheap replaces only the
  // maximum, so its range becomes 0.5 to 0.6.
  const std::string text =
      R"({"default":{"fill_rate":1,"price_min":0.5,"price_max":0.5},"units":{"known":{},"cheap":{"price_max":0.6}}})";
  auto demo = AdSimBehaviour::ParseDemo(text, "ads_sim.json", 3).behaviour;
  ASSERT_TRUE(demo);
  LogCapture log;
  for (int i = 0; i < 20; ++i) {
    SimUnitScript unknown = demo->Answer("sim-b-typo");
    EXPECT_FALSE(unknown.fill);
    EXPECT_EQ(unknown.error, "INVALID_AD_UNIT_ID");
  }
  EXPECT_TRUE(log.Contains("sim-b-typo"));
  SimUnitScript known = demo->Answer("known");
  EXPECT_TRUE(known.fill);
  EXPECT_DOUBLE_EQ(known.price, 0.5);
  SimUnitScript cheap = demo->Answer("cheap");
  EXPECT_TRUE(cheap.fill);
  EXPECT_GE(cheap.price, 0.5 - 1e-6);
  // The range is checked after the defaults are merged in: neither entry is reversed by itself,
  // but a minimum of 0.5 with a maximum of 0.1 is refused.
  EXPECT_FALSE(
      AdSimBehaviour::ParseDemo(R"({"default":{"price_min":0.5},"units":{"u":{"price_max":0.1}}})", "ads_sim.json", 1)
          .behaviour);
}

}  // namespace
}  // namespace tw::test
