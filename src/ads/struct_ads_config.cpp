/*
 * Parses placements into a local record, so a failed read returns defaults, not half-filled
 * fields.
 */
#include "ads/struct_ads_config.hpp"

namespace tw {

StructAdsConfig ReadStructAdsConfig(std::string_view text) {
  StructAdsConfig record;
  if (!FromJson(text, record).Ok()) return StructAdsConfig{};
  return record;
}

}  // namespace tw
