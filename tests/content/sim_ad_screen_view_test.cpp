/*
 * Shows one ad from either of two simulated networks and checks the placeholder drawn over the
 * game. The networks publish the running ad, the view mirrors it and passes the close press back,
 * and the tests count closings, rewards and clicks that reach the game. A test places the view
 * first, then shows the ad, then lets time run. Whether a player is present decides if a finished
 * ad waits for its close button or goes by itself.
 */
#include "content/sim_ad_screen_view.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "ads/ads_ui_fixture.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {
namespace {

enum class Net { A, B };

/// Both simulated networks started on the fixture's world, the placeholder view placed over the game, and the
/// outcome of the one ad a test shows.
class SimAdScreenViewTest : public AdsUiFixture {
 protected:
  // Starts both networks and then runs the world briefly so that their start can finish before a
  // test loads an ad. Closings of network A are counted here because its events exist per format;
  // those of network B belong to a loaded ad, so Show adds them.
  SimAdScreenViewTest() {
    a->Attach(world);
    a->SetSdkKey("key");
    a->InitializeSdk();
    b->Attach(world);
    b->Initialize({});
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      a->Events(f).Hidden.Add([this](const std::string&, const AdInfo&) { ++closed; });
    }
    a->Events(AdFormat::Rewarded).RewardReceived.Add([this](const std::string&, const AdInfo&) { ++rewards; });
    Run(0.3);
  }

  void Place(bool player) { view = &PlaceSimAdScreen(world, player); }
  // Hides the difference between the two networks. A loads and shows by unit name, while B hands
  // over an ad object that has to be kept and shown itself. Loading is answered later in both,
  // hence the short run in between. A failed assertion in here leaves this helper only, not the
  // test that called it.
  void Show(Net net, AdFormat format) {
    if (net == Net::A) {
      a->Load(format, "unit-a");
      Run(0.3);
      a->Show(format, "unit-a");
      return;
    }
    b->Load(format, "unit-b", {}, [this](std::shared_ptr<UnitFullScreenAd> ad, const std::string&) { ad_b = ad; });
    Run(0.3);
    ASSERT_TRUE(ad_b);
    ad_b->FullScreenContentClosed.Add([this] { ++closed; });
    ad_b->Show([this] { ++rewards; });
  }
  Node* Placeholder() const { return view->screen.Get(); }
  bool CloseShown() const { return view->close.Get()->GetNode().ActiveInTree(); }
  std::string TextOf(const char* path) const { return Placeholder()->Find(path)->GetComponent<Text>()->text; }

  // Declared before the two networks because members are initialized in this order and both
  // constructors take it. They share one script, so the same timing applies to either network.
  std::shared_ptr<AdSimBehaviour> behaviour = AdSimBehaviour::Scripted();
  std::shared_ptr<SimAdNetworkA> a = std::make_shared<SimAdNetworkA>(behaviour);
  std::shared_ptr<SimAdNetworkB> b = std::make_shared<SimAdNetworkB>(behaviour);
  std::shared_ptr<UnitFullScreenAd> ad_b;
  SimAdScreenView* view = nullptr;
  std::atomic<int> rewards{0};
  int closed = 0;
};

// The close button's centre on the panel's top-right corner, and a spot of the backdrop (surface pixels).
constexpr int kCloseX = 270 + 405 / 2, kCloseY = 480 - 505 / 2;
constexpr int kBackdropX = 8, kBackdropY = 8;

// One outcome to play through. The reward count is the expected result; the name becomes part of
// the test name, so it must be unique and hold only letters, digits and underscores.
struct Case {
  const char* name;
  Net net;
  AdFormat format;
  bool player;     // a live pointer: a watched ad waits for the close button
  bool tap_early;  // the close button is pressed one second in
  int rewards;
};

class SimAdScreenCases : public SimAdScreenViewTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SimAdScreenCases, ThePlaceholderCoversTheGameUntilItsModelCloses) {
  const Case& c = GetParam();
  const bool rewarded = c.format == AdFormat::Rewarded;
  // Takes the running time from the script's defaults, so the waits below follow if that default
  // changes.
  const double run = SimUnitScript{}.show_seconds;
  Place(c.player);
  Show(c.net, c.format);
  Frames(1);
  ASSERT_TRUE(Placeholder()->ActiveInTree());
  EXPECT_EQ(TextOf("Panel/Title"), SimAdTitle(AdFormatLabel(c.format)));
  EXPECT_EQ(TextOf("Panel/Network"), c.net == Net::A ? "SimAdNetworkA" : "SimAdNetworkB");
  EXPECT_EQ(TextOf("Panel/Unit"), c.net == Net::A ? "unit-a" : "unit-b");
  EXPECT_EQ(TextOf("Panel/Ring/Countdown"), "3s");
  EXPECT_TRUE(Near(At(kBackdropX, kBackdropY), {0.047f, 0.184f, 0.31f, 1})) << "the ad's backdrop over the game";
  EXPECT_EQ(CloseShown(), rewarded) << "a rewarded ad may be closed at once, the others once they have run";

  Run(1);
  // One second in, this closes a rewarded ad, whose button is there from the start. For an
  // interstitial the button is not shown yet, so the same tap changes nothing.
  if (c.tap_early) Tap(kCloseX, kCloseY);
  Tap(270, 480);
  EXPECT_EQ(game_clicks, 0) << "the ad takes every press";
  Keep(std::string("sim_ad_") + c.name);

  // One second has already passed, so this ends 0.2 seconds after the ad's full running time.
  Run(run - 1 + 0.2);
  // An ad is still up here if a player is present and did not close it early. For a_inter_player
  // the early tap came before the button, so it waits: true && !(true && false) is true. In the
  // headless cases it is false and the ad has closed by itself.
  const bool waits = c.player && !(c.tap_early && rewarded);
  EXPECT_EQ(services.ad_screen->Current().showing, waits);
  if (waits) {
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(TextOf("Panel/Ring/Countdown"), "0s");
    EXPECT_EQ(closed, 0) << "a watched ad waits for the player";
    Tap(kCloseX, kCloseY);
  }
  Frames(3);
  EXPECT_FALSE(services.ad_screen->Current().showing);
  EXPECT_FALSE(Placeholder()->ActiveInTree());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards.load(), c.rewards);
  Tap(270, 480);
  EXPECT_EQ(game_clicks, 1) << "the game takes presses again";
}

// For rewarded ads, closing early gives 0 and watching to the end gives 1, with or without a
// player. Interstitials never reward.
INSTANTIATE_TEST_SUITE_P(Outcomes, SimAdScreenCases,
                         ::testing::Values(Case{"a_rewarded_closed_early", Net::A, AdFormat::Rewarded, true, true, 0},
                                           Case{"b_rewarded_closed_early", Net::B, AdFormat::Rewarded, true, true, 0},
                                           Case{"a_rewarded_watched", Net::A, AdFormat::Rewarded, true, false, 1},
                                           Case{"b_rewarded_watched", Net::B, AdFormat::Rewarded, true, false, 1},
                                           Case{"a_rewarded_headless", Net::A, AdFormat::Rewarded, false, false, 1},
                                           Case{"b_inter_headless", Net::B, AdFormat::Interstitial, false, true, 0},
                                           Case{"a_inter_player", Net::A, AdFormat::Interstitial, true, true, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(SimAdScreenViewTest, APlayerWhoLeavesLetsAWaitingAdClose) {
  Place(true);
  Show(Net::A, AdFormat::Rewarded);
  Run(SimUnitScript{}.show_seconds + 0.2);
  ASSERT_TRUE(services.ad_screen->Current().showing);
  // The ad has run to its end and waits for a press. Taking the player away must let it close
  // without one, and the reward already earned stays at 1.
  view->SetPlayerCloses(false);
  Frames(3);
  EXPECT_FALSE(services.ad_screen->Current().showing);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards.load(), 1) << "it was watched to the end";
}

}  // namespace
}  // namespace tw::test
