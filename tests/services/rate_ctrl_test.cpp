/*
 * Drives RateCtrl against a simulated in-app review whose delays and errors a script sets. The
 * controller asks for review information in its first frame, spends it on one launch, and asks
 * again for the next. When no dialog can be shown it opens the store page, and either way the
 * caller's action must run exactly once. Requests, launches, opened links and action runs are
 * counted separately to tell these paths apart.
 */
#include "services/rate_ctrl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/sim/in_app_review_sim.hpp"

namespace tw::test {
namespace {

constexpr const char* kStore = "market://details?id=brine.angling.tidewharf";

/// A run's controller over the simulated review, started by one frame.
class RateCtrlTest : public WorldFixture {
 protected:
  // The review is provided before the controller exists, because the controller's first frame
  // already sends a request.
  RateCtrl* Start(SimInAppReview::Script script = {}) {
    review = ProvideSimReview(world, script);
    return StartWithoutReview();
  }
  // Used directly, this leaves review null, which Settle allows for. The store address is set
  // before the first frame.
  RateCtrl* StartWithoutReview() {
    rate = world.CreateNode("RateCtrl")->AddComponent<RateCtrl>();
    rate->store_url = kStore;
    Frames(1);
    return rate;
  }
  /// Past every answer of the simulator and the dialog's own time.
  void Settle() {
    // Two request delays cover a request still under way plus one asked afresh. The 0.2 seconds on
    // top leave a margin.
    Run(review ? review->GetScript().dialog_seconds + 2 * review->GetScript().request_delay + 0.2 : 0.2);
  }

  // The action holds the fixture by pointer, so it must not run after the test has ended.
  std::function<void()> Count() {
    return [this] { ++actions; };
  }
  const std::vector<std::string>& Links() const { return services.links->Opened(); }

  std::shared_ptr<SimInAppReview> review;
  RateCtrl* rate = nullptr;
  int actions = 0;
};

TEST_F(RateCtrlTest, ArmsInItsFirstFrameWithInformationAskedAheadAndSurvivesSceneLoads) {
  review = ProvideSimReview(world);
  rate = world.CreateNode("RateCtrl")->AddComponent<RateCtrl>();
  // The instance is available as soon as the component is added, while rating opens only after the
  // first frame.
  EXPECT_EQ(RateCtrl::Instance(), rate);
  EXPECT_FALSE(rate->Can_open_rating());
  Frames(1);
  EXPECT_TRUE(rate->Can_open_rating());
  EXPECT_EQ(review->Requests(), 1);
  EXPECT_TRUE(world.SurvivesSceneLoads(&rate->GetNode()));
  world.Destroy(&rate->GetNode());
  Frames(1);
  EXPECT_EQ(RateCtrl::Instance(), nullptr);
}

TEST_F(RateCtrlTest, ALaunchUsesTheKeptInformationOnceAndTheNextOneAsksAgain) {
  Start();
  Run(0.5);
  rate->RateAndReview(Count());
  Frames(2);
  // Still the start's request: the launch used the information already held.
  EXPECT_EQ(review->Requests(), 1);
  EXPECT_EQ(review->Launches(), 1);
  EXPECT_TRUE(review->DialogShowing());
  EXPECT_EQ(actions, 0);
  Settle();
  EXPECT_FALSE(review->DialogShowing());
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(Links().empty());

  // The first launch spent that information, so this one needs a second request.
  rate->RateAndReview(Count());
  Settle();
  EXPECT_EQ(review->Requests(), 2);
  EXPECT_EQ(review->Launches(), 2);
  EXPECT_EQ(actions, 2);
}

TEST_F(RateCtrlTest, TheStorePageIsTheFallbackOfEveryFailureAndTheActionStillRuns) {
  struct Case {
    const char* name;
    bool has_review;
    ReviewError request_error;
    ReviewError launch_error;
    int launches;
  };
  // A failed request never reaches a launch, so it counts 0. An error from the flow itself comes
  // after the launch, so it counts 1.
  const Case cases[] = {
      {"offline at start and at submit", true, ReviewError::Network, ReviewError::None, 0},
      {"the flow reports an error", true, ReviewError::None, ReviewError::Unavailable, 1},
      {"no review on the device", false, ReviewError::None, ReviewError::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world and services per case keep the opened links and the controller instance of one case
    // out of the next.
    World fresh;
    TestServices own;
    own.ProvideTo(fresh);
    std::shared_ptr<SimInAppReview> sim;
    if (c.has_review) sim = ProvideSimReview(fresh, {.request_error = c.request_error, .launch_error = c.launch_error});
    auto* ctrl = fresh.CreateNode("RateCtrl")->AddComponent<RateCtrl>();
    ctrl->store_url = kStore;
    int runs = 0;
    for (int i = 0; i < 30; ++i) fresh.Step(kFrame);
    // Nothing shows at start, whatever the start's request answered.
    EXPECT_TRUE(own.links->Opened().empty());
    ctrl->RateAndReview([&runs] { ++runs; });
    for (int i = 0; i < 120; ++i) fresh.Step(kFrame);
    EXPECT_EQ(own.links->Opened(), std::vector<std::string>{kStore});
    EXPECT_EQ(runs, 1);
    if (sim) {
      EXPECT_EQ(sim->Launches(), c.launches);
    }
  }
}

TEST_F(RateCtrlTest, ALaunchBeforeTheStartAnswersAsksAgainAndIgnoresTheLateAnswer) {
  Start({.request_delay = 1});
  rate->RateAndReview(Count());
  Run(0.5);
  // With a delay of one second neither request has been answered at 0.5 seconds. Both answers
  // arrive later, yet a single launch may follow.
  EXPECT_EQ(review->Requests(), 2);
  EXPECT_EQ(review->Launches(), 0);
  Settle();
  EXPECT_EQ(review->Launches(), 1);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(Links().empty());
}

TEST_F(RateCtrlTest, TwoOverlappingLaunchesEachRunTheirActionOnce) {
  Start();
  Run(0.5);
  rate->RateAndReview(Count());
  rate->RateAndReview(Count());
  Frames(2);
  EXPECT_EQ(review->Launches(), 2);
  // The player closes the one dialog both launches show.
  EXPECT_TRUE(review->CloseDialog());
  Frames(3);
  EXPECT_EQ(actions, 2);
  // Waits past the dialog's own time to show that its end does not run the actions a second time.
  Settle();
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(Links().empty());
}

TEST_F(RateCtrlTest, TheRatedFlagIsOneOnceMarked) {
  EXPECT_FALSE(RateCtrl::IsRated(world.Services()));
  // Only the value 1 means rated, so a 2 in the prefs must not pass as a set flag.
  PrefsOf(world.Services()).SetInt(RateCtrl::kRatedKey, 2);
  EXPECT_FALSE(RateCtrl::IsRated(world.Services()));
  RateCtrl::MarkRated(world.Services());
  // Spells the key out instead of using kRatedKey, so renaming the stored key would fail here.
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Rated", 0), 1);
  EXPECT_TRUE(RateCtrl::IsRated(world.Services()));
}

}  // namespace
}  // namespace tw::test
