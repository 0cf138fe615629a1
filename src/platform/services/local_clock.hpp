#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/service_registry.hpp"

namespace tw {

/// A date and time as a wall clock shows it, to the millisecond, without a zone.
struct CivilDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  /// The clock's range, 0001-01-01T00:00:00.000 to 9999-12-31T23:59:59.999, in the milliseconds of ToMillis.
  static constexpr std::int64_t kMinMillis = -62'135'596'800'000;
  static constexpr std::int64_t kMaxMillis = 253'402'300'799'999;
  static constexpr bool InRange(std::int64_t millis) { return millis >= kMinMillis && millis <= kMaxMillis; }

  /// Milliseconds from 1970-01-01 00:00:00 on the same calendar, zones ignored.
  std::int64_t ToMillis() const;
  /// A time outside the clock's range reads as the nearest end of it; stored times are checked with InRange.
  static CivilDateTime FromMillis(std::int64_t millis);

  /// The same date at the given time of day.
  CivilDateTime At(int h, int m, int s) const;
  /// Counted as 24-hour days on the wall clock: a zone change in between does not move the time of day.
  CivilDateTime PlusMillis(std::int64_t millis) const { return FromMillis(ToMillis() + millis); }
  /// "2024-03-30T08:00:00.000"
  std::string ToText() const;

  auto operator<=>(const CivilDateTime&) const = default;
};

/// A moment as the local clock names it: the civil date and time and the UTC offset in force at it.
struct LocalDateTime {
  CivilDateTime civil;
  int offset_minutes = 0;

  std::int64_t UtcMillis() const { return civil.ToMillis() - std::int64_t{offset_minutes} * 60000; }
  bool operator==(const LocalDateTime&) const = default;
};

/// The rules of a time zone: the UTC offset in force at an instant.
class TimeZoneRules {
 public:
  virtual ~TimeZoneRules() = default;
  virtual int OffsetMinutesAt(std::int64_t utc_millis) const = 0;
};

/// The local name of an instant.
LocalDateTime LocalAt(const TimeZoneRules& zone, std::int64_t utc_millis);

/// The instant a wall-clock time names, with the offset in force then. A time skipped by a change (the hour the
/// clocks spring forward) moves forward by the gap; a time that happens twice (the hour they fall back) is the
/// earlier of the two. Assumes at most one offset change within a day of `civil`, as every real zone has.
LocalDateTime ResolveLocal(const TimeZoneRules& zone, const CivilDateTime& civil);

/// The local clock of the device: now, in the local zone. Game code reads the world's LocalClock, so tests run any
/// day, hour and zone they need.
class LocalClock {
 public:
  virtual ~LocalClock() = default;

  virtual std::int64_t NowUtcMillis() const = 0;
  virtual const TimeZoneRules& Zone() const = 0;

  LocalDateTime Now() const { return LocalAt(Zone(), NowUtcMillis()); }
  LocalDateTime Resolve(const CivilDateTime& civil) const { return ResolveLocal(Zone(), civil); }
};

/// The world's LocalClock, or the machine's when none was provided: every device has a clock.
std::shared_ptr<const LocalClock> LocalClockOf(const ServiceRegistry& services);

}  // namespace tw
