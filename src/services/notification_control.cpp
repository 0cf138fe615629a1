#include "services/notification_control.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "services/my_notification.hpp"

namespace tw {
namespace {

struct ScheduleEntry {
  const char* id;
  double offset_days;  // from 08:00 today
};

// The two midday offsets of the first days are single-precision values (12:00:28.800 and 12:00:28.805 on the
// wall clock); from day 7 on the offsets are exact decimals.
const double kMiddayToday = static_cast<double>(0.167f);
const double kMiddayTomorrow = static_cast<double>(1.167f);

const ScheduleEntry kLaterDays[] = {
    {"d1", 1},   {"d1-1", kMiddayTomorrow}, {"d1-2", 1.5},   {"d2", 2},   {"d3", 3},         {"d5", 5},
    {"d7", 7},   {"d7-1", 7.167},           {"d7-2", 7.5},   {"d14", 14}, {"d14-1", 14.167}, {"d14-2", 14.5},
    {"d21", 21}, {"d21-1", 21.167},         {"d21-2", 21.5}, {"d30", 30}, {"d30-1", 30.167}, {"d30-2", 30.5},
    {"d40", 40}, {"d40-1", 40.167},         {"d40-2", 40.5}, {"d50", 50}, {"d50-1", 50.167}, {"d50-2", 50.5},
    {"d60", 60}, {"d60-1", 60.167},         {"d60-2", 60.5},
};

std::int64_t DaysToMillis(double days) { return std::llround(days * 86400000.0); }

}  // namespace

void NotificationControl::OnStart() {
  // The series does not wait for the player's answer: a refused permission only means the platform hides it.
  StartRoutine(MyNotification::RequestAuthorizationAndroid(GetWorld()));
  MyNotification::CreateChannel(GetWorld());
  MyNotification::CancelAll(GetWorld());
  Invoke("PushNotification", 2, [this] { PushNotification(); });
}

void NotificationControl::PusNoti(const std::string& title, const std::string& t, const LocalDateTime& d,
                                  const std::string& id) {
  MyNotification::SendPush(GetWorld(), title, t, d, id);
}

void NotificationControl::PushNotification() {
  // A title without its text (or the reverse) is never drawn, so lists of different lengths cannot index past
  // either end; with no complete pair nothing can be scheduled.
  const int pairs = static_cast<int>(std::min(txtDes.size(), txtTitle.size()));
  if (pairs == 0) {
    Log::Error("NotificationControl: txtTitle/txtDes empty or mismatched");
    return;
  }
  const auto clock = LocalClockOf(GetWorld().Services());
  const LocalDateTime now = clock->Now();
  const CivilDateTime base = now.civil.At(8, 0, 0);

  std::vector<ScheduleEntry> series;
  if (now.civil.hour <= 8) {
    series.push_back({"d0", kMiddayToday});
    series.push_back({"d0-1", 0.5});
  } else if (now.civil.hour <= 14) {
    series.push_back({"d0", 0.5});
  }
  series.insert(series.end(), std::begin(kLaterDays), std::end(kLaterDays));

  for (const ScheduleEntry& entry : series) {
    const int i = Random::Global().Range(0, pairs);
    // Wall-clock arithmetic: day n fires at the same local time of day whatever daylight-saving change lies
    // between.
    const LocalDateTime fire = clock->Resolve(base.PlusMillis(DaysToMillis(entry.offset_days)));
    PusNoti(txtTitle[i], txtDes[i], fire, entry.id);
  }
}

}  // namespace tw
