#pragma once

#include <string>

#include "platform/core/routine.hpp"
#include "platform/services/local_clock.hpp"

namespace tw {

class World;

/// The game's calls to the local notifications service of a world. Every call does nothing when the world has no
/// such service, as on a device without notifications.
class MyNotification {
 public:
  static constexpr const char* kChannelId = "default_channel";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr int kChannelImportance = 3;  // the platform's default
  static constexpr const char* kSmallIcon = "smallicon";
  static constexpr const char* kLargeIcon = "largeicon";

  /// The stored start counter: the permission is asked when it reads 0, then it counts 1 to 10 and back to 0.
  static inline const std::string count_permission_noti = "count_permission_noti";

  static void CreateChannel(World& world);
  /// The permission routine, for a component to start: asks when the counter is 0 and waits frame by frame while
  /// the player decides, then steps the counter. Cut off before it steps (its scene unloaded), it leaves the
  /// counter as it was, so the next start asks again.
  static Routine RequestAuthorizationAndroid(World& world);
  /// Schedules one notification on the game's channel; `callBack` is handed back when the player taps it.
  static void SendPush(World& world, const std::string& title, const std::string& des, const LocalDateTime& timeDelay,
                       const std::string& callBack);
  /// Cancels every notification of the game, shown or scheduled.
  static void CancelAll(World& world);
  static void CancelAllScheduleNotification(World& world);
  /// The game never reads the data of a tapped notification: always empty.
  static std::string GetNotificationCallback();
};

}  // namespace tw
