#include "platform/json/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tw {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimAscii(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars reports both overflow and underflow as out of range. Underflow is a finite value (zero for our
// purposes); overflow is not. The leading significant digit's decimal position tells them apart.
bool IsUnderflow(std::string_view mantissa, long long exponent) {
  const size_t point = mantissa.find('.');
  // Decimal exponent of the digit being looked at.
  long long position = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) - 1;
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c != '0') return position + exponent < 0;
    --position;
  }
  return true;
}

std::optional<double> ParseValidated(std::string_view number, bool negative, std::string_view mantissa,
                                     long long exponent) {
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (!IsUnderflow(mantissa, exponent)) return std::nullopt;
    value = 0;
  } else if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Number of decimals in the exact expansion of a finite double: every binary fraction ends in decimal too.
int ExactFractionDigits(double magnitude) {
  if (magnitude == 0) return 0;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  int power = exponent - 53;
  while (power < 0 && mantissa % 2 == 0) {
    mantissa /= 2;
    ++power;
  }
  return power < 0 ? -power : 0;
}

// The magnitude rounded to `decimals` places, ties away from zero, from its exact decimal expansion; the library's
// own fixed formatting would round ties to even.
std::string RoundedMagnitude(double magnitude, int decimals) {
  std::string exact(1500, '\0');  // the longest exact double: 309 integer digits, 1074 decimals
  const auto result = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::fixed,
                                    ExactFractionDigits(magnitude));
  exact.resize(static_cast<size_t>(result.ptr - exact.data()));

  const size_t point = exact.find('.');
  std::string digits = exact.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
  const auto places = static_cast<size_t>(decimals);
  const bool round_up = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  digits += fraction;
  if (round_up) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  if (places == 0) return digits;
  return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

bool IsAllZero(const std::string& digits) { return digits.find_first_of("123456789") == std::string::npos; }

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <class F>
std::string FormatShortest(F value, bool allow_exponent = true) {
  if (!std::isfinite(value)) return NonFiniteText(static_cast<double>(value));
  if (value == 0) return "0";
  char buffer[64];
  const F magnitude = value < 0 ? -value : value;
  // No precision given: the shortest digits that read back to the same F.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c != '.') digits += c;
  std::string_view exponent_text = scientific.substr(e + 1);
  const bool negative_exponent = exponent_text.front() == '-';
  exponent_text.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  if (negative_exponent) exponent = -exponent;

  std::string out = value < 0 ? "-" : "";
  // A whole number shows all its digits, as a count of money must: 2147483648 and not 2147483600, which would
  // read back to the same float but is not what the player has. Below 1e15 it fits an int64 exactly.
  if (exponent >= 0 && exponent <= 14 && std::trunc(magnitude) == magnitude) {
    return out + std::to_string(static_cast<long long>(magnitude));
  }
  if (!allow_exponent && std::trunc(magnitude) == magnitude) {
    return out + RoundedMagnitude(static_cast<double>(magnitude), 0);  // exact: every float fits a double
  }
  if (!allow_exponent || (exponent >= -4 && exponent <= 14)) {
    if (exponent < 0) {
      out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
      const auto integer_digits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= integer_digits) {
        out += digits + std::string(integer_digits - digits.size(), '0');
      } else {
        out += digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
      }
    }
    return out;
  }
  out += digits.front();
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += negative_exponent ? "E-" : "E+";
  const int magnitude_exponent = negative_exponent ? -exponent : exponent;
  if (magnitude_exponent < 10) out += '0';
  out += std::to_string(magnitude_exponent);
  return out;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::string_view number = TrimAscii(text);
  size_t i = 0;
  bool negative = false;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
    negative = number[i] == '-';
    ++i;
  }
  const size_t mantissa_begin = i;
  const auto skip_digits = [&] {
    const size_t begin = i;
    while (i < number.size() && IsDigit(number[i])) ++i;
    return i - begin;
  };
  size_t digit_count = skip_digits();
  if (i < number.size() && number[i] == '.') {
    ++i;
    digit_count += skip_digits();
  }
  if (digit_count == 0) return std::nullopt;
  const std::string_view mantissa = number.substr(mantissa_begin, i - mantissa_begin);

  long long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
      negative_exponent = number[i] == '-';
      ++i;
    }
    const size_t exponent_begin = i;
    while (i < number.size() && IsDigit(number[i])) {
      if (exponent < 1'000'000'000)
        exponent = exponent * 10 + (number[i] - '0');  // saturates; only the sign matters then
      ++i;
    }
    if (i == exponent_begin) return std::nullopt;
    if (negative_exponent) exponent = -exponent;
  }
  if (i != number.size()) return std::nullopt;
  // from_chars takes no leading "+", so it gets the unsigned part only.
  return ParseValidated(number.substr(mantissa_begin), negative, mantissa, exponent);
}

std::optional<int> ToIntTruncated(double value) {
  // Written so that NaN fails both comparisons.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
  return static_cast<int>(value);
}

std::string FormatTwoDigits(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::string digits = RoundedMagnitude(std::fabs(value), 0);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return value < 0 && !IsAllZero(digits) ? "-" + digits : digits;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const int places = decimals < 0 ? 0 : (decimals > 100 ? 100 : decimals);
  const std::string digits = RoundedMagnitude(std::fabs(value), places);
  return value < 0 && !IsAllZero(digits) ? "-" + digits : digits;
}

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }
std::string FormatFloatFixedNotation(float value) { return FormatShortest(value, false); }

float NarrowToFloat(double value) {
  const auto narrowed = static_cast<float>(value);
  if (!std::isfinite(narrowed) || static_cast<double>(narrowed) == value) return narrowed;
  // The float on the other side of `value`; the double is halfway between the two exactly when their mean is.
  const float other = std::nextafter(narrowed, static_cast<double>(narrowed) < value ? HUGE_VALF : -HUGE_VALF);
  if ((static_cast<double>(narrowed) + static_cast<double>(other)) / 2 != value) return narrowed;
  const auto reads_as_value = [value](float candidate) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, candidate);
    double read = 0;
    std::from_chars(buffer, written.ptr, read);
    return read == value;
  };
  if (!reads_as_value(narrowed) && std::isfinite(other) && reads_as_value(other)) return other;
  return narrowed;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace tw
