/*
 * Forwards channel, scheduling and cancelling calls to the world's notification service, which is
 * looked up anew for each call. The permission routine also keeps a counter in the preferences
 * store, and that counter decides at which starts the player is asked.
 */
#include "services/my_notification.hpp"

#include "platform/core/world.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/local_notifications.hpp"

namespace tw {

void MyNotification::CreateChannel(World& world) {
  if (auto service = world.Services().Get<LocalNotifications>())
    service->RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

Routine MyNotification::RequestAuthorizationAndroid(World& world) {
  // A counter that was never stored reads as 0, so the very first start asks.
  if (PrefsOf(world.Services()).GetInt(count_permission_noti, 0) == 0) {
    if (auto service = world.Services().Get<LocalNotifications>()) {
      service->RequestPermission();
      while (service->Permission() == NotificationPermission::Pending) co_await NextFrame{};
    }
  }
  // Read again after the wait: the store is the world's at the time of the answer.
  PrefsStore& prefs = PrefsOf(world.Services());
  const int count = prefs.GetInt(count_permission_noti, 0);
  // Steps even when nothing was asked or no service exists. 9 becomes 10 and 10 becomes 0, so a
  // question comes at every eleventh completed run.
  prefs.SetInt(count_permission_noti, count > 9 ? 0 : count + 1);
}

void MyNotification::SendPush(World& world, const std::string& title, const std::string& des,
                              const LocalDateTime& timeDelay, const std::string& callBack) {
  if (auto service = world.Services().Get<LocalNotifications>())
    service->Schedule({title, des, kSmallIcon, kLargeIcon, timeDelay, callBack, kChannelId});
}

void MyNotification::CancelAll(World& world) {
  if (auto service = world.Services().Get<LocalNotifications>()) service->CancelAll();
}

void MyNotification::CancelAllScheduleNotification(World& world) { CancelAll(world); }

std::string MyNotification::GetNotificationCallback() { return {}; }

}  // namespace tw
