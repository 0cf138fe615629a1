/*
 * Checks reading JSON text into records with FromJson and writing records with ToJson. Each record
 * type lists its fields in a JsonFields specialization, and that one list serves both directions:
 * it gives the keys to look for and the order of the output. A table of texts is read into a fresh
 * Sample and into a changed one, which covers the values, the error messages and the rule that a
 * failed read leaves the record alone. The later tests write records and read the text back, using
 * ToJson also to compare whole Samples, which have no equality operator.
 */
#include "platform/json/json_record.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

namespace tw {
namespace {

// The numbers are what the JSON holds, so changing one changes the meaning of stored text; the
// names never appear in it.
enum class Mood { Calm = 0, Hungry = 1, Angry = 2 };

struct Point {
  int x = 1;
  // The non-zero values let a test tell a Point built by its constructor from one that was merely
  // zeroed.
  int y = 2;
  bool operator==(const Point&) const = default;
};

// One field of every kind a record may hold, with constructor values that differ from the types' zeros.
struct Sample {
  int level = 7;
  long long big = 0;
  float money = 50;
  double precise = 0.5;
  bool flag = false;
  std::string name = "none";
  Mood mood = Mood::Hungry;
  // One element by default, so a read that appended to the list instead of replacing it would
  // show.
  std::vector<int> chests{9};
  std::vector<Point> points;
  Point origin;
  OrderedMap<bool> collection;
};

// Two fields whose names differ only in case, as a record may have.
struct CaseTwins {
  // A lookup that ignored case from the start could not tell these two apart, so an exact match
  // has to come first.
  int Id = 0;
  int id = 0;
};

// A record of the game's own saves, whose keys must match exactly.
struct ExactSave {
  float Money = 50;
};

}  // namespace

// This must stand before any code that reads or writes a Point, including its use inside Sample,
// or the compiler would instantiate the general template first.
template <>
struct JsonFields<Point> {
  static void Describe(JsonRecord<Point>& r) { r.Field("x", &Point::x).Field("y", &Point::y); }
};

template <>
struct JsonFields<Sample> {
  static void Describe(JsonRecord<Sample>& r) {
    // The order of these calls is the order of the keys in the output, and kDefaultText depends on
    // it. A new field needs a line here and an entry in that text.
    r.Field("level", &Sample::level)
        .Field("big", &Sample::big)
        .Field("money", &Sample::money)
        .Field("precise", &Sample::precise)
        .Field("flag", &Sample::flag)
        .Field("name", &Sample::name)
        .Field("mood", &Sample::mood)
        .Field("chests", &Sample::chests)
        .Field("points", &Sample::points)
        .Field("origin", &Sample::origin)
        .Field("collection", &Sample::collection);
  }
};

template <>
struct JsonFields<CaseTwins> {
  static void Describe(JsonRecord<CaseTwins>& r) { r.Field("Id", &CaseTwins::Id).Field("id", &CaseTwins::id); }
};

template <>
struct JsonFields<ExactSave> {
  // ExactNames applies to the whole record: a key in another case then counts as unknown and is
  // skipped, with no error.
  static void Describe(JsonRecord<ExactSave>& r) { r.ExactNames().Field("Money", &ExactSave::Money); }
};

namespace {

// What a default Sample is written as. A whole float such as 50 has no decimal point, and
// Mood::Hungry appears as 1.
const std::string kDefaultText =
    R"({"level":7,"big":0,"money":50,"precise":0.5,"flag":false,"name":"none","mood":1,"chests":[9],)"
    R"("points":[],"origin":{"x":1,"y":2},"collection":{}})";

// One text and its expected outcome. Which of the last two members is used depends on the status,
// and a None case uses neither.
struct ReadCase {
  const char* what;
  std::string text;
  JsonStatus status;
  // Left empty for malformed text, where the test compares just the start of the message.
  std::string error;                         // for Failed: the whole message
  // Must be set for an Ok case, since the test calls it unconditionally there and calling an empty
  // std::function throws.
  std::function<void(const Sample&)> check;  // for Ok
};

// Collects the keys in iteration order, so that a comparison checks order as well as content.
std::vector<std::string> Keys(const OrderedMap<bool>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

const std::vector<ReadCase>& ReadCases() {
  // Built on the first call and kept, so the returned reference stays valid. The mismatch rows
  // rely on null meaning "absent" for text, lists, records and maps, but being an error for
  // numbers and bools.
  static const std::vector<ReadCase> cases = {
      {"missing keys keep the constructor values", "{}", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(ToJson(s), kDefaultText); }},
      {"unknown keys are ignored", R"({"nope":1,"level":3,"deep":{"x":[1,{"y":null}]}})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 3); }},
      {"top-level null gives none", "null", JsonStatus::None, "", nullptr},
      {"null with white space gives none", " \n null \t", JsonStatus::None, "", nullptr},
      {"empty text gives none", "", JsonStatus::None, "", nullptr},
      {"white space gives none", "  \r\n", JsonStatus::None, "", nullptr},
      {"null text, list and record mean absent",
       R"({"name":null,"chests":null,"points":null,"origin":null,"collection":null})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(ToJson(s), kDefaultText); }},
      {"null number is a mismatch", R"({"level":null})", JsonStatus::Failed, "level: expected an integer", nullptr},
      {"null bool is a mismatch", R"({"flag":null})", JsonStatus::Failed, "flag: expected true or false", nullptr},
      {"malformed: unquoted key", "{bad", JsonStatus::Failed, "", nullptr},
      {"malformed: unclosed array", "[1,2", JsonStatus::Failed, "", nullptr},
      {"malformed: trailing text", R"({"level":1} x)", JsonStatus::Failed, "", nullptr},
      {"malformed: number too large for a double", R"({"precise":1e400})", JsonStatus::Failed, "", nullptr},
      {"top level must be an object", "[1,2]", JsonStatus::Failed, "top level: expected an object", nullptr},
      {"top level string", R"("text")", JsonStatus::Failed, "top level: expected an object", nullptr},
      {"string for a float", R"({"money":"x"})", JsonStatus::Failed, "money: expected a number", nullptr},
      {"number for a string", R"({"name":5})", JsonStatus::Failed, "name: expected a string", nullptr},
      {"number for a bool", R"({"flag":1})", JsonStatus::Failed, "flag: expected true or false", nullptr},
      {"string for an int", R"({"level":"1"})", JsonStatus::Failed, "level: expected an integer", nullptr},
      {"object for a list", R"({"chests":{}})", JsonStatus::Failed, "chests: expected an array", nullptr},
      {"list for a record", R"({"origin":[]})", JsonStatus::Failed, "origin: expected an object", nullptr},
      {"list for a map", R"({"collection":[]})", JsonStatus::Failed, "collection: expected an object", nullptr},
      {"a later mismatch leaves earlier keys unapplied", R"({"level":5,"money":"x"})", JsonStatus::Failed,
       "money: expected a number", nullptr},
      {"names match ignoring case", R"({"LEVEL":4,"Money":2.5,"Origin":{"X":8}})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // LEVEL, Money and Origin each match loosely, and the rule carries into the nested
         // record, where X sets x to 8 while y keeps its 2.
         EXPECT_EQ(s.level, 4);
         EXPECT_EQ(s.money, 2.5f);
         EXPECT_EQ(s.origin, (Point{8, 2}));
       }},
      {"exact case wins when written first", R"({"level":1,"Level":9})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 1); }},
      {"exact case wins when written last", R"({"Level":9,"level":1})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 1); }},
      {"duplicate keys: the last wins", R"({"level":1,"level":2})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 2); }},
      {"duplicate other-case keys: the last wins", R"({"LEVEL":1,"Level":2})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 2); }},
      {"1.0 reads into an int", R"({"level":1.0,"big":-0.0})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // What counts is the value, not the spelling: 1.0 is whole and so fits an int, while the
         // 1.5 of a later row does not.
         EXPECT_EQ(s.level, 1);
         EXPECT_EQ(s.big, 0);
       }},
      {"an exponent that gives a whole number reads into an int", R"({"level":1e2})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.level, 100); }},
      {"1.5 does not read into an int", R"({"level":1.5})", JsonStatus::Failed, "level: expected an integer", nullptr},
      {"int range ends", R"({"level":-2147483648,"big":9223372036854775807})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // Both ends are inclusive; the rows after this one go one step past them and fail.
         EXPECT_EQ(s.level, INT_MIN);
         EXPECT_EQ(s.big, LLONG_MAX);
       }},
      {"int overflow", R"({"level":2147483648})", JsonStatus::Failed, "level: integer out of range", nullptr},
      {"int underflow", R"({"level":-2147483649})", JsonStatus::Failed, "level: integer out of range", nullptr},
      {"whole float beyond int", R"({"level":3e9})", JsonStatus::Failed, "level: integer out of range", nullptr},
      {"long long overflow", R"({"big":9223372036854775808})", JsonStatus::Failed, "big: integer out of range",
       nullptr},
      {"float takes any number", R"({"money":3,"precise":-1e300})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // A whole number is fine for a float, whereas the reverse needs a value without a
         // fraction.
         EXPECT_EQ(s.money, 3.0f);
         EXPECT_EQ(s.precise, -1e300);
       }},
      {"the largest float still reads", R"({"money":3.4028235e38})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.money, FLT_MAX); }},
      {"a number beyond float", R"({"money":1e39})", JsonStatus::Failed, "money: number out of float range", nullptr},
      {"enum as its number", R"({"mood":2})", JsonStatus::Ok, "",
       [](const Sample& s) { EXPECT_EQ(s.mood, Mood::Angry); }},
      {"enum by name is a mismatch", R"({"mood":"Angry"})", JsonStatus::Failed, "mood: expected an integer", nullptr},
      {"nested record keeps its own constructor values", R"({"origin":{"x":5}})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // x comes from the text and y from Point's constructor, not from zero.
         EXPECT_EQ(s.origin, (Point{5, 2}));
       }},
      {"list replaces the constructor's list", R"({"chests":[1,2]})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // The 9 that the constructor put in the list is gone.
         EXPECT_EQ(s.chests, (std::vector<int>{1, 2}));
       }},
      {"records in a list start from their constructor; null is one", R"({"points":[{"x":3},null,{}]})", JsonStatus::Ok,
       "",
       [](const Sample& s) {
         // {"x":3} gives {3, 2}; null and {} both give an untouched Point, {1, 2}. A null element
         // still takes up a place in the list.
         EXPECT_EQ(s.points, (std::vector<Point>{{3, 2}, {1, 2}, {1, 2}}));
       }},
      {"a bad value deep inside names its path", R"({"points":[{},{"y":"a"}]})", JsonStatus::Failed,
       "points[1].y: expected an integer", nullptr},
      {"null in a list of numbers", R"({"chests":[1,null]})", JsonStatus::Failed, "chests[1]: expected an integer",
       nullptr},
      {"map keeps the written order", R"({"collection":{"B":true,"A":false,"C":true}})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // Neither sorted nor hashed order would give B, A, C.
         EXPECT_EQ(Keys(s.collection), (std::vector<std::string>{"B", "A", "C"}));
         EXPECT_EQ(*s.collection.Find("A"), false);
       }},
      {"map keys match exactly", R"({"collection":{"a":true,"A":false}})", JsonStatus::Ok, "",
       [](const Sample& s) {
         // Field names match loosely but map keys are data, so "a" and "A" remain two entries.
         EXPECT_EQ(Keys(s.collection), (std::vector<std::string>{"a", "A"}));
         EXPECT_FALSE(s.collection.Contains("b"));
       }},
      {"map duplicate keeps its first position and last value", R"({"collection":{"B":false,"A":true,"B":true}})",
       JsonStatus::Ok, "",
       [](const Sample& s) {
         // B is set to false, then A is added, then B is set to true: the second B changes the
         // value in place and does not move behind A.
         EXPECT_EQ(Keys(s.collection), (std::vector<std::string>{"B", "A"}));
         EXPECT_EQ(*s.collection.Find("B"), true);
       }},
      {"bad map value names its key", R"({"collection":{"Salmon":1}})", JsonStatus::Failed,
       R"(collection["Salmon"]: expected true or false)", nullptr},
  };
  return cases;
}

TEST(JsonRecord, ReadsTheTableOfTexts) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.text);
    // A record that differs from the constructor's, so "unchanged" is visible.
    Sample record;
    // Both changes matter: one is a plain value, the other an entry in a container, and a partly
    // applied read could disturb either.
    record.level = 42;
    record.collection.Set("kept", true);
    const std::string before = ToJson(record);

    Sample fresh;
    // The text is read twice because the two records answer different questions: the fresh one
    // shows the values read, the changed one shows whether a failed or empty read touched it.
    const JsonResult fresh_result = FromJson(c.text, fresh);
    const JsonResult result = FromJson(c.text, record);
    EXPECT_EQ(fresh_result.status, c.status) << fresh_result.error;
    EXPECT_EQ(result.status, c.status) << result.error;
    if (c.status == JsonStatus::Ok) {
      EXPECT_TRUE(result.error.empty());
      // Only the fresh record is checked, since the changed one rightly keeps level 42 and "kept"
      // where the text does not mention them.
      c.check(fresh);
      continue;
    }
    // Reached for None and Failed alike. The row with level 5 before a bad money tests this
    // hardest, because level was already valid when the mismatch was found.
    EXPECT_EQ(ToJson(record), before) << "the record must be unchanged";
    if (c.status == JsonStatus::None) {
      EXPECT_TRUE(result.error.empty());
    } else if (!c.error.empty()) {
      EXPECT_EQ(result.error, c.error);
    } else {
      // rfind with position 0 tests for a prefix. The detail after it is left open, so the wording
      // of the parser can change.
      EXPECT_EQ(result.error.rfind("malformed JSON: ", 0), 0u) << result.error;
    }
  }
}

// Absent keys keep what the record holds now, 42 here, not the constructor's 7, so several texts
// can be layered onto one record.
TEST(JsonRecord, ReadingOntoARecordKeepsItsValuesForAbsentKeys) {
  Sample record;
  record.level = 42;
  ASSERT_TRUE(FromJson(R"({"money":1})", record).Ok());
  EXPECT_EQ(record.level, 42);
  EXPECT_EQ(record.money, 1.0f);
}

TEST(JsonRecord, WritesCompactTextInDeclarationOrder) {
  Sample record;
  record.level = -3;
  // This is 2^53 + 1, which a double cannot hold; a detour through double would write a last digit
  // of 2.
  record.big = 9007199254740993;
  // Widened to a double, this float would be written as 0.10000000149011612.
  record.money = 0.1f;
  record.precise = 0.1;
  record.flag = true;
  // A quote and a line break need escapes in JSON; the last two bytes are one UTF-8 character,
  // which is written as it is.
  record.name = "say \"hi\"\n\xc3\xa9";
  record.mood = Mood::Angry;
  record.chests = {};
  record.points = {{0, -1}, {5, 6}};
  record.origin = {10, 20};
  // Tuna goes in before Carp, against the alphabet, to show that a map is written in insertion
  // order.
  record.collection.Set("Tuna", false);
  record.collection.Set("Carp", true);
  // In the raw pieces \" and \n stand for two characters each, as in the JSON. The UTF-8 bytes
  // need an ordinary literal, because a raw one would not turn \xc3 into a byte.
  EXPECT_EQ(ToJson(record), R"({"level":-3,"big":9007199254740993,"money":0.1,"precise":0.1,"flag":true,)"
                            R"("name":"say \"hi\"\n)"
                            "\xc3\xa9"
                            R"(","mood":2,"chests":[],"points":[{"x":0,"y":-1},{"x":5,"y":6}],)"
                            R"("origin":{"x":10,"y":20},"collection":{"Tuna":false,"Carp":true}})");
  EXPECT_EQ(ToJson(Sample{}), kDefaultText);
}

// Floats are written as their own shortest text, never widened to a double's digits, and read back bit-equal.
TEST(JsonRecord, FloatsRoundTripInTheirShortestForm) {
  struct FloatCase {
    float value;
    const char* text;
  };
  // Whole values are written in full up to a size where the exponent form takes over, so
  // 123456789.0f shows the digits of the nearest float, 123456792.
  const FloatCase cases[] = {
      {0.1f, "0.1"},
      {149.5f, "149.5"},
      {50.0f, "50"},
      {2147483648.0f, "2147483648"},
      {1.0f / 3, "0.33333334"},
      {FLT_MAX, "3.4028235E+38"},
      {1e-5f, "1E-05"},
      {FLT_TRUE_MIN, "1E-45"},
      {-0.0f, "0"},
      {123456789.0f, "123456792"},
      {0x1.5c87fap-84f, "7.038531E-26"},  // read as a double, this lies exactly halfway to the next float
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text);
    Sample record;
    record.money = c.value;
    const std::string text = ToJson(record);
    // The comma after the text makes the match cover the whole number; without it "0.1" would also
    // match 0.10000000149011612.
    EXPECT_NE(text.find(std::string("\"money\":") + c.text + ","), std::string::npos) << text;
    Sample back;
    ASSERT_TRUE(FromJson(text, back).Ok());
    // Compared by value, so -0.0f, written as 0, passes although its sign is not kept.
    EXPECT_EQ(back.money, c.value);
  }
}

// Whatever float a record holds, the text written for it reads back as that float.
TEST(JsonRecord, EveryFloatWrittenReadsBack) {
  // A fixed seed gives the same floats on each run, so a failure can be repeated.
  std::mt19937 random(7038531);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    Sample record;
    // Copying the bits reaches subnormals and extreme exponents, which a random value from a
    // numeric range would rarely hit.
    std::memcpy(&record.money, &bits, sizeof record.money);
    // NaN and infinity have no JSON form and are written as 0, so they cannot come back. About one
    // pattern in 256 is skipped here.
    if (!std::isfinite(record.money)) continue;
    const std::string text = ToJson(record);
    Sample back;
    ASSERT_TRUE(FromJson(text, back).Ok()) << text;
    ASSERT_EQ(back.money, record.money) << text;
  }
}

TEST(JsonRecord, WholeRecordRoundTrips) {
  Sample record;
  record.level = INT_MAX;
  // The lowest value has no positive counterpart in a long long, so a reader that parsed the
  // digits first and negated them after would overflow.
  record.big = LLONG_MIN;
  record.money = 12.75f;
  record.precise = 1.0 / 3;
  record.flag = true;
  record.name = "";
  // Calm is 0 while a new Sample is Hungry, so the round trip fails if a zero value is not
  // written.
  record.mood = Mood::Calm;
  record.chests = {0, -5, 7};
  record.points = {{3, 4}};
  record.origin = {-1, -2};
  record.collection.Set("C", true);
  record.collection.Set("A", false);
  Sample back;
  // Longer than the list to be read, so that elements left over from the old contents would show.
  back.chests = {1, 2, 3, 4};
  ASSERT_TRUE(FromJson(ToJson(record), back).Ok());
  EXPECT_EQ(ToJson(back), ToJson(record));
  // Equal text alone would not prove that no digits were lost, so the double itself is compared as
  // well.
  EXPECT_EQ(back.precise, record.precise);
  EXPECT_EQ(back.chests, record.chests);
  EXPECT_EQ(back.collection, record.collection);
}

TEST(JsonRecord, FieldsDifferingOnlyInCaseEachTakeTheirExactKey) {
  CaseTwins twins;
  // The keys come in the opposite order to the fields, so a match by position would swap the
  // values.
  ASSERT_TRUE(FromJson(R"({"id":1,"Id":2})", twins).Ok());
  EXPECT_EQ(twins.Id, 2);
  EXPECT_EQ(twins.id, 1);
  CaseTwins only_upper;
  ASSERT_TRUE(FromJson(R"({"Id":5})", only_upper).Ok());
  EXPECT_EQ(only_upper.Id, 5);
  // "Id" would match id if case were ignored, but a key that already belongs exactly to one field
  // is not offered to another.
  EXPECT_EQ(only_upper.id, 0) << "an exact key of one field is not a loose match for its twin";
}

TEST(JsonRecord, ExactNamesIgnoreKeysOfAnotherCase) {
  ExactSave save;
  ASSERT_TRUE(FromJson(R"({"money":5})", save).Ok());
  // The read succeeds and the key is ignored, so the constructor's 50 remains.
  EXPECT_EQ(save.Money, 50.0f);
  ASSERT_TRUE(FromJson(R"({"Money":5})", save).Ok());
  EXPECT_EQ(save.Money, 5.0f);
}

TEST(JsonRecord, TextsThatJsonCannotHoldStillWriteReadableText) {
  LogCapture log;
  // Keeps the expected warnings off the console; it is switched on again straight after the write
  // so that later tests log as usual. The capture still receives them.
  Log::SetConsole(false);
  Sample record;
  record.money = std::numeric_limits<float>::quiet_NaN();
  record.precise = -std::numeric_limits<double>::infinity();
  // The byte 0xff cannot occur in UTF-8, and JSON text has to be valid UTF-8.
  record.name = "bad \xff byte";
  const std::string text = ToJson(record);
  Log::SetConsole(true);

  Sample back;
  ASSERT_TRUE(FromJson(text, back).Ok()) << text;
  // The constructor values are 50 and 0.5, so zeros here prove that the keys were written and
  // read, not left out.
  EXPECT_EQ(back.money, 0.0f);
  EXPECT_EQ(back.precise, 0.0);
  // The bad byte has become U+FFFD, the Unicode replacement character, which takes three bytes in
  // UTF-8; the text around it is intact.
  EXPECT_EQ(back.name, "bad \xef\xbf\xbd byte");
  EXPECT_TRUE(log.Contains("\"money\" holds a number that is not finite; written as 0"));
  EXPECT_TRUE(log.Contains("\"precise\" holds a number that is not finite; written as 0"));
}

// Unknown keys are skipped whatever they hold, up to the depth every reader allows; past it the whole text fails
// (it used to be read, and recursive code on such a document overflows the stack).
TEST(JsonRecord, DeeplyNestedUnknownValuesReadUpToTheDepthLimitAndFailPastIt) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  Sample record;
  // The record's own object is the first level, so kMaxJsonDepth - 1 arrays reach the limit
  // exactly.
  EXPECT_TRUE(FromJson(R"({"level":3,"junk":)" + nested(kMaxJsonDepth - 1) + "}", record).Ok());
  EXPECT_EQ(record.level, 3);
  const JsonResult deep = FromJson(R"({"level":4,"junk":)" + nested(100000) + "}", record);
  EXPECT_TRUE(deep.Failed());
  EXPECT_EQ(deep.error, "nested deeper than 64 levels");
  // The 4 stood before the deep value in the text, yet it was not applied.
  EXPECT_EQ(record.level, 3);
  // The brackets never close, so the text is malformed as well as too deep; either way the read
  // must return a failure and not crash.
  EXPECT_TRUE(FromJson(R"({"junk":)" + std::string(100000, '['), record).Failed());
}

}  // namespace
}  // namespace tw
