/*
 * Checks the ad-break overlay and the no-ad notice by what the player would meet: pixels on the
 * surface, the countdown text, and presses counted by the game behind them. The fixture wires a
 * hub, a fake first network and the ads manager, then places the overlay before a test starts. The
 * fake keeps its ad up until Close is called, so the overlay can be observed while the ad is
 * showing.
 */
#include "ads/ads_break_view.hpp"

#include <gtest/gtest.h>

#include "ads/ads_control.hpp"
#include "ads/ads_manager.hpp"
#include "ads/remote_config_controller.hpp"
#include "ads_fakes.hpp"
#include "ads_ui_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {
namespace {

// The plain mean of the three channels, with alpha ignored: {1, 0.5, 0} gives 0.5.
float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

/// The placements with a fake hub whose interstitial is ready, and their overlay placed as the game places it.
class AdsBreakViewTest : public AdsUiFixture {
 protected:
  AdsBreakViewTest() {
    auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    remote->ads_config = R"({"StructAds":{"main_shop_open":{"IsShow":true,"TimeShow":0}}})";
    remote->isFetching = false;
    hub = world.CreateNode("Hub")->AddComponent<AdsControl>();
    max = world.CreateNode("Max")->AddComponent<FakeMaxSide>();
    hub->maxMediation = Handle<MaxSideStrategy>(max);
    hub->Init(R"({"TypeMediation":1})");
    ads = world.CreateNode("Ads")->AddComponent<AdsManager>();
    ads->Init();
    PlaceAdsBreakOverlay(world, *ads);
    Frames(1);
  }

  Node* Overlay() const { return ads->ads_break.Get(); }
  std::string CountdownText() const { return Overlay()->Find("Ring/txt_time_ads_break")->GetComponent<Text>()->text; }

  AdsControl* hub = nullptr;
  FakeMaxSide* max = nullptr;
  AdsManager* ads = nullptr;
};

// Centre of the screen, a spot of the dimmed game, and a point on the ring's gold band (surface pixels).
constexpr int kCentreX = 270, kCentreY = 480;
constexpr int kGameX = 100, kGameY = 800;
constexpr int kRingGoldX = 270 + 50, kRingGoldY = 440;

TEST_F(AdsBreakViewTest, TheOverlayCountsDownOverTheGameBlocksItsPressesAndGoesAtTheEnd) {
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->ActiveInTree());
  const Color game = At(kGameX, kGameY);
  Tap(kCentreX, kCentreY);
  EXPECT_EQ(game_clicks, 1) << "without a break the game takes the press";

  // The fake treats -1 as no ad, so this price makes its interstitial ready.
  max->fa = 0.01;
  int done = 0;
  ads->ShowForceAds(AddButton::main_shop_open, [&done] { ++done; });
  ASSERT_TRUE(Overlay()->ActiveInTree());
  std::vector<std::string> texts;
  bool tapped_during_countdown = false;
  // The limit of 200 frames makes a countdown that never ends fail the checks below instead of
  // hanging.
  for (int i = 0; i < 200 && max->shown.empty(); ++i) {
    Frames(1);
    const std::string text = CountdownText();
    // Only changes are recorded, so the list does not depend on how many frames a text stays up:
    // 2s, 2s, 1s, 0s leaves three entries.
    if (texts.empty() || texts.back() != text) texts.push_back(text);
    EXPECT_EQ(Overlay()->GetComponent<CanvasGroup>()->Alpha(), ads->ads_break_alpha);
    // Presses and pixels are sampled once, on the first frame that reads 1s, after the countdown
    // has started and before its last text.
    if (!tapped_during_countdown && text == "1s") {
      tapped_during_countdown = true;
      Tap(kCentreX, kCentreY);
      Tap(kGameX, kGameY);
      EXPECT_LT(Brightness(At(kGameX, kGameY)), Brightness(game) * 0.6f) << "the game is dimmed";
      EXPECT_TRUE(Near(At(kRingGoldX, kRingGoldY), {1, 0.79f, 0.29f, 1})) << "the countdown ring";
      Keep("ads_break");
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"2s", "1s", "0s"}));
  EXPECT_TRUE(tapped_during_countdown);
  EXPECT_EQ(game_clicks, 1) << "presses during the break reach no game button";
  ASSERT_EQ(max->shown, std::vector<std::string>{"inter"});
  EXPECT_TRUE(Overlay()->ActiveInTree()) << "up until the ad ends";

  // Close lowers the hub's showing flags and has it run the interstitial's action, so one frame is
  // enough for the continuation and the overlay's end.
  max->Close();
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Overlay()->ActiveInTree());
  EXPECT_TRUE(Near(At(kGameX, kGameY), game, 0.02f)) << "nothing of the overlay is left";
  Tap(kCentreX, kCentreY);
  EXPECT_EQ(game_clicks, 2);
}

TEST_F(AdsBreakViewTest, TheNoAdNoticeShowsItsTextForHalfASecondWithoutTakingPresses) {
  Node* notice = ads->noAds.Get();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->ActiveInTree());
  // The fake's prices are still -1 here, so the request finds no ad and ends in the notice.
  ads->ShowReward([] { FAIL() << "no reward without an ad"; });
  Frames(1);
  ASSERT_TRUE(notice->ActiveInTree());
  EXPECT_EQ(notice->Find("Text")->GetComponent<Text>()->text, kNoAdsNoticeText);
  // The strip sits 560 canvas units below the centre: 280 pixels at this size.
  EXPECT_LT(Brightness(At(kCentreX - 150, kCentreY + 280 - 30)), 0.3f) << "the dark strip over the game";
  Keep("no_ads_notice");
  Tap(kCentreX, kCentreY + 280);
  EXPECT_EQ(game_clicks, 1);
  // The extra 0.05 s carries the run past the end of the notice's time.
  Run(AdsManager::kNoAdsNoticeSeconds + 0.05);
  EXPECT_FALSE(notice->ActiveInTree());
}

}  // namespace
}  // namespace tw::test
