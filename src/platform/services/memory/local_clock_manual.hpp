#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/local_clock.hpp"

namespace tw {

/// A clock that stands where it is set, in a given zone: the clock of tests.
class ManualLocalClock final : public LocalClock {
 public:
  ManualLocalClock(std::shared_ptr<const TimeZoneRules> zone, std::int64_t utc_millis);

  std::int64_t NowUtcMillis() const override { return now_; }
  const TimeZoneRules& Zone() const override { return *zone_; }

  void SetUtcMillis(std::int64_t utc_millis) { now_ = utc_millis; }
  /// Sets the clock to the instant that the wall-clock time names in its zone.
  void SetLocal(const CivilDateTime& civil) { now_ = Resolve(civil).UtcMillis(); }
  void AdvanceMillis(std::int64_t millis) { now_ += millis; }

 private:
  std::shared_ptr<const TimeZoneRules> zone_;
  std::int64_t now_;
};

}  // namespace tw
