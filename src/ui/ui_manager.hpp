#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "ui/claim_by.hpp"

namespace tw {

class ClaimMenu;
class CollectionMenu;
class DataGameManager;
class InGameButton;
class MapMenu;
class NativeAdWatcher;
class ShopMenu;
class UIPoolMoneyManager;
class UINoAdsManager;
class UIRatingManager;
class UISettingManager;

/// The hub's panel switcher: every popup opens and closes through it, so that the game is paused and the main
/// native ad panel hidden while one is up. It forwards the coin burst and shows the new-fish notice when the game
/// state reports a first catch. A hub-only singleton: the static clears when its component is destroyed, so
/// callers outside the hub test it.
class UIManager : public Component {
 public:
  /// The switcher of the loaded hub, or nullptr.
  static UIManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  /// The no-internet watchdog.
  void OnFrame() override;
  std::string_view TypeName() const override { return "UIManager"; }

  /// Shows the new-fish notice for a species caught for the first time.
  void ActiveNotiCollection(const std::string& name);

  void EnableCollectionMenu();
  void DisableCollectionMenu();
  /// The shop, with the HUD hidden behind it; its close also closes the gift popup that may have taken its place.
  void EnableShopMenu();
  void DisableShopMenu();
  void EnableSetting();
  void DisableSetting();
  void EnableMapMenu();
  void DisableMapMenu();

  /// Opens the claim-money popup for `money` found or earned by `claim_by`. A claim that arrives while another
  /// is open waits its turn and opens once the first has closed. `on_paid` runs when the money is paid, in the
  /// same write, so what the claim pays for is never marked without the money or the other way round.
  void EnableClaimMenu(int money, ClaimBy claim_by, std::function<void()> on_paid = {});
  /// Ends the claim: resumes the game and brings the main panel back unless the game was paused when it opened.
  void DisableClaimMenu();
  /// The claim popup's close animation has ended: the next waiting claim opens.
  void ClaimClosed();
  /// Whether a claim popup is up, from its opening until its close animation has ended.
  bool ClaimBusy() const { return claim_busy_; }
  size_t QueuedClaims() const { return claims_.size(); }

  /// Opens the ad-free offer as soon as no other popup or pause holds the game. A request while one is already
  /// waiting, or while the offer is up, is the same request: the offer opens once.
  void ActiveUINoads();
  /// Closes the offer and resumes the game; it touches no native panel.
  void DeactiveUINoads();
  void ActiveRating();
  void DeactiveRating();
  /// After a customer's claim has closed: offers the rating prompt once per run, unless the player has rated, and
  /// during the very first run only after the claim at which the customer index reads 2.
  void ActiveUIAfterFeeding();

  void PoolMoney(float money_add, std::function<void()> then);
  void EnableMenu();
  void EnableFishingButton();
  void DisableFishingButton();

  /// Shows the notices `game` asks for while this switcher lives. Called when it is created if the game state
  /// exists already (it comes from the loading scene), otherwise by the builder that places both.
  void ListenTo(DataGameManager& game);

  Handle<UISettingManager> ui_setting_manager;
  /// The full-screen no-internet overlay; left empty, the watchdog is off.
  Handle<Node> obj_ui_no_internet;
  Handle<InGameButton> in_game_button;
  Handle<CollectionMenu> collection_menu;
  Handle<ShopMenu> shop_menu;
  Handle<MapMenu> map_menu;
  Handle<ClaimMenu> claim_menu;
  Handle<UINoAdsManager> ui_no_ads_manager;
  Handle<NativeAdWatcher> native_ads_main;
  Handle<NativeAdWatcher> native_ads_map;
  Handle<UIPoolMoneyManager> ui_pool_money_manager;
  Handle<UIRatingManager> ui_rating_manager;
  /// Whether the game was already paused when the claim popup last opened.
  bool is_pausing = false;

 private:
  struct WaitingClaim {
    int money;
    ClaimBy claim_by;
    std::function<void()> on_paid;
  };

  static inline Handle<UIManager> instance;

  Routine CallActiveNoads();
  void Pause();
  void Resume();
  bool IsPaused() const;
  static void HidePanel(const Handle<NativeAdWatcher>& watcher);
  static void UnhidePanel(const Handle<NativeAdWatcher>& watcher);
  static void EnsurePanel(const Handle<NativeAdWatcher>& watcher);

  Handle<DataGameManager> game_;
  std::deque<WaitingClaim> claims_;
  bool claim_busy_ = false;
  RoutineHandle noads_opening_;
  bool noads_open_ = false;
};

}  // namespace tw
