#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/native_ads/native_ad_holder.hpp"
#include "hub_fixture.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"

namespace tw::test {
namespace {

class NativePanelsTest : public HubFixture {};

// Each native panel fetches its ad by its tag, so the demo networks must know every tag as a unit: an unknown one
// fails every load, and the panel never shows an ad in demo play.
TEST_F(NativePanelsTest, EveryPanelOfTheHubIsAUnitTheDemoNetworksKnow) {
  StartHub();
  std::set<std::string> tags;
  for (const auto& root : world.Roots())
    for (const NativeAdHolder* holder : root->GetComponentsInChildren<NativeAdHolder>(true)) tags.insert(holder->tag);
  EXPECT_EQ(tags, (std::set<std::string>{"main", "map"}));
  auto demo = AdSimBehaviour::LoadDemo((content::DefaultAssetsDir() / "config" / "ads_sim.json").string(), 1);
  ASSERT_TRUE(demo.behaviour) << demo.error;
  LogCapture unknown;
  for (const std::string& tag : tags) {
    for (int load = 0; load < 10; ++load) EXPECT_NE(demo.behaviour->Answer(tag).error, "INVALID_AD_UNIT_ID") << tag;
  }
  EXPECT_FALSE(unknown.Contains("unknown ad unit id"));
}

}  // namespace
}  // namespace tw::test
