#include "platform/services/local_clock.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tw {
namespace {

constexpr std::int64_t kMillisPerDay = 86'400'000;

// Division that rounds towards minus infinity, so times before 1970 fall on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::int64_t CivilDateTime::ToMillis() const {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
  const std::int64_t days = date.time_since_epoch().count();
  return days * kMillisPerDay + ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
}

CivilDateTime CivilDateTime::FromMillis(std::int64_t millis) {
  using namespace std::chrono;
  millis = std::clamp(millis, kMinMillis, kMaxMillis);
  const std::int64_t days = FloorDiv(millis, kMillisPerDay);
  std::int64_t rest = millis - days * kMillisPerDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  CivilDateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  out.second = static_cast<int>(rest % 60);
  rest /= 60;
  out.minute = static_cast<int>(rest % 60);
  out.hour = static_cast<int>(rest / 60);
  return out;
}

CivilDateTime CivilDateTime::At(int h, int m, int s) const {
  CivilDateTime out = *this;
  out.hour = h;
  out.minute = m;
  out.second = s;
  out.millisecond = 0;
  return out;
}

std::string CivilDateTime::ToText() const {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                millisecond);
  return buffer;
}

LocalDateTime LocalAt(const TimeZoneRules& zone, std::int64_t utc_millis) {
  const int offset = zone.OffsetMinutesAt(utc_millis);
  return LocalDateTime{CivilDateTime::FromMillis(utc_millis + std::int64_t{offset} * 60000), offset};
}

LocalDateTime ResolveLocal(const TimeZoneRules& zone, const CivilDateTime& civil) {
  const std::int64_t wall = civil.ToMillis();
  // The offsets in force a day either side: around any one change these are the old and the new offset.
  const int before = zone.OffsetMinutesAt(wall - kMillisPerDay);
  const int after = zone.OffsetMinutesAt(wall + kMillisPerDay);
  bool found = false;
  std::int64_t earliest = 0;
  for (const int offset : {before, after}) {
    const std::int64_t instant = wall - std::int64_t{offset} * 60000;
    if (zone.OffsetMinutesAt(instant) != offset) continue;
    if (!found || instant < earliest) earliest = instant;
    found = true;
  }
  // Neither offset names this wall time: it lies in a gap. Reading it with the offset before the gap lands as
  // far past the gap as it lay inside it.
  if (!found) earliest = wall - std::int64_t{before} * 60000;
  return LocalAt(zone, earliest);
}

}  // namespace tw
