/*
 * Starts a hand-set clock; zone must not be null, as Zone() dereferences it.
 */
#include "platform/services/memory/local_clock_manual.hpp"

namespace tw {

ManualLocalClock::ManualLocalClock(std::shared_ptr<const TimeZoneRules> zone, std::int64_t utc_millis)
    : zone_(std::move(zone)), now_(utc_millis) {}

}  // namespace tw
