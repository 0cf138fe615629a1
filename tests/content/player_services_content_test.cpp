/*
 * Loads the loading scene with simulated services and checks that it schedules the notifications
 * and starts the social login. Its objects disappear with the scene, while the services stay in
 * the world and keep their results. Later hub loads must therefore neither add notifications nor
 * start the login again.
 */
#include "content/player_services_content.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/device/stored_local_notifications.hpp"
#include "platform/services/local_clock_zones.hpp"
#include "platform/services/memory/local_clock_manual.hpp"
#include "platform/services/sim/social_login_sim.hpp"

namespace tw::test {
namespace {

class PlayerServicesContentTest : public WorldFixture {
 protected:
  // Everything the loading scene looks up has to be provided before a test loads it. The
  // notifications and the login are attached to the world first, then provided, and are later
  // reached through the services because the pointers here are local.
  PlayerServicesContentTest() {
    clock->SetLocal({2024, 5, 1, 7, 30, 0, 0});
    world.Services().Provide<LocalClock>(clock);
    // What the game's start gives the loading scene.
    auto notifications = std::make_shared<StoredLocalNotifications>(services.prefs);
    notifications->Attach(world);
    world.Services().Provide<LocalNotifications>(notifications);
    auto social = std::make_shared<SimSocialLogin>();
    social->Attach(world);
    world.Services().Provide<SocialLogin>(social);
  }

  std::shared_ptr<ManualLocalClock> clock = std::make_shared<ManualLocalClock>(std::make_shared<TableTimeZone>(120), 0);
};

// The hub is registered empty, so whatever is found by name comes from the loading scene alone,
// and its absence after the change shows that nothing moved along with it.
TEST_F(PlayerServicesContentTest, TheLoadingSceneHoldsTheNotificationsAndTheSocialLoginStart) {
  world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlacePlayerServices(w); });
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  EXPECT_NE(world.FindByName("NotificationControl"), nullptr);
  EXPECT_NE(world.FindByName("FacebookManager"), nullptr);
  Frames(5);
  // They go with the loading scene; the run goes on without them.
  world.LoadSceneNow(1);
  // Frames after the change give any leftover callback of the removed objects a chance to run. A
  // failure in one would reach the log that is checked at the end.
  Frames(5);
  EXPECT_EQ(world.FindByName("NotificationControl"), nullptr);
  EXPECT_FALSE(log.Contains("failed:"));
}

TEST_F(PlayerServicesContentTest, ALaunchSchedulesOneSeriesAndStartsTheSocialLogin) {
  world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlacePlayerServices(w); });
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  // Scheduling and the login take some time after the scene has loaded, among other things because
  // the permission request has to be answered first.
  Run(2.1);
  // The casts reach the counters of the simulated classes, which the service interfaces are not
  // used for here. A different class behind the interface gives null and stops the test at the
  // assertions.
  auto notifications = std::dynamic_pointer_cast<StoredLocalNotifications>(world.Services().Get<LocalNotifications>());
  auto social = std::dynamic_pointer_cast<SimSocialLogin>(world.Services().Get<SocialLogin>());
  ASSERT_NE(notifications, nullptr);
  ASSERT_NE(social, nullptr);
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
  EXPECT_EQ(notifications->Permission(), NotificationPermission::Granted);  // the simulator answered the request
  EXPECT_TRUE(social->IsInitialized());
  EXPECT_EQ(social->Activations(), 1);

  // The hub loads again and again; the series stays the one of the launch.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(world.LoadSceneNow(1));
    // Each visit lasts longer than the 2.1 seconds in which the launch did its work, so a second
    // round of scheduling or login would have had time to show in the counts.
    Run(3);
  }
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
  EXPECT_EQ(social->InitCalls(), 1);
}

}  // namespace
}  // namespace tw::test
