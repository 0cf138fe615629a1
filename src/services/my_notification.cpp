#include "services/my_notification.hpp"

#include "platform/prefs/prefs.hpp"
#include "platform/services/local_notifications.hpp"

namespace tw {

void MyNotification::CreateChannel() {
  if (auto service = LocalNotifications::Installed())
    service->RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

Routine MyNotification::RequestAuthorizationAndroid() {
  if (Prefs::GetInt(count_permission_noti, 0) == 0) {
    if (auto service = LocalNotifications::Installed()) {
      service->RequestPermission();
      while (service->Permission() == NotificationPermission::Pending) co_await NextFrame{};
    }
  }
  const int count = Prefs::GetInt(count_permission_noti, 0);
  Prefs::SetInt(count_permission_noti, count > 9 ? 0 : count + 1);
}

void MyNotification::SendPush(const std::string& title, const std::string& des, const LocalDateTime& timeDelay,
                              const std::string& callBack) {
  if (auto service = LocalNotifications::Installed())
    service->Schedule({title, des, kSmallIcon, kLargeIcon, timeDelay, callBack, kChannelId});
}

void MyNotification::CancelAll() {
  if (auto service = LocalNotifications::Installed()) service->CancelAll();
}

void MyNotification::CancelAllScheduleNotification() { CancelAll(); }

std::string MyNotification::GetNotificationCallback() { return {}; }

}  // namespace tw
