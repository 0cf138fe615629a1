#pragma once

#include <cstdint>

#include "platform/services/local_clock.hpp"

namespace tw {

/// The machine's zone, as the C library's local time reports it.
class SystemTimeZone final : public TimeZoneRules {
 public:
  int OffsetMinutesAt(std::int64_t utc_millis) const override;
};

/// The machine's clock in the machine's zone.
class SystemLocalClock final : public LocalClock {
 public:
  std::int64_t NowUtcMillis() const override;
  const TimeZoneRules& Zone() const override { return zone_; }

 private:
  SystemTimeZone zone_;
};

}  // namespace tw
