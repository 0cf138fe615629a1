/*
 * Sends the game's analytics events and keeps two stored records, the first-open day and the star
 * total. OnCreate lets one instance survive for the run, OnStart settles the first-open record,
 * and ListenTo subscribes to upgrade and collection changes. The other events are sent by direct
 * calls, such as the one from the burn button.
 */
#include "services/firebase_manager.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/analytics.hpp"
#include "state/data_game_manager.hpp"

namespace tw {

void FirebaseManager::OnCreate() {
  // One wrapper per run: a second copy would write the first-open record again and split the star total.
  if (instance.Get()) {
    // Returns without touching the handle, so the first wrapper stays registered.
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<FirebaseManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void FirebaseManager::OnStart() { KeepFirstOpenRecord(); }

void FirebaseManager::OnDestroy() {
  // A surplus copy is destroyed too, and must not clear the handle of the wrapper in use.
  if (instance.Get() == this) instance.Reset();
}

void FirebaseManager::ListenTo(DataGameManager& game) {
  game.UpgradeStatus.Add(this, &FirebaseManager::LogEventUpgradeStatus);
  game.CollectionStatus.Add(this, &FirebaseManager::LogEventCollectionStatus);
}

void FirebaseManager::KeepFirstOpenRecord() {
  // A text that cannot be read counts as absent: nothing else reads the record, so a new one for now is enough.
  FirstOpenDay record(clock_ ? clock_() : IsoDateTime::Now(GetWorld().Services()));
  const std::string text = PrefsOf(GetWorld().Services()).GetString(FirstOpenDay::kKey, "");
  FirstOpenDay stored = record;
  // Today's record is replaced only by a stored text that reads without error, so a failed read
  // cannot leave half-filled values in it.
  if (!text.empty() && ReadFirstOpenDay(text, stored).Ok()) record = stored;
  firstOpenDay = record;
  // Written at every start, which creates the record on the first run, replaces an unreadable one
  // and otherwise keeps the stored day.
  PrefsOf(GetWorld().Services()).SetString(FirstOpenDay::kKey, FirstOpenDayToJson(record));
}

// Shares its event name with the overload below; the type of the last argument decides which set
// of names "ads_pos" is taken from.
void FirebaseManager::LogEventAds(Ads_type ads_type, bool is_internet, AddButton add_button) {
  LogAnalyticsEvent(
      GetWorld().Services(), "Ads_status_11",
      {{"internets", FormatBool(is_internet)}, {"ads_type", EnumName(ads_type)}, {"ads_pos", EnumName(add_button)}});
}

void FirebaseManager::LogEventAds(Ads_type ads_type, bool is_internet, Ads_pos ads_pos) {
  LogAnalyticsEvent(
      GetWorld().Services(), "Ads_status_11",
      {{"internets", FormatBool(is_internet)}, {"ads_type", EnumName(ads_type)}, {"ads_pos", EnumName(ads_pos)}});
}

void FirebaseManager::LogEventUpgradeStatus(ItemType type, int level) {
  LogAnalyticsEvent(GetWorld().Services(), "Upgrade_11", {{ItemTypeName(type), std::to_string(level)}});
}

void FirebaseManager::LogEventFishingStatus(int count) {
  LogAnalyticsEvent(GetWorld().Services(), "Fishing_11", {{"fish", std::to_string(count)}});
}

void FirebaseManager::LogEventCollectionStatus(const std::string& name_fish, int star) {
  LogAnalyticsEvent(GetWorld().Services(), "Collection_11", {{"fish_type", name_fish}});
  // Summed wide and capped, so a damaged stored total cannot overflow.
  const std::int64_t sum = static_cast<std::int64_t>(star) + PrefsOf(GetWorld().Services()).GetInt(kStarUnlockKey, 0);
  // A stored 7 and a star of 2 give 9; a stored 2147483647 stays there instead of wrapping to a
  // negative total.
  const int total = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
  LogAnalyticsEvent(GetWorld().Services(), "Star_Unlock_11", {{"star", std::to_string(total)}});
  // Stores the capped total just sent, so the next call adds to it.
  PrefsOf(GetWorld().Services()).SetInt(kStarUnlockKey, total);
}

void FirebaseManager::LogEventButtonClick(ButtonPos button) {
  LogAnalyticsEvent(GetWorld().Services(), "Button_11", {{"button", EnumName(button)}});
}

}  // namespace tw
