#include "content/player_services_content.hpp"

#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs.hpp"

namespace tw::test {
namespace {

class PlayerServicesContentTest : public WorldFixture {
 protected:
  PlayerServicesContentTest() { Prefs::Install(nullptr); }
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

}  // namespace
}  // namespace tw::test
