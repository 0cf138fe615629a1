#pragma once

#include <string>
#include <string_view>

#include "platform/json/json_record.hpp"

namespace tw {

/// The settings of one place that asks for ads.
class StructInfoAds {
 public:
  bool IsShow = false;
  float TimeShow = 0;   // cooldown, seconds of game time
  int LevelUnlock = 0;  // read, never consulted
};

/// The placements record of the remote key "ads_config": the banner switch and the places by name.
class StructAdsConfig {
 public:
  StructInfoAds ConfigBanner;
  OrderedMap<StructInfoAds> StructAds;
};

/// The placements record of a remote text; the default record (banner off, no places) for empty, null or
/// malformed text.
StructAdsConfig ReadStructAdsConfig(std::string_view text);

template <>
struct JsonFields<StructInfoAds> {
  static void Describe(JsonRecord<StructInfoAds>& r) {
    r.Field("IsShow", &StructInfoAds::IsShow)
        .Field("TimeShow", &StructInfoAds::TimeShow)
        .Field("LevelUnlock", &StructInfoAds::LevelUnlock);
  }
};

template <>
struct JsonFields<StructAdsConfig> {
  static void Describe(JsonRecord<StructAdsConfig>& r) {
    r.Field("ConfigBanner", &StructAdsConfig::ConfigBanner).Field("StructAds", &StructAdsConfig::StructAds);
  }
};

}  // namespace tw
