/*
 * Looks up a zone's offset by walking its changes in time order, which the constructor's sort
 * guarantees.
 */
#include "platform/services/local_clock_zones.hpp"

#include <algorithm>

namespace tw {

TableTimeZone::TableTimeZone(int initial_offset_minutes, std::vector<Change> changes)
    : initial_(initial_offset_minutes), changes_(std::move(changes)) {
  std::sort(changes_.begin(), changes_.end(),
            [](const Change& a, const Change& b) { return a.utc_millis < b.utc_millis; });
}

int TableTimeZone::OffsetMinutesAt(std::int64_t utc_millis) const {
  int offset = initial_;
  for (const Change& change : changes_) {
    // A change already counts at its own instant; the early break relies on the sorted order.
    if (change.utc_millis > utc_millis) break;
    offset = change.offset_minutes;
  }
  return offset;
}

}  // namespace tw
