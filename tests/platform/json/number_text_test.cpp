/*
 * Checks the conversions between numbers and text in both directions. The tables fix what
 * ParseNumber accepts, how ToIntTruncated bounds its result and how each Format function rounds,
 * pads and chooses between plain digits and an exponent. The last large test joins the two sides:
 * a float is formatted, parsed as a double and narrowed with NarrowToFloat, and must come back
 * equal.
 */
#include "platform/json/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An expected std::nullopt means the text is refused as a whole: a valid start such as the 1 in
// "1f" is not enough.
TEST(NumberText, ParsesTheNumberGrammarOnly) {
  struct Case {
    std::string text;
    std::optional<double> expected;
  };
  // Too small and too large differ: 1e-400 quietly becomes 0, while 1e400 is refused. The size is
  // judged on the value, not the exponent, so 17976931348623157e292 is still DBL_MAX.
  const Case cases[] = {
      {"1", 1},
      {" 2.5\t\r\n", 2.5},
      {"-3", -3},
      {"+4", 4},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"2.5e+1", 25},
      {"1.", 1},
      {".5", 0.5},
      {"0.1", 0.1},
      {"007", 7},
      {"1e-400", 0},
      {"1.7976931348623157e308", DBL_MAX},
      {"17976931348623157e292", DBL_MAX},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1,000", std::nullopt},
      {"1,5", std::nullopt},
      {"1 000", std::nullopt},
      {"0x10", std::nullopt},
      {"NaN", std::nullopt},
      {"nan", std::nullopt},
      {"Infinity", std::nullopt},
      {"-inf", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1f", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"\xc2\xa0"
       "1",
       std::nullopt},  // a no-break space is not ASCII white space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ParseNumber(c.text), c.expected);
  }
  // Checked apart from the table because -0.0 == 0.0, so a comparison there would not notice a
  // lost sign.
  EXPECT_TRUE(std::signbit(*ParseNumber("-0")));
  // The length of 3 keeps the zero byte inside the string, and the split literal stops "\02" from
  // being read as one octal escape. Parsing must not end at the zero byte and return 1.
  EXPECT_EQ(ParseNumber(std::string("1\0"
                                    "2",
                                    3)),
            std::nullopt);
}

TEST(NumberText, TruncatesToIntOrFails) {
  struct Case {
    double value;
    std::optional<int> expected;
  };
  // The limits apply after the fraction is dropped: 2147483647.9 still gives the largest int,
  // 2147483648.0 fails. Casting an out-of-range double to int is undefined in C++, so these inputs
  // need an answer of their own.
  const Case cases[] = {
      {1.9, 1},
      {-1.9, -1},
      {0.0, 0},
      {2147483647.9, 2147483647},
      {-2147483648.9, -2147483648},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {1e20, std::nullopt},
      {kNaN, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToIntTruncated(c.value), c.expected);
  }
}

TEST(NumberText, FormatsTwoDigitsRoundingTiesAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Two digits is a minimum width and the sign is not counted, so -5 gives "-05" and 120 stays
  // whole. A result that rounds to zero loses its sign. For 0.49999999999999994, adding 0.5 and
  // rounding down would wrongly give 1.
  const Case cases[] = {
      {5, "05"},
      {7.4, "07"},
      {7.5, "08"},
      {2.5, "03"},
      {0.5, "01"},
      {9.5, "10"},
      {99.5, "100"},
      {120, "120"},
      {1234, "1234"},
      {2147483648.0, "2147483648"},
      {1e20, "100000000000000000000"},
      {0, "00"},
      {0.49999999999999994, "00"},  // just below one half: no tie
      {-5, "-05"},
      {-2.5, "-03"},
      {-0.4, "00"},
      {-0.0, "00"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatTwoDigits(c.value), c.text);
  }
}

TEST(NumberText, FormatsFixedDecimalsFromTheExactBinaryValue) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary and therefore real ties, while 2.675 is stored slightly
  // lower and goes down. Rounding can carry into a new digit, as 9.9951 does to 10.00, and -1
  // decimals acts like 0.
  const Case cases[] = {
      {1, 2, "1.00"},
      {0.125, 2, "0.13"},  // an exact tie goes away from zero, not to even
      {0.375, 2, "0.38"},
      {-0.125, 2, "-0.13"},
      {2.675, 2, "2.67"},  // the double is just below 2.675
      {1.005, 2, "1.00"},
      {9.995, 2, "9.99"},
      {0.995, 2, "0.99"},
      {9.9951, 2, "10.00"},
      {1234.5678, 1, "1234.6"},
      {2.5, 0, "3"},
      {1.5, 0, "2"},
      {-0.001, 2, "0.00"},
      {5e-324, 3, "0.000"},
      {123, -1, "123"},
      {1e21, 2, "1000000000000000000000.00"},
      {kNaN, 2, "NaN"},
  };
  for (const Case& c : cases) {
    // std::to_string shows six decimals, so 5e-324 appears in the trace as 0.000000.
    SCOPED_TRACE(std::to_string(c.value) + " F" + std::to_string(c.decimals));
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  }
}

TEST(NumberText, FormatsFloatsAsTheirShortestText) {
  struct Case {
    float value;
    const char* text;
  };
  // The exponent form starts at 1e15 and below 0.0001, with at least two exponent digits. 16777217
  // is 2^24 + 1, which no float holds, so the literal is already 16777216 before it is formatted.
  const Case cases[] = {
      {300, "300"},
      {12.5f, "12.5"},
      {8, "8"},
      {1.4f, "1.4"},
      {0.1f, "0.1"},
      {149.5f, "149.5"},
      {0, "0"},
      {-0.0f, "0"},
      {-12.5f, "-12.5"},
      {1e9f, "1000000000"},
      {2147483648.0f, "2147483648"},
      {123456789.0f, "123456792"},  // whole numbers show all their digits
      {16777217.0f, "16777216"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-5f, "1.5E-05"},
      {1e14f, "100000000376832"},  // the float nearest 1e14, every digit
      {1e15f, "1E+15"},
      {1.5e15f, "1.5E+15"},
      {FLT_MAX, "3.4028235E+38"},
      {FLT_TRUE_MIN, "1E-45"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFloat(c.value), c.text);
  }
}

TEST(NumberText, FormatsDoublesAsTheirShortestText) {
  struct Case {
    double value;
    const char* text;
  };
  // The same switch points as for floats. The widened 0.1f shows why floats have a formatter of
  // their own: as a double it needs 17 digits.
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {300, "300"},
      {123456789012345.6, "123456789012345.6"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
      {5e-324, "5E-324"},
      {2147483648.0, "2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatDouble(c.value), c.text);
  }
}

// Money texts (purchase lines, balances, prices) never switch to an exponent, unlike the default float text.
TEST(NumberText, FormatsMoneyFloatsInFixedNotationOnly) {
  struct Case {
    float value;
    const char* text;
  };
  // The rows around 1e15 and 0.00001 are those where FormatFloat would use an exponent. Small
  // values show just the digits needed to identify the float, after as many zeros as it takes.
  const Case cases[] = {
      {0, "0"},
      {-0.0f, "0"},
      {149.5f, "149.5"},
      {0.1f, "0.1"},
      {1e9f, "1000000000"},
      {2147483648.0f, "2147483648"},
      {-12.5f, "-12.5"},
      {0.0001f, "0.0001"},
      {0.00001f, "0.00001"},
      {-1.5e-5f, "-0.000015"},
      {1e15f, "999999986991104"},  // whole: every digit of the float, as below 1e15
      {1e20f, "100000002004087734272"},
      {FLT_TRUE_MIN, "0.000000000000000000000000000000000000000000001"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFloatFixedNotation(c.value), c.text);
    // ParseNumber refuses "NaN" and "-Infinity", so dereferencing its result for them would be
    // undefined.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(NarrowToFloat(*ParseNumber(c.text)), c.value) << "reads back";
    }
  }
}

// Every finite float's default text and money text read back as that float (through the double every number
// text is parsed as). Random bit patterns reach every exponent, subnormals included; the listed floats are the
// ones whose shortest text reads as a double exactly halfway to a neighbour, where a plain cast picks the
// neighbour.
TEST(NumberText, EveryFloatTextReadsBackAsThatFloat) {
  std::vector<float> floats = {0x1.5c87fap-84f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, FLT_MIN, 1.0f, -0.0f};
  std::mt19937 random(20261227);
  // The count includes the listed floats, and patterns for NaN or infinity are drawn again instead
  // of counted.
  while (floats.size() < 200000) {
    const std::uint32_t bits = random();
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) floats.push_back(f);
  }
  for (const float f : floats) {
    for (const std::string& text : {FormatFloat(f), FormatFloatFixedNotation(f)}) {
      const std::optional<double> read = ParseNumber(text);
      ASSERT_TRUE(read) << text;
      // NarrowToFloat is used in place of a cast because the text is rounded twice, first to a
      // double and then to a float, and a halfway double no longer shows which side the text was
      // on.
      ASSERT_EQ(NarrowToFloat(*read), f) << text;
    }
  }
  // Guards the test itself: if a plain cast got this float right, the list would no longer
  // exercise the halfway case.
  EXPECT_NE(static_cast<float>(*ParseNumber(FormatFloat(0x1.5c87fap-84f))), 0x1.5c87fap-84f)
      << "the listed float must still be the case a plain cast gets wrong";
}

TEST(NumberText, FormatsBools) {
  // The capital letters differ from JSON's true and false, so this text does not suit a JSON
  // value.
  EXPECT_EQ(FormatBool(true), "True");
  EXPECT_EQ(FormatBool(false), "False");
}

}  // namespace
}  // namespace tw
