#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/service_registry.hpp"
#include "platform/json/json_read.hpp"

namespace tw {

/// A local date and time as ISO 8601 text, "2024-05-01T10:20:30.1234567+02:00". It keeps the fraction digits and
/// the offset (or "Z") it was read with, so a record read back is written with the very text it was read as.
struct IsoDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  /// The fraction of the second as written: 0 to 7 digits (now carries 7, in steps of 100 ns).
  std::string fraction;
  /// Written with "Z" rather than a numeric offset.
  bool utc = false;
  /// The local UTC offset in minutes.
  int offset_minutes = 0;
  /// A zero offset that was read as "-00:00": written back with its sign, so a stored record is rewritten as read.
  bool negative_zero_offset = false;

  /// The date and time now on the clock of `services`, with 7 fraction digits and the local UTC offset.
  static IsoDateTime Now(const ServiceRegistry& services);
  /// Reads "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1 to 7 digits and an offset "±hh:mm" or "Z".
  static std::optional<IsoDateTime> Parse(std::string_view text);
  std::string ToText() const;

  bool operator==(const IsoDateTime&) const = default;
};

/// The date and time of the game's first start on this device, stored under "FirstTimeOpen" as {"date":"…"}.
struct FirstOpenDay {
  static constexpr const char* kKey = "FirstTimeOpen";

  explicit FirstOpenDay(IsoDateTime now) : date(std::move(now)) {}

  IsoDateTime date;
};

std::string FirstOpenDayToJson(const FirstOpenDay& record);
/// Reads stored text onto `record`; a "date" that is not ISO 8601 text fails. Empty text and null give None.
JsonResult ReadFirstOpenDay(std::string_view text, FirstOpenDay& record);

}  // namespace tw
