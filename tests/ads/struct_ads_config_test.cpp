/*
 * Parses ads settings from JSON text and checks that keys differing in case still fill the record,
 * while place names must match exactly.
 */
#include "ads/struct_ads_config.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(StructAdsConfig, ReadsPlacesByExactNameAndFallsBackToTheDefaultRecord) {
  StructAdsConfig record = ReadStructAdsConfig(
      R"({"configBanner":{"IsShow":true},"StructAds":{"gone":null,"main_play_button":{"isShow":true,"TimeShow":30.5,"LevelUnlock":2}}})");
  EXPECT_TRUE(record.ConfigBanner.IsShow);
  const StructInfoAds* play = record.StructAds.Find("main_play_button");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->IsShow);
  EXPECT_FLOAT_EQ(play->TimeShow, 30.5f);
  EXPECT_EQ(play->LevelUnlock, 2);
  EXPECT_EQ(record.StructAds.Find("Main_Play_Button"), nullptr);

  // A single value of the wrong type costs the whole record: TimeShow given as the string "30"
  // leaves main_play_button missing, although its IsShow could be read.
  for (const char* text : {"", "null", "{oops", R"({"StructAds":{"main_play_button":{"IsShow":true,"TimeShow":"30"}}})",
                           R"({"StructAds":null})"}) {
    StructAdsConfig fallback = ReadStructAdsConfig(text);
    EXPECT_FALSE(fallback.ConfigBanner.IsShow) << text;
    EXPECT_EQ(fallback.StructAds.Find("main_play_button"), nullptr) << text;
  }
}

}  // namespace
}  // namespace tw
