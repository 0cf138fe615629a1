#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// Reads a number from remote or stored text, the same way on every device whatever its locale.
/// ASCII white space around the number is ignored. The rest must be exactly: an optional sign, digits with an
/// optional "." fraction ("1.", ".5" and "1.5" all count, "." alone does not), and an optional exponent ("e" or
/// "E", optional sign, digits). No thousands separators, hex, "NaN" or "Infinity". A value too large for a double
/// fails; one too small to represent reads as zero.
std::optional<double> ParseNumber(std::string_view text);

/// Double to int, truncating toward zero. NaN, infinities and values outside the int range fail, so the caller
/// keeps its old value instead of storing garbage.
std::optional<int> ToIntTruncated(double value);

/// The "00" form: the exact binary value rounded to a whole number, ties away from zero (2.5 gives "03"), at least
/// two digits, "-" before negatives. Any magnitude is written in full (2147483648 gives "2147483648"). A value that
/// rounds to zero is "00", without a sign.
std::string FormatTwoDigits(double value);

/// Fixed decimals ("F2"): the exact binary value rounded to `decimals` places (clamped to 0..100), ties away from
/// zero, always with that many decimals. A result of zero carries no sign.
std::string FormatFixed(double value, int decimals);

/// The default text of a float or double: the shortest digits that read back to the same value at its own
/// precision, in fixed notation for decimal exponents -4 to 14 ("300", "12.5", "0.0001") and in exponent form
/// otherwise ("1E+15", "1.5E-05"). A whole number below 1e15 is written with all its digits (2147483648f gives
/// "2147483648", not the shorter "2147483600"). Negative zero is "0"; NaN and infinities are "NaN", "Infinity",
/// "-Infinity". The text is also valid JSON for every finite value.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

/// The text of a float in money texts (purchase lines, balances, prices), which never use an exponent: a whole
/// value in all its digits without a decimal point (2147483648f gives "2147483648", 1e20f its exact 21 digits),
/// any other value in FormatFloat's shortest digits written out in fixed notation (0.00001f gives "0.00001").
/// Negative zero is "0"; NaN and infinities as in FormatFloat.
std::string FormatFloatFixedNotation(float value);

/// The float a decimal number most likely meant, from the double it was read as. A plain cast rounds twice and
/// can land on the wrong float when the double falls exactly halfway between two floats (the shortest text
/// "7.038531E-26" of one float reads as the double halfway to its neighbour); then the float whose own shortest
/// text reads as that double wins. Values beyond the float range give infinity.
float NarrowToFloat(double value);

/// "True" or "False".
std::string FormatBool(bool value);

}  // namespace tw
