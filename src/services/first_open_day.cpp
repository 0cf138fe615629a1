/*
 * Carries the date of the first start between its JSON text and the fields of IsoDateTime. Reading
 * goes through the codec to Parse, which walks the text once from left to right with one cursor;
 * writing goes through ToText, its inverse. Both keep what plain numbers would lose: the count of
 * fraction digits, the "Z" and the sign of a zero offset.
 */
#include "services/first_open_day.hpp"

#include <cstdio>

#include "platform/json/json_record.hpp"
#include "platform/services/local_clock.hpp"

namespace tw {

template <>
struct JsonCodec<IsoDateTime> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const IsoDateTime& value, JsonWriter& writer) { writer.String(value.ToText()); }
  static bool Read(const Json& json, IsoDateTime& out, JsonReadContext& context) {
    if (!json.is_string()) return context.Fail("expected an ISO 8601 date and time");
    auto parsed = IsoDateTime::Parse(json.get_ref<const std::string&>());
    if (!parsed) return context.Fail("expected an ISO 8601 date and time");
    // Assigned only after a successful parse, so a refused text leaves the previous date in `out`.
    out = std::move(*parsed);
    return true;
  }
};

template <>
struct JsonFields<FirstOpenDay> {
  static void Describe(JsonRecord<FirstOpenDay>& r) { r.Field("date", &FirstOpenDay::date); }
};

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table as month - 1; Parse tests that range first.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads exactly `count` decimal digits at `pos`, advancing it.
bool Digits(std::string_view text, size_t& pos, size_t count, int& out) {
  // A failure leaves `pos` where it was, but `out` may already hold the first digits: "1x" with a
  // count of 2 stops at 1.
  if (pos + count > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::string Padded(int value, int width) {
  // Room for the ten digits of an int, a sign and the terminator. The width pads but does not cut:
  // 7 at width 2 gives "07", 123 stays "123".
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

}  // namespace

IsoDateTime IsoDateTime::Now(const ServiceRegistry& services) {
  // The world's clock, not the machine's, so that tests and every other reader agree on "now".
  const LocalDateTime local = LocalClockOf(services)->Now();
  IsoDateTime now;
  now.year = local.civil.year;
  now.month = local.civil.month;
  now.day = local.civil.day;
  now.hour = local.civil.hour;
  now.minute = local.civil.minute;
  now.second = local.civil.second;
  // The clock counts milliseconds; the text keeps its seven digits (steps of 100 ns).
  now.fraction = Padded(local.civil.millisecond, 3) + "0000";
  // `utc` keeps its default of false, so even a zero offset is written as "+00:00", not "Z".
  now.offset_minutes = local.offset_minutes;
  return now;
}

std::optional<IsoDateTime> IsoDateTime::Parse(std::string_view text) {
  IsoDateTime d;
  size_t pos = 0;
  if (!Digits(text, pos, 4, d.year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, d.month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, d.day) || !Expect(text, pos, 'T') ||
      !Digits(text, pos, 2, d.hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, d.minute) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, d.second))
    return std::nullopt;
  // The month is tested before DaysIn uses it as an index. 2023-02-29 is refused here, 2024-02-29
  // passes.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month) || d.hour > 23 || d.minute > 59 ||
      d.second > 59)
    return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    const size_t start = ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == start || pos - start > 7) return std::nullopt;
    // Kept as text, not as a number, so that "5" and "500" come back with their own digit count.
    d.fraction = std::string(text.substr(start, pos - start));
  }
  if (pos < text.size() && text[pos] == 'Z') {
    d.utc = true;
    ++pos;
  } else {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return std::nullopt;
    const int sign = text[pos++] == '-' ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (!Digits(text, pos, 2, hours) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minutes)) return std::nullopt;
    if (hours > 14 || minutes > 59) return std::nullopt;
    // The sign covers the minutes too: "-05:30" gives -(5 * 60 + 30) = -330.
    d.offset_minutes = sign * (hours * 60 + minutes);
    d.negative_zero_offset = sign < 0 && d.offset_minutes == 0;
  }
  // Anything left over, such as a trailing space, refuses the whole text.
  if (pos != text.size()) return std::nullopt;
  return d;
}

std::string IsoDateTime::ToText() const {
  std::string text = Padded(year, 4) + "-" + Padded(month, 2) + "-" + Padded(day, 2) + "T" + Padded(hour, 2) + ":" +
                     Padded(minute, 2) + ":" + Padded(second, 2);
  if (!fraction.empty()) text += "." + fraction;
  if (utc) return text + "Z";
  // The split needs a value without its sign: -330 becomes 330, then 330 / 60 = 5 and 330 % 60 =
  // 30, written "-05:30".
  const int magnitude = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  return text + (offset_minutes < 0 || (offset_minutes == 0 && negative_zero_offset) ? "-" : "+") +
         Padded(magnitude / 60, 2) + ":" + Padded(magnitude % 60, 2);
}

std::string FirstOpenDayToJson(const FirstOpenDay& record) { return ToJson(record); }

JsonResult ReadFirstOpenDay(std::string_view text, FirstOpenDay& record) { return FromJson(text, record); }

}  // namespace tw
