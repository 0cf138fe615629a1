#include "ui/ui_manager.hpp"

#include "ads/ads_manager.hpp"
#include "ads/native_ads/native_ad_watcher.hpp"
#include "fishing/game_manager.hpp"
#include "platform/core/world.hpp"
#include "processing/customers/customer_manager.hpp"
#include "services/network_check.hpp"
#include "services/rate_ctrl.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_stats.hpp"
#include "ui/claim_menu.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/in_game_button.hpp"
#include "ui/map_menu.hpp"
#include "ui/noads/ui_no_ads_manager.hpp"
#include "ui/shop/shop_menu.hpp"
#include "ui/rating/ui_rating_manager.hpp"
#include "ui/ui_pool_money_manager.hpp"
#include "ui/ui_setting_manager.hpp"

namespace tw {

void UIManager::OnCreate() {
  instance = Handle<UIManager>(this);
  if (DataGameManager* game = DataGameManager::Instance()) ListenTo(*game);
}

// The game state outlives every hub load; each switcher takes its listener away with it.
void UIManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
  if (DataGameManager* game = game_.Get()) game->CollectionNotice.Remove(this, &UIManager::ActiveNotiCollection);
}

// While a popup or another pause owns the screen the overlay waits for the game to run again; once shown, it is
// tested on every frame so the game resumes in the frame the connection is back. An ad break stops game time
// itself and restores it at its end, so the watchdog keeps out of it.
void UIManager::OnFrame() {
  Node* overlay = obj_ui_no_internet.Get();
  if (!overlay) return;
  const bool shown = overlay->ActiveFlag();
  if (IsPaused() && !shown) return;
  if (AdsManager* ads = AdsManager::Instance(); ads && ads->Active_ads_break()) return;
  const bool connected = NetworkCheck::IsConnectedToInternet(GetWorld().Services());
  if (connected && shown) {
    overlay->SetActive(false);
    Resume();
  } else if (!connected && !shown) {
    overlay->SetActive(true);
    Pause();
  }
}

void UIManager::ListenTo(DataGameManager& game) {
  game_ = Handle<DataGameManager>(&game);
  game.CollectionNotice.Add(this, &UIManager::ActiveNotiCollection);
}

void UIManager::ActiveNotiCollection(const std::string& name) {
  if (CollectionMenu* collection = collection_menu.Get()) collection->CallOpenNoti(name);
}

void UIManager::Pause() {
  if (GameManager* manager = GameManager::Instance())
    manager->CallPauseGame();
  else
    GetWorld().SetTimeScale(0);
}

void UIManager::Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->is_pause = false;
  GetWorld().SetTimeScale(1);
}

bool UIManager::IsPaused() const {
  GameManager* manager = GameManager::Instance();
  return manager && manager->is_pause;
}

void UIManager::HidePanel(const Handle<NativeAdWatcher>& watcher) {
  if (NativeAdWatcher* w = watcher.Get())
    if (NativeAdHolder* holder = w->nativeAdHolder.Get()) holder->HideAd();
}

void UIManager::UnhidePanel(const Handle<NativeAdWatcher>& watcher) {
  if (NativeAdWatcher* w = watcher.Get())
    if (NativeAdHolder* holder = w->nativeAdHolder.Get()) holder->UnhideAd();
}

void UIManager::EnsurePanel(const Handle<NativeAdWatcher>& watcher) {
  if (NativeAdWatcher* w = watcher.Get()) w->CheckAndEnsureAd();
}

// Two claims can arrive in one step (two chests, or a chest and a customer's bag): opening the second over the
// first would lose the first amount and take the first claim's pause for the game's own, so it waits.
void UIManager::EnableClaimMenu(int money, ClaimBy claim_by, std::function<void()> on_paid) {
  ClaimMenu* menu = claim_menu.Get();
  // A hub built without the popup still pays, so nothing found or earned is lost.
  if (!menu) {
    ClaimMenu::Pay(money, on_paid);
    return;
  }
  if (claim_busy_) {
    claims_.push_back({money, claim_by, std::move(on_paid)});
    return;
  }
  claim_busy_ = true;
  is_pausing = IsPaused();
  Pause();
  menu->Active(money, claim_by, std::move(on_paid));
  HidePanel(native_ads_main);
}

void UIManager::DisableClaimMenu() {
  if (!is_pausing) {
    Resume();
    EnsurePanel(native_ads_main);
    UnhidePanel(native_ads_main);
  }
  if (ClaimMenu* menu = claim_menu.Get()) menu->Deactive();
}

void UIManager::ClaimClosed() {
  claim_busy_ = false;
  if (ClaimMenu* menu = claim_menu.Get(); menu && menu->claim_by == ClaimBy::customer) ActiveUIAfterFeeding();
  if (claims_.empty()) return;
  WaitingClaim next = std::move(claims_.front());
  claims_.pop_front();
  EnableClaimMenu(next.money, next.claim_by, std::move(next.on_paid));
}

void UIManager::ActiveRating() {
  UIRatingManager* rating = ui_rating_manager.Get();
  // A hub built without the prompt would stay paused with nothing to close.
  if (!rating) return;
  Pause();
  rating->Active();
  if (RateCtrl* rate = RateCtrl::Instance()) rate->Can_open_rating(false);
  HidePanel(native_ads_main);
}

void UIManager::DeactiveRating() {
  Resume();
  if (UIRatingManager* rating = ui_rating_manager.Get()) rating->Deactive();
  EnsurePanel(native_ads_main);
  UnhidePanel(native_ads_main);
}

// The customer index is read at the close, after the bag's arrival has already counted the next customer in: in
// the very first run the prompt follows the second customer's payment. A hub run without the loading scene has no
// controller, and so no prompt.
void UIManager::ActiveUIAfterFeeding() {
  if (DataGameManager* data = DataGameManager::Instance(); data && data->IsFirstTimeOpenApp()) {
    CustomerManager* customers = CustomerManager::Instance();
    if (!customers || customers->GetCurrentCustomerIndex() != 2) return;
  }
  RateCtrl* rate = RateCtrl::Instance();
  if (!rate || !rate->Can_open_rating()) return;
  if (!RateCtrl::IsRated(GetWorld().Services())) ActiveRating();
}

void UIManager::PoolMoney(float money_add, std::function<void()> then) {
  if (UIPoolMoneyManager* burst = ui_pool_money_manager.Get())
    burst->PoolMoney(money_add, std::move(then));
  else if (then)
    then();
}

void UIManager::EnableCollectionMenu() {
  Pause();
  if (CollectionMenu* collection = collection_menu.Get()) collection->Active();
  HidePanel(native_ads_main);
}

void UIManager::DisableCollectionMenu() {
  Resume();
  if (CollectionMenu* collection = collection_menu.Get()) collection->Deactive();
  EnsurePanel(native_ads_main);
  UnhidePanel(native_ads_main);
}

void UIManager::EnableShopMenu() {
  Pause();
  if (ShopMenu* shop = shop_menu.Get()) shop->Active();
  HidePanel(native_ads_main);
}

void UIManager::DisableShopMenu() {
  Resume();
  if (ShopMenu* shop = shop_menu.Get()) shop->Diactive();
  EnsurePanel(native_ads_main);
  UnhidePanel(native_ads_main);
}

void UIManager::EnableSetting() {
  Pause();
  if (UISettingManager* setting = ui_setting_manager.Get()) setting->Active();
  HidePanel(native_ads_main);
}

void UIManager::DisableSetting() {
  Resume();
  if (UISettingManager* setting = ui_setting_manager.Get()) setting->Deactive();
  EnsurePanel(native_ads_main);
  UnhidePanel(native_ads_main);
}

void UIManager::EnableMapMenu() {
  Pause();
  if (MapMenu* map = map_menu.Get()) map->Active();
  HidePanel(native_ads_main);
  EnsurePanel(native_ads_map);
  UnhidePanel(native_ads_map);
}

void UIManager::DisableMapMenu() {
  Resume();
  if (MapMenu* map = map_menu.Get()) map->Deactive();
  HidePanel(native_ads_map);
  UnhidePanel(native_ads_main);
  EnsurePanel(native_ads_main);
}

// A second request while the first still waits for the game to run would open the offer again right after the
// player has closed it.
void UIManager::ActiveUINoads() {
  if (noads_open_ || IsRoutineRunning(noads_opening_)) return;
  noads_opening_ = StartRoutine(CallActiveNoads());
}

Routine UIManager::CallActiveNoads() {
  while (IsPaused()) co_await NextFrame{};
  UINoAdsManager* offer = ui_no_ads_manager.Get();
  // A pause with no offer to close it would hold the game for good.
  if (!offer) co_return;
  noads_open_ = true;
  Pause();
  offer->Active();
}

void UIManager::DeactiveUINoads() {
  noads_open_ = false;
  Resume();
  if (UINoAdsManager* offer = ui_no_ads_manager.Get()) offer->Deactive();
}

void UIManager::EnableMenu() {
  if (InGameButton* hud = in_game_button.Get()) hud->EnableMenu();
}

void UIManager::EnableFishingButton() {
  if (InGameButton* hud = in_game_button.Get()) hud->EnableFishingButton();
}

void UIManager::DisableFishingButton() {
  if (InGameButton* hud = in_game_button.Get()) hud->DisableFishingButton();
}

}  // namespace tw
