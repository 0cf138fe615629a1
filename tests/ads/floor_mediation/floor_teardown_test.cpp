#include <gtest/gtest.h>

#include "floor_fixture.hpp"

namespace tw::test {
namespace {

// The floor strategies live on the hub's object. When that object goes, answers still due from the simulated
// networks (load results, an ad on screen closing, retries) must find nothing to call into.
class FloorTeardownTest : public FloorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FloorTeardownTest, AnswersDueAfterTheHubIsGoneReachNothing) {
  Fail("fa");
  Fail("rw");
  behaviour->Script("A", SimUnitScript{.load_delay = 0.5, .show_seconds = 2});
  behaviour->Script("R", SimUnitScript{.fill = false});
  const std::string type = std::to_string(GetParam());
  hub->Init(R"({"TypeMediation":)" + type + R"(,"MaxSDKKey":"key","IdFA":"fa","IdRW":"rw","IdOpenAds":"open",
               "TimeDelayLoad":1,"TimeDelayReload":1,
               "ListManualIDFA":[{"Id":"A","Value":5}],"ListManualIDRW":[{"Id":"R","Value":5}],
               "DataAdmobAutoFloorFA":{"ListManualID":[{"Id":"A","Value":5}]},
               "DataAdmobAutoFloorRW":{"ListManualID":[{"Id":"R","Value":5}]}})");
  Run(1);
  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  Run(0.5);
  ASSERT_TRUE(hub->isShowingAds);
  const int requests = network_b->LoadRequests("A") + network_b->LoadRequests("R");
  world.Destroy(&hub->GetNode());
  Run(10);
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(network_b->LoadRequests("A") + network_b->LoadRequests("R"), requests);
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial ad full screen content closed."), 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, FloorTeardownTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace tw::test
