#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/local_clock.hpp"

namespace tw {

/// A zone given as a table: an offset before the first change, and the changes at their instants. Tests use it
/// to put a daylight-saving change where they need one.
class TableTimeZone final : public TimeZoneRules {
 public:
  struct Change {
    std::int64_t utc_millis;  // the instant the new offset starts
    int offset_minutes;
  };

  explicit TableTimeZone(int initial_offset_minutes, std::vector<Change> changes = {});
  int OffsetMinutesAt(std::int64_t utc_millis) const override;

 private:
  int initial_;
  std::vector<Change> changes_;  // sorted by instant
};

}  // namespace tw
