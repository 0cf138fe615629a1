#include "content/player_services_content.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/local_clock_manual.hpp"
#include "platform/services/local_clock_zones.hpp"
#include "platform/services/local_notifications_sim.hpp"
#include "platform/services/social_login_sim.hpp"

namespace tw::test {
namespace {

class PlayerServicesContentTest : public WorldFixture {
 protected:
  PlayerServicesContentTest() {
    Prefs::Install(nullptr);
    // What the content installs must not come from an earlier test, nor leak into a later one.
    LocalNotifications::Install(nullptr);
    SocialLogin::Install(nullptr);
    clock->SetLocal({2024, 5, 1, 7, 30, 0, 0});
    LocalClock::Install(clock);
  }
  ~PlayerServicesContentTest() override {
    LocalNotifications::Install(nullptr);
    SocialLogin::Install(nullptr);
    LocalClock::Install(nullptr);
  }

  std::shared_ptr<ManualLocalClock> clock =
      std::make_shared<ManualLocalClock>(std::make_shared<TableTimeZone>(120), 0);
};

TEST_F(PlayerServicesContentTest, TheLoadingSceneHoldsTheNotificationsAndTheSocialLoginStart) {
  world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlacePlayerServices(w); });
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  EXPECT_NE(world.FindByName("NotificationControl"), nullptr);
  EXPECT_NE(world.FindByName("FacebookManager"), nullptr);
  Frames(5);
  // They go with the loading scene; the run goes on without them.
  world.LoadSceneNow(1);
  Frames(5);
  EXPECT_EQ(world.FindByName("NotificationControl"), nullptr);
  EXPECT_FALSE(log.Contains("failed:"));
}

TEST_F(PlayerServicesContentTest, ALaunchSchedulesOneSeriesAndStartsTheSocialLogin) {
  world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlacePlayerServices(w); });
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  Run(2.1);
  auto notifications = std::dynamic_pointer_cast<SimLocalNotifications>(LocalNotifications::Installed());
  auto social = std::dynamic_pointer_cast<SimSocialLogin>(SocialLogin::Installed());
  ASSERT_NE(notifications, nullptr);
  ASSERT_NE(social, nullptr);
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
  EXPECT_EQ(notifications->Permission(), NotificationPermission::Granted);  // the simulator answered the request
  EXPECT_TRUE(social->IsInitialized());
  EXPECT_EQ(social->Activations(), 1);

  // The hub loads again and again; the series stays the one of the launch.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(world.LoadSceneNow(1));
    Run(3);
  }
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
  EXPECT_EQ(social->InitCalls(), 1);
}

}  // namespace
}  // namespace tw::test
