/*
 * Runs the manager against a simulated social platform and checks start-up, login and the pausing
 * of game time while the platform covers the game. Creating the node and running a frame sends the
 * start request, and the answer arrives after some simulated time, which is why tests call Run
 * before looking at results. Scripted answers must be set before the step that asks for them. The
 * platform, the log and the world's time scale are the shared state.
 */
#include "services/facebook_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/player_services_fixture.hpp"

namespace tw {
namespace {

class FacebookManagerTest : public test::PlayerServicesFixture {
 protected:
  // The single frame is enough for the start request to go out but not for its answer, so callers
  // can look at the state in between.
  FacebookManager& Create() {
    auto* manager = world.CreateNode("FacebookManager")->AddComponent<FacebookManager>();
    Frames(1);
    return *manager;
  }
  /// The platform started, and the start reported back.
  void Started() {
    Create();
    Run(0.2);
    ASSERT_TRUE(social->IsInitialized());
  }
};

TEST_F(FacebookManagerTest, StartsThePlatformAndReportsTheActivationOnceItHasStarted) {
  Create();
  EXPECT_EQ(social->InitCalls(), 1);
  EXPECT_EQ(social->Activations(), 0);
  Run(0.2);
  EXPECT_EQ(social->Activations(), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Facebook SDK Initialized Successfully"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Failed to Initialize the Facebook SDK"), 0);
}

TEST_F(FacebookManagerTest, AFailedStartIsOnlyLogged) {
  social->GetScript().init_succeeds = false;
  Create();
  Run(0.2);
  EXPECT_EQ(social->Activations(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "Failed to Initialize the Facebook SDK"), 1);
}

TEST_F(FacebookManagerTest, WithoutThePlatformTheGameRunsOn) {
  // With no platform registered, the start is logged as failed, and a login request afterwards
  // must neither crash nor log that error again.
  world.Services().Provide<SocialLogin>(nullptr);
  FacebookManager& manager = Create();
  manager.FacebookLogin();
  Frames(2);
  EXPECT_EQ(log.Count(LogLevel::Error, "Failed to Initialize the Facebook SDK"), 1);
}

// The platform is already initialized, so the second manager skips the init call but still reports
// an activation, which brings the total to two.
TEST_F(FacebookManagerTest, ASecondCopyOnlyReportsTheActivation) {
  Started();
  Create();
  Run(0.2);
  EXPECT_EQ(social->InitCalls(), 1);
  EXPECT_EQ(social->Activations(), 2);
}

// A cover saves the current scale and sets 0, and an uncover puts the saved one back. Under a
// popup that is 0, so the game stays paused. A second cover in a row must not save the 0 set by
// the first, or play would never resume. An uncover with nothing saved gives 1.
TEST_F(FacebookManagerTest, CoveringStopsGameTimeAndUncoveringRestoresTheScaleInForce) {
  struct Case {
    const char* label;
    float scale_before;
    std::vector<bool> raised;  // what the platform reports, in order: false covers, true uncovers
    float scale_after;
  };
  const Case cases[] = {
      {"during play", 1, {false}, 0},
      {"during play, back", 1, {false, true}, 1},
      {"under a popup the game stays paused", 0, {false, true}, 0},
      {"covered twice, then back", 1, {false, false, true}, 1},
      {"back without a cover", 0, {true}, 1},
  };
  Started();
  for (const Case& c : cases) {
    world.SetTimeScale(c.scale_before);
    for (const bool shown : c.raised) {
      social->RaiseHideGame(world, shown);
      Frames(1);
    }
    EXPECT_EQ(world.TimeScale(), c.scale_after) << c.label;
    // Without this, the first case would leave the game covered and the second would start with
    // its saved scale.
    social->RaiseHideGame(world, true);  // leave the platform uncovered for the next case
    Frames(1);
  }
}

TEST_F(FacebookManagerTest, HandlersOutliveTheSceneThatStartedThePlatform) {
  world.Scenes().Register(0, "0_Loading",
                          [](World& w) { w.CreateNode("FacebookManager")->AddComponent<FacebookManager>(); });
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  Run(0.2);
  ASSERT_TRUE(world.LoadSceneNow(1));
  // Confirms that the component is gone, so the reports below have to be handled by something that
  // does not depend on it.
  ASSERT_EQ(world.FindComponent<FacebookManager>(), nullptr);

  social->RaiseHideGame(world, false);
  Frames(1);
  EXPECT_EQ(world.TimeScale(), 0);
  social->RaiseHideGame(world, true);
  Frames(1);
  EXPECT_EQ(world.TimeScale(), 1);
}

TEST_F(FacebookManagerTest, LoginAsksForTheReadPermissionsAndLogsTheAnswer) {
  struct Case {
    std::optional<std::string> user;
    const char* line;
  };
  for (const Case& c :
       {Case{"u-1001", "User logged in successfully. UserID: u-1001"}, Case{std::nullopt, "User cancelled login"}}) {
    // A new platform per answer gives each pass its own start and its own request list. The log is
    // cleared too, so the count of 1 covers this pass alone.
    social = std::make_shared<SimSocialLogin>();
    world.Services().Provide<SocialLogin>(social);
    social->GetScript().login_user = c.user;
    log.Clear();
    FacebookManager& manager = Create();
    Run(0.2);
    manager.FacebookLogin();
    Run(0.6);
    EXPECT_EQ(social->LoginRequests().back(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(log.Count(LogLevel::Info, c.line), 1) << c.line;
  }
}

}  // namespace
}  // namespace tw
