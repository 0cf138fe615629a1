/*
 * Reads the time from the system clock and the offset from the C library, and supplies this clock
 * wherever a registry holds none.
 */
#include "platform/services/device/system_local_clock.hpp"

#include <chrono>
#include <ctime>
#include <memory>

namespace tw {

int SystemTimeZone::OffsetMinutesAt(std::int64_t utc_millis) const {
  const std::time_t t = static_cast<std::time_t>(utc_millis / 1000);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  // tm_gmtoff counts seconds east of UTC: 19800 gives 330 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t SystemLocalClock::NowUtcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<const LocalClock> LocalClockOf(const ServiceRegistry& services) {
  if (auto clock = services.Get<LocalClock>()) return clock;
  static const auto machine = std::make_shared<const SystemLocalClock>();
  return machine;
}

}  // namespace tw
