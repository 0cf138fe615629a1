#pragma once

#include <optional>
#include <string>

#include "platform/services/local_clock.hpp"

namespace tw {

/// A channel that notifications are posted on, as the player sees it in the system settings.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default importance

  bool operator==(const NotificationChannel&) const = default;
};

/// One local notification: what it shows, when, and the data handed back to the game when the player taps it.
struct LocalNotification {
  std::string title;
  std::string text;
  std::string small_icon;
  std::string large_icon;
  LocalDateTime fire_time;
  std::string intent_data;
  std::string channel_id;

  bool operator==(const LocalNotification&) const = default;
};

/// Where the player's answer to the notification permission stands.
enum class NotificationPermission { NotRequested, Pending, Granted, Denied };

/// The platform's local notifications: channels, the permission to post (asked once, then polled while the
/// player decides), scheduling, cancelling, and the data of the tapped notification that opened the game.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Asks the player; Permission() reads Pending until they answer. A request while one is pending is ignored.
  virtual void RequestPermission() = 0;
  virtual NotificationPermission Permission() const = 0;
  /// Schedules a notification; without the permission the platform keeps it but never shows it.
  virtual void Schedule(const LocalNotification& notification) = 0;
  /// Cancels every notification of the game, the ones still scheduled and the ones already shown.
  virtual void CancelAll() = 0;
  /// The data of the notification whose tap opened the game, handed back once; none when nothing was tapped.
  virtual std::optional<std::string> TakeTappedData() = 0;
};

}  // namespace tw
