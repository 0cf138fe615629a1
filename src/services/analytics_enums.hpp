#pragma once

#include <string>

namespace tw {

// The enumerations that analytics sends by their value names; the names are spelled exactly as the events need.

/// The kind of ad in "Ads_status_11": interstitial or rewarded.
enum class Ads_type { inter = 0, rw = 1 };

/// Where a rewarded ad was earned: the shop's free upgrade, the claim popup's double money, the ad-free offer.
enum class Ads_pos { shop = 0, claim = 1, no_ads = 2 };

/// The pressed button in "Button_11".
enum class ButtonPos { pause = 0, burn = 1, collector = 2 };

/// The places of the game that ask for ads. A place's name is its key in the remote placements record and its
/// value in analytics. The ad placements (AdsManager) expose it as AdsManager::AddButton; it lives here so that
/// analytics, below the ads in the build, can name it.
enum class AddButton {
  openAds_first_open = 0,
  openAds_pause = 1,
  main_play_button = 2,
  main_pause_open = 3,
  main_pause_close = 4,
  main_shop_open = 5,
  main_shop_close = 6,
  main_shop_upgrade_button = 7,
  main_collection_open = 8,
  main_collection_close = 9,
  main_map_open = 10,
  main_map_close = 11,
  main_close_rating = 12,
  ingame_hook_out = 13,
  ingame_feeding_customer = 14,
  ingame_claim_money = 15,
  ingame_next_fish = 16,
  ingame_back_to_ship = 17,
};

// The value's name; a value outside the enumeration is written as its number.
std::string EnumName(Ads_type value);
std::string EnumName(Ads_pos value);
std::string EnumName(ButtonPos value);
std::string EnumName(AddButton value);

}  // namespace tw
