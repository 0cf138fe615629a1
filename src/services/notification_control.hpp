#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/services/local_clock.hpp"

namespace tw {

/// Calls the player back over the sixty days after each start: at its start it asks for the permission (on the
/// first start and every eleventh after), registers the channel, cancels whatever the game had scheduled or shown,
/// and two seconds of game time later schedules a fresh series of up to 29 notifications from 08:00 today, each
/// with a title and text drawn from the authored lists. It lives in the loading scene, so a launch schedules once.
class NotificationControl : public Component {
 public:
  /// Authored texts; entry i of txtTitle goes with entry i of txtDes. Only the pairs both lists hold are drawn.
  std::vector<std::string> txtDes;
  std::vector<std::string> txtTitle;

  void OnStart() override;
  std::string_view TypeName() const override { return "NotificationControl"; }

  void PusNoti(const std::string& title, const std::string& t, const LocalDateTime& d, const std::string& id);
  /// Schedules the series from the local clock's today.
  void PushNotification();
};

}  // namespace tw
