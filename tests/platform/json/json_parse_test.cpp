/*
 * Checks the JSON parser at its limits and on very large objects. One table feeds ParseJsonText
 * texts just inside and just past the depth and size bounds; the other tests build objects of
 * 100,000 members or more and look at order, repeated keys and the path through FromJson into a
 * record. The helpers generate these texts, since they are too large to write out.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/json_record.hpp"

namespace tw {
namespace {

struct Collection {
  int level = 0;
  OrderedMap<int> fish;
};

}  // namespace

// The specialization sits outside the unnamed namespace because it must belong to the namespace of
// the JsonFields template.
template <>
struct JsonFields<Collection> {
  static void Describe(JsonRecord<Collection>& r) {
    r.Field("level", &Collection::level).Field("fish", &Collection::fish);
  }
};

namespace {

// Nested(2, "1") gives "[[1]]". The inner text can add levels of its own, as "{}" does.
std::string Nested(size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// {"0":0,"1":1,...,"7":0,...}: `count` members named by their index, holding it modulo 7 (short, so that 300,000
// members fit the size limit).
std::string Members(size_t count) {
  // For 300,000 members this comes to about 3.19 million bytes against the limit of 4,194,304;
  // with the full index as the value it would be about 4.58 million.
  std::string text = "{";
  for (size_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i % 7);
  return text + "}";
}

TEST(JsonParse, DepthAndSizeBoundEveryText) {
  struct Case {
    const char* what;
    std::string text;
    JsonStatus status;
    std::string error;
  };
  // The 4 bytes taken off are the brackets and quotes around the padding, so the whole text lands
  // exactly on the limit.
  const std::string padding(kMaxJsonBytes - 4, 'x');
  const Case cases[] = {
      {"at the depth limit", Nested(kMaxJsonDepth, "1"), JsonStatus::Ok, ""},
      {"one level past it", Nested(kMaxJsonDepth + 1, "1"), JsonStatus::Failed, "nested deeper than 64 levels"},
      {"objects count as levels", R"({"a":)" + Nested(kMaxJsonDepth, "{}") + "}", JsonStatus::Failed,
       "nested deeper than 64 levels"},
      {"a remote-sized body of brackets", Nested(100000), JsonStatus::Failed, "nested deeper than 64 levels"},
      {"brackets that never close", std::string(200000, '['), JsonStatus::Failed, "nested deeper than 64 levels"},
      {"exactly the size limit", "[\"" + padding + "\"]", JsonStatus::Ok, ""},
      {"one byte past it", "[\"" + padding + "x\"]", JsonStatus::Failed, "larger than 4194304 bytes"},
      {"malformed within the limits", "[1,", JsonStatus::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json document;
    const JsonResult result = ParseJsonText(c.text, document);
    EXPECT_EQ(result.status, c.status) << result.error;
    if (!c.error.empty()) {
      // A Failed case with no error text expects a syntax error, of which just the prefix is
      // compared.
      EXPECT_EQ(result.error, c.error);
    } else if (c.status == JsonStatus::Failed) {
      EXPECT_EQ(result.error.rfind("malformed JSON: ", 0), 0u) << result.error;
    }
  }
}

// Far more members than any record holds: read in one pass, in order, each repeated key in its first place with
// its last value, as in a small object.
TEST(JsonParse, LargeObjectsKeepOrderAndTakeTheLastOfARepeatedKey) {
  std::string text = Members(300000);
  // Dropping the closing brace lets two repeated keys be added before the object is closed again.
  text.pop_back();
  text += R"(,"7":-7,"299999":-1})";
  Json document;
  ASSERT_TRUE(ParseJsonText(text, document).Ok());
  // The text has 300,002 members, but the two repeats add no entries.
  ASSERT_EQ(document.size(), 300000u);
  auto it = document.begin();
  EXPECT_EQ(it.key(), "0");
  std::advance(it, 7);
  EXPECT_EQ(it.key(), "7");
  EXPECT_EQ(it.value(), -7);
  EXPECT_EQ(std::prev(document.end()).key(), "299999");
  EXPECT_EQ(std::prev(document.end()).value(), -1);
  EXPECT_EQ(document["123456"], 123456 % 7);
}

TEST(JsonParse, LargeStoredMapsReadIntoRecords) {
  std::string text = R"({"level":2,"fish":)" + Members(100000) + "}";
  Collection record;
  ASSERT_TRUE(FromJson(text, record).Ok());
  EXPECT_EQ(record.level, 2);
  ASSERT_EQ(record.fish.Size(), 100000u);
  EXPECT_EQ(record.fish.KeyAt(99999), "99999");
  // 4242 is 7 times 606, so the stored value is 0; Find has to succeed for the dereference to be
  // valid.
  EXPECT_EQ(*record.fish.Find("4242"), 4242 % 7);
}

}  // namespace
}  // namespace tw
