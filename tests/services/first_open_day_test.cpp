/*
 * Pins down the text form of IsoDateTime and where its current time comes from. Accepted texts
 * must come back character for character, so the fraction digits and the way the offset was
 * written belong to the value and are not normalised away. Malformed texts must be refused, and
 * Now must follow the LocalClock found in the registry it is given.
 */
#include "services/first_open_day.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/services/local_clock_zones.hpp"
#include "platform/services/memory/local_clock_manual.hpp"

namespace tw {
namespace {

TEST(IsoDateTime, ReadsAndWritesBackTheSameText) {
  for (const char* text : {"2024-05-01T10:20:30.1234567+02:00", "2024-02-29T00:00:00Z", "1999-12-31T23:59:59.5-09:30",
                           "2024-05-01T10:20:30+14:00", "2024-05-01T10:20:30.1-00:30",
                           // A zero offset may be written with either sign; the record keeps the one it was read with.
                           "2024-05-01T10:20:30-00:00", "2024-05-01T10:20:30+00:00"}) {
    const auto parsed = IsoDateTime::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->ToText(), text);
  }
}

TEST(IsoDateTime, RefusesWhatIsNotADateAndTime) {
  // Among the near misses: 2023 has no 29 February, hour 24 does not exist, eight fraction digits
  // are one too many, and an offset of 15 hours is past the +14:00 accepted above.
  for (const char* text :
       {"", "yesterday", "2024-05-01", "2024-05-01T10:20:30", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z",
        "2024-05-01T24:00:00Z", "2024-05-01T10:20:30.12345678Z", "2024-05-01T10:20:30.Z", "2024-05-01T10:20:30+2:00",
        "2024-05-01T10:20:30Z ", "2024-05-01 10:20:30Z", "2024-05-01T10:20:30+15:00"}) {
    EXPECT_FALSE(IsoDateTime::Parse(text)) << text;
  }
}

TEST(IsoDateTime, NowCarriesSevenFractionDigitsAndReadsBack) {
  // The registry is empty, so Now has to give a complete value without a LocalClock.
  const IsoDateTime now = IsoDateTime::Now(ServiceRegistry{});
  EXPECT_EQ(now.fraction.size(), 7u);
  EXPECT_FALSE(now.utc);
  const auto back = IsoDateTime::Parse(now.ToText());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, now);
}

TEST(IsoDateTime, NowIsTheWorldsLocalClocksNowWithItsOffset) {
  struct Case {
    int offset_minutes;
    CivilDateTime civil;
    const char* text;
  };
  // Milliseconds are padded to seven digits, so 123 becomes .1230000, and a zero offset is written
  // +00:00, not Z.
  const Case cases[] = {
      {120, {2024, 5, 1, 10, 20, 30, 123}, "2024-05-01T10:20:30.1230000+02:00"},
      {-330, {1999, 12, 31, 23, 59, 59, 999}, "1999-12-31T23:59:59.9990000-05:30"},
      {0, {2030, 1, 2, 3, 4, 5, 0}, "2030-01-02T03:04:05.0000000+00:00"},
  };
  for (const Case& c : cases) {
    auto clock = std::make_shared<ManualLocalClock>(std::make_shared<TableTimeZone>(c.offset_minutes), 0);
    clock->SetLocal(c.civil);
    ServiceRegistry services;
    services.Provide<LocalClock>(clock);
    EXPECT_EQ(IsoDateTime::Now(services).ToText(), c.text);
  }
}

}  // namespace
}  // namespace tw
