#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/analytics_enums.hpp"
#include "services/first_open_day.hpp"
#include "state/item_type.hpp"

namespace tw {

class DataGameManager;

/// The game's analytics wrapper: one operation per game event, each sending one or two events with text
/// parameters through the analytics service. It keeps the running star total "Star_unlock" and, when it starts,
/// the first-open record "FirstTimeOpen".
///
/// Callers in every scene reach it, so it lives for the whole run: it is created once in the loading scene and
/// marks its object to survive scene loads.
class FirebaseManager : public Component {
 public:
  static constexpr const char* kStarUnlockKey = "Star_unlock";

  using Clock = std::function<IsoDateTime()>;
  /// `clock` gives the local date and time of the first-open record; without one it is the world's clock.
  explicit FirebaseManager(Clock clock = {}) : clock_(std::move(clock)) {}

  /// The wrapper, or nullptr before the loading scene created it.
  static FirebaseManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "FirebaseManager"; }

  /// Sends the upgrade and collection events of `game` from now on, with listeners owned by this wrapper. The
  /// loading scene's builder connects the two, as the wrapper is placed before the game state.
  void ListenTo(DataGameManager& game);

  /// "Ads_status_11" for a forced interstitial: "internets", "ads_type", "ads_pos" = the place's name.
  void LogEventAds(Ads_type ads_type, bool is_internet, AddButton add_button);
  /// "Ads_status_11" for an earned rewarded ad: "internets", "ads_type", "ads_pos" = where it was earned.
  void LogEventAds(Ads_type ads_type, bool is_internet, Ads_pos ads_pos);
  /// "Upgrade_11" with one parameter named after the ladder ("Bag", "Hook", "Rod", "Knife") = the new level.
  void LogEventUpgradeStatus(ItemType type, int level);
  /// "Fishing_11": "fish" = the running total of fish caught.
  void LogEventFishingStatus(int count);
  /// "Collection_11": "fish_type"; then "Star_Unlock_11": "star" = the star total with this species, stored.
  void LogEventCollectionStatus(const std::string& name_fish, int star);
  /// "Button_11": "button".
  void LogEventButtonClick(ButtonPos button);

  /// The first-open record kept at start.
  const FirstOpenDay& GetFirstOpenDay() const { return firstOpenDay; }

 private:
  static inline Handle<FirebaseManager> instance;

  void KeepFirstOpenRecord();

  Clock clock_;
  FirstOpenDay firstOpenDay{IsoDateTime{}};
};

}  // namespace tw
