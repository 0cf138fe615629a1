/*
 * Runs a simulated social login through its start, its login and its hide-game signal, with a
 * script choosing the outcomes. Init has to come first and needs frames to take effect; a login
 * asked for before it ends in an error. Results arrive through callbacks on later frames, so the
 * tests step the world before they look for them.
 */
#include "platform/services/sim/social_login_sim.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"

namespace tw {
namespace {

class SimSocialLoginTest : public test::WorldFixture {};

TEST_F(SimSocialLoginTest, StartAnswersOnALaterFrameAsScripted) {
  for (const bool succeeds : {true, false}) {
    SimSocialLogin::Script script;
    script.init_succeeds = succeeds;
    auto sim = std::make_shared<SimSocialLogin>(script);
    int done = 0;
    sim->Init(world, [&] { ++done; }, {});
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(sim->IsInitialized());
    Run(0.2);
    // The callback runs once whether or not the start succeeded. It says only that the start has
    // ended; IsInitialized tells how.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sim->IsInitialized(), succeeds);
    EXPECT_EQ(sim->InitCalls(), 1);
  }
}

TEST_F(SimSocialLoginTest, LoginLogsInAsTheScriptedUserOrIsCancelled) {
  struct Case {
    std::optional<std::string> user;
    bool logged_in;
    bool cancelled;
  };
  // A script without a user stands for a player who backs out of the login.
  for (const Case& c : {Case{"user-42", true, false}, Case{std::nullopt, false, true}}) {
    SimSocialLogin::Script script;
    script.login_user = c.user;
    auto sim = std::make_shared<SimSocialLogin>(script);
    // Both callbacks are left empty, which Init has to accept.
    sim->Init(world, {}, {});
    Run(0.2);
    std::optional<SocialLoginResult> result;
    sim->LogInWithReadPermissions(world, {"public_profile", "email"}, [&](const SocialLoginResult& r) { result = r; });
    EXPECT_FALSE(result);
    Run(0.6);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->cancelled, c.cancelled);
    EXPECT_EQ(sim->IsLoggedIn(), c.logged_in);
    // After a cancelled login both sides are empty, so one comparison serves both cases.
    EXPECT_EQ(sim->CurrentUserId(), c.user);
    // The request is recorded with its permissions in order, even when the login is cancelled.
    EXPECT_EQ(sim->LoginRequests(), (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
  }
}

TEST_F(SimSocialLoginTest, LoginBeforeTheStartFails) {
  auto sim = std::make_shared<SimSocialLogin>();
  std::optional<SocialLoginResult> result;
  sim->LogInWithReadPermissions(world, {"email"}, [&](const SocialLoginResult& r) { result = r; });
  Run(0.6);
  ASSERT_TRUE(result);
  // The error text is what sets this failure apart from a cancellation.
  EXPECT_FALSE(result->error.empty());
  EXPECT_FALSE(sim->IsLoggedIn());
}

TEST_F(SimSocialLoginTest, HideGameReachesTheHandlerGivenAtTheStartOnTheNextFrame) {
  auto sim = std::make_shared<SimSocialLogin>();
  std::vector<bool> seen;
  sim->RaiseHideGame(world, false);  // before a start: nobody to tell
  sim->Init(world, {}, [&](bool shown) { seen.push_back(shown); });
  sim->RaiseHideGame(world, false);
  sim->RaiseHideGame(world, true);
  EXPECT_TRUE(seen.empty());
  Frames(1);
  // Two signals raised in one frame arrive separately and in order. A third entry would mean that
  // the one raised before Init had been kept and replayed.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace tw
