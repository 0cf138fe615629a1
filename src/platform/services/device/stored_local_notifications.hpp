#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_store.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/service_tick.hpp"

namespace tw {

/// Local notifications for the desktop and for tests. Scheduled and shown entries are kept in the preferences store
/// it is given, under kStoreKey (read once, written through on every change), so they outlive the run as a phone's
/// schedule does, together with the player's last answer to the permission, which a phone also keeps across runs.
/// A notification is shown (logged) in the first frame at which the local clock of the world that ticks the
/// service has reached its fire time and the player has granted the permission. Without the permission a due
/// notification is dropped unseen. Stored text that does not read is kept under its backup key (KeepBackup) and the
/// lists start empty.
///
/// The permission answer is scripted: granted or denied in the frame after the request, or left pending until
/// AnswerPermission (a player who takes their time). Answers and shows need the service attached to a world.
class StoredLocalNotifications final : public LocalNotifications,
                                       public ServiceTicker,
                                       public std::enable_shared_from_this<StoredLocalNotifications> {
 public:
  static constexpr const char* kStoreKey = "sim_local_notifications";

  enum class PermissionAnswer { Grant, Deny, Wait };
  explicit StoredLocalNotifications(std::shared_ptr<PrefsStore> store,
                                    PermissionAnswer answer = PermissionAnswer::Grant)
      : store_(std::move(store)), answer_(answer) {}

  void Attach(World& world);
  void Tick(World& world) override;

  void RegisterChannel(const NotificationChannel& channel) override;
  void RequestPermission() override;
  NotificationPermission Permission() const override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::optional<std::string> TakeTappedData() override;

  /// The player's answer to a pending request.
  void AnswerPermission(bool granted);
  int PermissionRequests() const { return permission_requests_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  /// What the store holds, in the order scheduled.
  std::vector<LocalNotification> Scheduled() const;
  std::vector<LocalNotification> Shown() const;

  /// The player taps the shown notification with this data: it leaves the tray and opens the game with it.
  /// False when no shown notification carries it.
  bool Tap(std::string_view intent_data);

 private:
  struct Lists {
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;
    NotificationPermission answer = NotificationPermission::NotRequested;  // granted or denied once answered
  };
  /// The lists and the answer, read from the store on first use; every change is written through at once.
  Lists& Load() const;
  void Save() const;

  std::shared_ptr<PrefsStore> store_;
  PermissionAnswer answer_;
  bool pending_ = false;
  int permission_requests_ = 0;
  bool answer_due_ = false;
  std::vector<NotificationChannel> channels_;
  std::optional<std::string> tapped_;
  mutable std::optional<Lists> lists_;
  /// The stored text could not be read or kept aside: this run keeps its lists in memory and leaves the text as it is.
  mutable bool leave_stored_ = false;
};

}  // namespace tw
