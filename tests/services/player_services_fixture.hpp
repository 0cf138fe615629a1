#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/device/stored_local_notifications.hpp"
#include "platform/services/local_clock_zones.hpp"
#include "platform/services/memory/local_clock_manual.hpp"
#include "platform/services/sim/social_login_sim.hpp"

namespace tw::test {

inline CivilDateTime Civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return CivilDateTime{y, mo, d, h, mi, s, ms};
}

/// Central European rules for 2024: +01:00, summer time +02:00 from 31 March to 27 October.
inline std::shared_ptr<TableTimeZone> CentralEurope2024() {
  return std::make_shared<TableTimeZone>(60,
                                         std::vector<TableTimeZone::Change>{{Civil(2024, 3, 31, 1).ToMillis(), 120},
                                                                            {Civil(2024, 10, 27, 1).ToMillis(), 60}});
}

/// A headless world with the test services, a manual local clock at 07:30 on 1 May 2024 in a zone with summer
/// time, and the stored notifications and the simulated social login provided and attached.
class PlayerServicesFixture : public WorldFixture {
 protected:
  PlayerServicesFixture() {
    clock->SetLocal(Civil(2024, 5, 1, 7, 30));
    world.Services().Provide<LocalClock>(clock);
    world.Services().Provide<LocalNotifications>(notifications);
    notifications->Attach(world);
    world.Services().Provide<SocialLogin>(social);
  }

  std::shared_ptr<MemoryPrefs> prefs = services.prefs;
  std::shared_ptr<ManualLocalClock> clock = std::make_shared<ManualLocalClock>(CentralEurope2024(), 0);
  std::shared_ptr<StoredLocalNotifications> notifications = std::make_shared<StoredLocalNotifications>(prefs);
  std::shared_ptr<SimSocialLogin> social = std::make_shared<SimSocialLogin>();
};

}  // namespace tw::test
