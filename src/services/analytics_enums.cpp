/*
 * Turns the analytics enumerations into the text sent with events; each EnumName overload passes
 * its own name table to one shared lookup, which uses the enumerator's number as the index.
 */
#include "services/analytics_enums.hpp"

#include <array>
#include <string_view>

namespace tw {
namespace {

template <class E, size_t N>
std::string NameOf(E value, const std::array<std::string_view, N>& names) {
  const int index = static_cast<int>(value);
  // Both bounds matter, as a negative number would turn into a huge index. ButtonPos 1 gives
  // "burn", while 7 gives "7".
  if (index >= 0 && index < static_cast<int>(N)) return std::string(names[static_cast<size_t>(index)]);
  return std::to_string(index);
}

constexpr std::array<std::string_view, 2> kAdsType = {"inter", "rw"};
constexpr std::array<std::string_view, 3> kAdsPos = {"shop", "claim", "no_ads"};
constexpr std::array<std::string_view, 3> kButtonPos = {"pause", "burn", "collector"};
// The order must follow the enumerators: value 13 gives "ingame_hook_out". An enumerator added
// without extending the table would be sent as its number.
constexpr std::array<std::string_view, 18> kAddButton = {
    "openAds_first_open",   "openAds_pause",         "main_play_button",        "main_pause_open",
    "main_pause_close",     "main_shop_open",        "main_shop_close",         "main_shop_upgrade_button",
    "main_collection_open", "main_collection_close", "main_map_open",           "main_map_close",
    "main_close_rating",    "ingame_hook_out",       "ingame_feeding_customer", "ingame_claim_money",
    "ingame_next_fish",     "ingame_back_to_ship",
};

}  // namespace

std::string EnumName(Ads_type value) { return NameOf(value, kAdsType); }
std::string EnumName(Ads_pos value) { return NameOf(value, kAdsPos); }
std::string EnumName(ButtonPos value) { return NameOf(value, kButtonPos); }
std::string EnumName(AddButton value) { return NameOf(value, kAddButton); }

}  // namespace tw
