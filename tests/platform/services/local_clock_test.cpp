/*
 * Checks calendar arithmetic in milliseconds since 1970, the mapping of wall times to instants in
 * a time zone, and the clocks built on both. A small table zone with the two changes of 2024 gives
 * fixed answers for the hour that is skipped and the hour that is repeated. The same rules are
 * then run through the C library's zone, and the last test checks which clock a service registry
 * yields.
 */
#include "platform/services/local_clock.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/device/system_local_clock.hpp"
#include "platform/services/local_clock_zones.hpp"
#include "platform/services/memory/local_clock_manual.hpp"

namespace tw {
namespace {

constexpr std::int64_t kHour = 3'600'000;

CivilDateTime Civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return CivilDateTime{y, mo, d, h, mi, s, ms};
}

// Central European rules for 2024: +01:00, summer time +02:00 from 31 March 01:00 UTC to 27 October 01:00 UTC.
std::shared_ptr<TableTimeZone> CentralEurope2024() {
  // The first 60 is the offset in minutes before any change. Each entry holds the UTC instant of a
  // change and the offset from then on; ToMillis applies no zone, so the civil times here are read
  // as UTC.
  return std::make_shared<TableTimeZone>(60,
                                         std::vector<TableTimeZone::Change>{{Civil(2024, 3, 31, 1).ToMillis(), 120},
                                                                            {Civil(2024, 10, 27, 1).ToMillis(), 60}});
}

TEST(CivilDateTime, MillisRoundTripAcrossLeapDaysAndBefore1970) {
  struct Case {
    CivilDateTime civil;
    std::int64_t millis;
  };
  // 29 February 2024 is day 19782 counted from 1 January 1970, and 1 March is the next.
  // Millisecond -1 must read as the last one of 1969, so division has to round down rather than
  // towards zero.
  const Case cases[] = {
      {Civil(1970, 1, 1), 0},
      {Civil(1969, 12, 31, 23, 59, 59, 999), -1},
      {Civil(2024, 2, 29, 12), (19782LL * 24 + 12) * kHour},
      {Civil(2024, 3, 1), 19783LL * 24 * kHour},
      {Civil(2000, 1, 1, 0, 0, 28, 805), 946684800000LL + 28805},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.civil.ToMillis(), c.millis) << c.civil.ToText();
    EXPECT_EQ(CivilDateTime::FromMillis(c.millis), c.civil) << c.millis;
  }
}

TEST(CivilDateTime, MillisOutsideTheClocksRangeReadAsItsNearestEnd) {
  const CivilDateTime first = Civil(1, 1, 1);
  const CivilDateTime last = Civil(9999, 12, 31, 23, 59, 59, 999);
  EXPECT_EQ(first.ToMillis(), CivilDateTime::kMinMillis);
  EXPECT_EQ(last.ToMillis(), CivilDateTime::kMaxMillis);
  struct Case {
    std::int64_t millis;
    bool in_range;
    CivilDateTime civil;
  };
  // One step past either end and the extremes of the 64-bit type are all held to the nearest end,
  // so the conversion must not overflow on the way.
  const Case cases[] = {
      {CivilDateTime::kMinMillis, true, first},
      {CivilDateTime::kMaxMillis, true, last},
      {CivilDateTime::kMinMillis - 1, false, first},
      {CivilDateTime::kMaxMillis + 1, false, last},
      {INT64_MIN, false, first},
      {INT64_MAX, false, last},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CivilDateTime::InRange(c.millis), c.in_range) << c.millis;
    EXPECT_EQ(CivilDateTime::FromMillis(c.millis), c.civil) << c.millis;
  }
}

TEST(CivilDateTime, AddsWholeDaysAcrossMonthAndYearEnds) {
  EXPECT_EQ(Civil(2024, 12, 31, 8).PlusMillis(24 * kHour), Civil(2025, 1, 1, 8));
  EXPECT_EQ(Civil(2023, 2, 28, 20).PlusMillis(24 * kHour), Civil(2023, 3, 1, 20));
  // At keeps the date and replaces the whole time of day, including the 3 milliseconds.
  EXPECT_EQ(Civil(2024, 5, 1, 17, 45, 12, 3).At(8, 0, 0), Civil(2024, 5, 1, 8));
  EXPECT_EQ(Civil(2024, 5, 1, 8, 0, 28, 800).ToText(), "2024-05-01T08:00:28.800");
}

TEST(ResolveLocal, NamesTheInstantWithTheOffsetInForceAndSettlesGapsAndOverlaps) {
  const auto zone = CentralEurope2024();
  struct Case {
    const char* label;
    CivilDateTime wall;
    CivilDateTime expected_wall;
    int expected_offset;
  };
  // On 31 March 02:30 does not exist: read at +60 it is 01:30 UTC, which at +120 shows as 03:30.
  // On 27 October 02:30 occurs at 00:30 UTC with +120 and again at 01:30 UTC with +60, and the
  // earlier one is taken.
  const Case cases[] = {
      {"winter", Civil(2024, 1, 15, 8), Civil(2024, 1, 15, 8), 60},
      {"summer", Civil(2024, 7, 1, 20), Civil(2024, 7, 1, 20), 120},
      {"day of the spring change", Civil(2024, 3, 31, 8), Civil(2024, 3, 31, 8), 120},
      {"just before the gap", Civil(2024, 3, 31, 1, 59, 59, 999), Civil(2024, 3, 31, 1, 59, 59, 999), 60},
      {"inside the gap moves forward by it", Civil(2024, 3, 31, 2, 30), Civil(2024, 3, 31, 3, 30), 120},
      {"the repeated hour takes the earlier instant", Civil(2024, 10, 27, 2, 30), Civil(2024, 10, 27, 2, 30), 120},
      {"after the overlap", Civil(2024, 10, 27, 3, 0), Civil(2024, 10, 27, 3, 0), 60},
  };
  for (const Case& c : cases) {
    const LocalDateTime resolved = ResolveLocal(*zone, c.wall);
    EXPECT_EQ(resolved.civil, c.expected_wall) << c.label;
    EXPECT_EQ(resolved.offset_minutes, c.expected_offset) << c.label;
    // Going back from the instant must give the same wall time and offset, also for the moved and
    // the repeated hour.
    EXPECT_EQ(LocalAt(*zone, resolved.UtcMillis()), resolved) << c.label;
  }
}

TEST(ManualLocalClock, ReportsNowInItsZone) {
  const auto zone = CentralEurope2024();
  ManualLocalClock clock(zone, 0);
  clock.SetLocal(Civil(2024, 3, 30, 23, 30));
  EXPECT_EQ(clock.Now(), (LocalDateTime{Civil(2024, 3, 30, 23, 30), 60}));
  clock.AdvanceMillis(4 * kHour);  // across the change: the wall clock gains an hour more
  // 23:30 at +60 is 22:30 UTC; four hours later it is 02:30 UTC, past the change at 01:00, so +120
  // applies and the clock shows 04:30.
  EXPECT_EQ(clock.Now(), (LocalDateTime{Civil(2024, 3, 31, 4, 30), 120}));
}

// The machine's zone through the C library, set from a POSIX rule so no zone database is needed.
class SystemZone : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string at once, because the setenv below may invalidate the
    // pointer from getenv.
    if (const char* tz = getenv("TZ")) saved_ = tz;
    // POSIX offsets count westwards, so -1 means one hour ahead of UTC. M3.5.0 is the last Sunday
    // of March, at 02:00 by default, and M10.5.0/3 the last Sunday of October at 03:00.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the changed variable again; TearDown needs the same call after
    // restoring it.
    tzset();
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // Empty when TZ was not set, in which case TearDown removes the variable instead of setting it.
  std::optional<std::string> saved_;
};

TEST_F(SystemZone, FollowsTheMachinesDaylightSavingRules) {
  SystemTimeZone zone;
  EXPECT_EQ(zone.OffsetMinutesAt(Civil(2024, 1, 15, 12).ToMillis()), 60);
  EXPECT_EQ(zone.OffsetMinutesAt(Civil(2024, 7, 1, 12).ToMillis()), 120);
  EXPECT_EQ(ResolveLocal(zone, Civil(2024, 3, 31, 2, 30)).civil, Civil(2024, 3, 31, 3, 30));
}

TEST(LocalClockOf, FallsBackToTheMachineClock) {
  ServiceRegistry services;
  ASSERT_NE(LocalClockOf(services), nullptr);
  auto manual = std::make_shared<ManualLocalClock>(CentralEurope2024(), 1234);
  services.Provide<LocalClock>(manual);
  EXPECT_EQ(LocalClockOf(services), manual);
  EXPECT_EQ(LocalClockOf(services)->NowUtcMillis(), 1234);
  // Providing null takes the manual clock away again, and the registry falls back as if none had
  // been given.
  services.Provide<LocalClock>(nullptr);
  ASSERT_NE(LocalClockOf(services), nullptr);
  EXPECT_NE(LocalClockOf(services), manual);
  // The manual clock stands at 1234 ms, in 1970, so a time after 2020 shows that the machine's
  // clock answered.
  EXPECT_GT(LocalClockOf(services)->NowUtcMillis(), Civil(2020, 1, 1).ToMillis());
}

}  // namespace
}  // namespace tw
