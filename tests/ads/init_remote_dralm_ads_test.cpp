/*
 * Checks the start-up gate that waits for the remote config, starts the ads from it and, if asked
 * to, waits for the first app-open load. GateTest wires the gate to a fake config service and a
 * scripted ad network, and measures in real seconds how long it takes to finish. The tests cover
 * quick, slow, failed and silent answers on both waits, and show that each wait has a bound, so
 * start-up goes on even if nothing answers.
 */
#include "ads/init_remote_dralm_ads.hpp"

#include <gtest/gtest.h>

#include "ads_fakes.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"

namespace tw::test {
namespace {

constexpr const char* kRecord = R"({"TypeMediation":1,"MaxSDKKey":"key","IdOpenAds":"open"})";

/// The gate over the scripted first network: its app-open load decides when the wait for app-open ads ends.
class GateTest : public WorldFixture {
 protected:
  GateTest() {
    world.Services().Provide<RemoteConfigService>(service);
    service->next = {{"my_mediation", kRecord}};
  }

  // The network must be provided and the gate's references set before the gate's node is
  // activated, because activation starts the gate's routine.
  void Build(bool wait_open_ads, SimUnitScript open_ads) {
    auto behaviour = AdSimBehaviour::Scripted();
    behaviour->Script("open", open_ads);
    network = std::make_shared<SimAdNetworkA>(behaviour);
    network->Attach(world);
    world.Services().Provide<AuctionAdNetwork>(network);
    remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    hub = world.CreateNode("Hub")->AddComponent<AdsControl>();
    hub->maxMediation = Handle<MaxSideStrategy>(world.CreateNode("Max")->AddComponent<SimOpenAdsSide>());
    // Inactive until its references are set, as a scene build would hand them over before enabling it.
    Node* node = world.CreateNode("Gate");
    node->SetActive(false);
    gate = node->AddComponent<InitRemoteDralmAds>();
    gate->remoteConfigController = Handle<RemoteConfigController>(remote);
    gate->adsControl = Handle<AdsControl>(hub);
    gate->isWaitLoadOpenAds = wait_open_ads;
    node->SetActive(true);
  }
  /// Real seconds until the gate is done, at most `limit`.
  double SecondsUntilDone(double limit) {
    // Returns about `limit` when the gate never finishes, so a test has to check an upper bound
    // below the limit, or isLoadedDone itself. The result is a whole number of frames and can run
    // slightly past the event.
    const double start = world.GetTime().real_time;
    while (!gate->isLoadedDone && world.GetTime().real_time - start < limit) Frames(1);
    return world.GetTime().real_time - start;
  }

  std::shared_ptr<FakeRemoteConfig> service = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<SimAdNetworkA> network;
  RemoteConfigController* remote = nullptr;
  AdsControl* hub = nullptr;
  InitRemoteDralmAds* gate = nullptr;
};

SimUnitScript Fill(double delay) {
  SimUnitScript s;
  s.load_delay = delay;
  return s;
}

TEST_F(GateTest, FastConfigWithoutWaitingForAppOpenAds) {
  // The app-open load takes 3 s, so finishing in under 0.2 s proves that the gate did not wait for
  // it.
  Build(false, Fill(3));
  EXPECT_LT(SecondsUntilDone(20), 0.2);
  EXPECT_TRUE(gate->isInitRemote && gate->isInitAds);
  EXPECT_EQ(log.Count(LogLevel::Info, "Init RemoteConfig"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  EXPECT_EQ(hub->Record()->IdOpenAds, "open");
}

TEST_F(GateTest, FastConfigWaitsForTheFirstAppOpenLoad) {
  Build(true, Fill(3));
  const double seconds = SecondsUntilDone(20);
  EXPECT_GT(seconds, 3.0);
  EXPECT_LT(seconds, 3.5);
  EXPECT_TRUE(network->IsReady(AdFormat::AppOpen, "open"));
}

TEST_F(GateTest, AFailedAppOpenLoadEndsTheWaitToo) {
  SimUnitScript fail;
  fail.fill = false;
  fail.load_delay = 1;
  Build(true, fail);
  EXPECT_LT(SecondsUntilDone(20), 1.5);
}

TEST_F(GateTest, AppOpenLoadThatNeverAnswersIsBoundedToFiveSeconds) {
  SimUnitScript never;
  never.never_answers = true;
  Build(true, never);
  const double seconds = SecondsUntilDone(20);
  EXPECT_GE(seconds, InitRemoteDralmAds::kOpenAdsWaitSeconds);
  EXPECT_LT(seconds, InitRemoteDralmAds::kOpenAdsWaitSeconds + 1);
  // Still false: the time bound ended the wait, not an answer to the load.
  EXPECT_FALSE(hub->isLoadOpenAdsDone);
}

TEST_F(GateTest, SlowConfigHoldsTheGateUntilItAnswers) {
  service->mode = FakeRemoteConfig::Mode::Manual;
  Build(false, Fill(0));
  // Well inside the bound on the remote wait, so only the missing answer can be holding the gate
  // here.
  Run(4);
  EXPECT_FALSE(gate->isInitRemote);
  service->Answer(RemoteTaskStatus::Completed);
  Frames(2);
  EXPECT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(hub->Record()->MaxSDKKey, "key");
}

TEST_F(GateTest, FailedConfigStartsTheAdsFromTheStoredCopy) {
  // The stored copy names a different unit from the record the service holds, so IdOpenAds shows
  // which of the two was used.
  PrefsOf(world.Services()).SetString(AdsControl::kNameDefaultData, R"({"TypeMediation":1,"IdOpenAds":"stored"})");
  service->mode = FakeRemoteConfig::Mode::Fail;
  Build(false, Fill(0));
  SecondsUntilDone(20);
  EXPECT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch failed"), 1);
  EXPECT_EQ(hub->Record()->IdOpenAds, "stored");
}

TEST_F(GateTest, ConfigThatNeverAnswersIsBoundedToTenSeconds) {
  service->mode = FakeRemoteConfig::Mode::Manual;
  Build(false, Fill(0));
  const double seconds = SecondsUntilDone(30);
  EXPECT_GE(seconds, InitRemoteDralmAds::kRemoteWaitSeconds);
  EXPECT_LT(seconds, InitRemoteDralmAds::kRemoteWaitSeconds + 1);
  // The ads are started even though no config ever arrived.
  EXPECT_TRUE(hub->isInit);
}

TEST_F(GateTest, AReactivationDoesNotRestartTheBoundOfTheRemoteWait) {
  service->mode = FakeRemoteConfig::Mode::Manual;
  Build(false, Fill(0));
  Run(6);
  gate->GetNode().SetActive(false);
  gate->GetNode().SetActive(true);
  // Six seconds had passed before the node was switched off and on. A bound that restarted would
  // end near 16 s in total and fail the upper check.
  const double seconds = 6 + SecondsUntilDone(30);
  EXPECT_GE(seconds, InitRemoteDralmAds::kRemoteWaitSeconds);
  EXPECT_LT(seconds, InitRemoteDralmAds::kRemoteWaitSeconds + 1);
}

TEST_F(GateTest, FocusDuringTheFirstFetchRestartsItOnceAndTheRoutineRunsOnce) {
  service->mode = FakeRemoteConfig::Mode::Manual;
  Build(false, Fill(0));
  Frames(2);
  gate->OnFocus(true);
  Frames(2);
  EXPECT_EQ(log.Count(LogLevel::Info, "Reinit RemoteConfig"), 1);
  gate->GetNode().SetActive(false);
  gate->GetNode().SetActive(true);
  // Reactivating the node must not start a second routine, which would log this line again.
  EXPECT_EQ(log.Count(LogLevel::Info, "Init RemoteConfig"), 1);
  // Answered twice because the fetch was started twice, by the gate and by the focus; the gate
  // must finish once with both answers in.
  service->Answer(RemoteTaskStatus::Completed);
  service->Answer(RemoteTaskStatus::Completed);
  Frames(2);
  EXPECT_TRUE(gate->isLoadedDone);
}

}  // namespace
}  // namespace tw::test
