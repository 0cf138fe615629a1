/*
 * Runs the shop panel and the gift popup that can follow it. A tab press sets item_type; LadderOf
 * then gathers the current and next rows of that type from ShopManager, and ShowLadder writes them
 * to the widgets. Purchases go through UpgradeItem, which compares the saved level before and
 * after and sets is_upgraded when it rose. On exit that flag decides between returning to the menu
 * and opening the gift popup. Callbacks that need the menu after an ad hold a handle and look it
 * up again.
 */
#include "ui/shop/shop_menu.hpp"

#include "ads/ads_manager.hpp"
#include "fishing/audio_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_tween.hpp"
#include "services/firebase_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_stats.hpp"
#include "state/shop_manager.hpp"
#include "ui/menu_flow.hpp"
#include "ui/shop/btn_item_shop.hpp"
#include "ui/shop/upgrade_sparkle.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_pool_money_manager.hpp"

namespace tw {

namespace {

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
}

void Show(const Handle<Node>& handle, bool shown) {
  if (Node* node = handle.Get()) node->SetActive(shown);
}

// An empty handle counts as hidden.
bool Shown(const Handle<Node>& handle) {
  const Node* node = handle.Get();
  return node && node->ActiveFlag();
}

// Item pictures are authored as paths under the assets folder; sprites load from its art folder.
std::string ArtPath(const std::string& display_image) {
  // "art/bag/1" becomes "bag/1"; a path without the prefix passes unchanged.
  constexpr std::string_view kArt = "art/";
  return display_image.starts_with(kArt) ? display_image.substr(kArt.size()) : display_image;
}

// Shared by the four ladders, whose row types differ in the item field that item_of picks. A null
// `current` leaves the item empty; a null `next` means the top of the ladder and leaves next_cost
// at 0. `ladder` is auto because ShopMenu::Ladder is private and cannot be named here.
template <class Row, class Field>
void Fill(const Row* current, const Row* next, const Field& item_of, size_t rows, const char* label, int stat,
          auto& ladder) {
  if (current) ladder.current = item_of(*current);
  ladder.label = label;
  ladder.stat = stat;
  ladder.has_next = next != nullptr;
  if (next) ladder.next_cost = next->cost;
  ladder.rows = static_cast<int>(rows);
}

}  // namespace

// Both listeners only keep the subscription the shop's life asks for; the shop reads the outcome of a purchase
// from the saved level instead, which a refused purchase leaves as it was.
void ShopMenu::OnShopPurchaseSuccessful(std::shared_ptr<const Item> /*item*/) {}
void ShopMenu::OnShopPurchaseFailed(std::shared_ptr<const Item> /*item*/) {}

void ShopMenu::OnEnable() { ListenToShop(true); }
void ShopMenu::OnDisable() { ListenToShop(false); }
void ShopMenu::OnDestroy() { ListenToShop(false); }

// listening_ makes repeated calls harmless: OnEnable and Active may both subscribe, OnDisable and
// OnDestroy may both unsubscribe, and each listener is added or removed once. Without a
// ShopManager the flag stays as it was, so Active can still subscribe when the manager appears
// after OnEnable.
void ShopMenu::ListenToShop(bool listen) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop || listen == listening_) return;
  listening_ = listen;
  if (listen) {
    shop->PurchaseSuccessful.Add(this, &ShopMenu::OnShopPurchaseSuccessful);
    shop->PurchaseFailed.Add(this, &ShopMenu::OnShopPurchaseFailed);
  } else {
    shop->PurchaseSuccessful.Remove(this, &ShopMenu::OnShopPurchaseSuccessful);
    shop->PurchaseFailed.Remove(this, &ShopMenu::OnShopPurchaseFailed);
  }
}

void ShopMenu::Active() {
  ListenToShop(true);
  Show(obj_main, true);
  // The gift popup may be left over from an earlier visit. Its tweens are stopped before it is
  // hidden, so they do not go on changing it behind the panel.
  if (Shown(obj_not_enough_money)) {
    if (RectTransform* rect = rect_not_enough_money.Get()) Tween::Kill(rect);
    if (CanvasGroup* group = cv_not_enough_money.Get()) Tween::Kill(group);
    Show(obj_not_enough_money, false);
  }
  is_upgraded = false;
  SetDeactiveAllBtnItemShop();
  // Opens on the first tab by pressing it in code, which also plays the click, sets the type and
  // fills the display.
  if (!btnItemShops.empty())
    if (BtnItemShop* first = btnItemShops.front().Get()) first->ClickMe();
  popup_animation::Open(Parts());
  ShowMoney();
}

void ShopMenu::SetDeactiveAllBtnItemShop() {
  for (const Handle<BtnItemShop>& handle : btnItemShops)
    if (BtnItemShop* tab = handle.Get()) tab->Deactive();
}

// Without either manager the result is an empty ladder: ShowLadder then shows the maximum state,
// and UpdateProgress leaves the bar alone because rows is 0.
ShopMenu::Ladder ShopMenu::LadderOf(ItemType type) const {
  Ladder ladder;
  const ShopManager* shop = ShopManager::Instance();
  const DataGameManager* game = DataGameManager::Instance();
  if (!shop || !game) return ladder;
  switch (type) {
    case ItemType::Bag: {
      // The tw:: is needed here and in the cases below: inside the class, the member function of
      // the same name hides the row type.
      const tw::BagUpgrade* current = shop->GetCurrentBagUpgrade();
      Fill(
          current, shop->GetNextBagUpgrade(), [](const tw::BagUpgrade& r) { return r.bag; },
          game->BaseBagUpgrades().size(), "SLOT:", current && current->bag ? current->bag->maxFishesInInventory : 0,
          ladder);
      break;
    }
    case ItemType::Hook: {
      const tw::HookUpgrade* current = shop->GetCurrentHookUpgrade();
      Fill(
          current, shop->GetNextHookUpgrade(), [](const tw::HookUpgrade& r) { return r.hook; },
          game->BaseHookUpgrades().size(), "ATTACK:", current && current->hook ? current->hook->damage : 0, ladder);
      break;
    }
    case ItemType::Rod: {
      const tw::RodUpgrade* current = shop->GetCurrentRodUpgrade();
      Fill(
          current, shop->GetNextRodUpgrade(), [](const tw::RodUpgrade& r) { return r.rod; },
          game->BaseRodUpgrades().size(), "TIME:", current && current->rod ? current->rod->maxDepthTime : 0, ladder);
      break;
    }
    case ItemType::Knife: {
      const tw::KnifeUpgrade* current = shop->GetCurrentKnifeUpgrade();
      Fill(
          current, shop->GetNextKnifeUpgrade(), [](const tw::KnifeUpgrade& r) { return r.knife; },
          game->BaseKnifeUpgrades().size(), "DURABILITY:", current && current->knife ? current->knife->damage : 0,
          ladder);
      break;
    }
  }
  return ladder;
}

void ShopMenu::UpdateDisplay() {
  switch (item_type) {
    case ItemType::Bag: UpdateBagUpgradeDisplay(); break;
    case ItemType::Hook: UpdateHookUpgradeDisplay(); break;
    case ItemType::Rod: UpdateRodUpgradeDisplay(); break;
    case ItemType::Knife: UpdateKnifeUpgradeDisplay(); break;
  }
}

void ShopMenu::ShowLadder(const Ladder& ladder) {
  if (ladder.has_next) {
    // The cost decides which of the two money buttons is shown, so the price is written to both
    // labels.
    ActiveObjUpgrade(ladder.next_cost);
    const std::string price = FormatFloat(ladder.next_cost);
    if (Text* right = txt_money_right_upgrade.Get()) right->text = price;
    if (Text* center = txt_money_center_upgrade.Get()) center->text = price;
  } else {
    DeactiveObjUpgrade();
  }
  // Without a current item or a picture path the previous picture stays.
  if (Image* preview = item_preview.Get(); preview && ladder.current && !ladder.current->DisplayImage.empty()) {
    preview->sprite = Sprite::Load(ArtPath(ladder.current->DisplayImage));
    preview->SetNativeSize();
  }
  if (Animator* anim = anim_item_preview.Get(); anim && anim->HasController()) anim->Play("Active", IfCurrent::Restart);
  if (Text* name = txt_name_upgrade.Get()) name->text = ladder.label;
  if (Text* count = txt_count_upgrade.Get()) count->text = std::to_string(ladder.stat);
  ShowMoney();
  // UpdateProgress reads item_type, not the ladder passed in, so both must be of the same type.
  // UpdateDisplay and UpgradeItem ensure this by switching on item_type.
  UpdateProgress();
}

void ShopMenu::ActiveObjUpgrade(float cost) {
  // A cost of exactly 300 still shows the ad button with the right money button; 301 shows the
  // center money button alone.
  const bool for_ads = cost <= kMaxAdsCost;
  Show(obj_btn_ads, for_ads);
  Show(obj_btn_money_right, for_ads);
  Show(obj_btn_money_center, !for_ads);
  const ShopManager* shop = ShopManager::Instance();
  // Without a ShopManager nothing is affordable and both money buttons are disabled. The ad button
  // does not depend on funds.
  const bool affordable = shop && shop->IsFundsAvailable(cost);
  if (Button* right = button_money_right.Get()) right->SetInteractable(affordable);
  if (Button* center = button_money_center.Get()) center->SetInteractable(affordable);
  Show(obj_upgrade, true);
  Show(obj_max, false);
}

void ShopMenu::DeactiveObjUpgrade() {
  Show(obj_btn_ads, false);
  Show(obj_btn_money_right, false);
  Show(obj_btn_money_center, false);
  Show(obj_upgrade, false);
  Show(obj_max, true);
}

float ShopMenu::SavedLevel() const {
  const DataGameManager* game = DataGameManager::Instance();
  return game ? game->GetProgressItemUpgrade(item_type) : 0;
}

void ShopMenu::UpdateProgress() {
  // An empty ladder has no steps to draw, and the return also keeps the divisions by n below from
  // dividing by zero.
  const int n = LadderOf(item_type).rows;
  if (n <= 0) return;
  // Level 0 already counts as one step: with 5 rows, level 0 fills 0.2 of the bar and level 4
  // fills it whole.
  if (Image* fill = image_progress_upgrade.Get()) fill->SetFillAmount((SavedLevel() + 1) / static_cast<float>(n));
  // The marks are a pool kept between redraws. All are hidden first, so those a shorter ladder
  // does not need stay hidden and the rest can be taken again below.
  for (const Handle<Node>& mark : list_devine_bar) Show(mark, false);
  RectTransform* strip = rect_progress_devine.Get();
  if (!strip) return;
  const float w = strip->Size().x;
  // This position only moves forward, so one redraw looks at each pooled mark at most once.
  size_t next_hidden = 0;
  for (int d = 1; d < n; ++d) {
    Node* mark = nullptr;
    for (; next_hidden < list_devine_bar.size() && !mark; ++next_hidden)
      if (Node* pooled = list_devine_bar[next_hidden].Get(); pooled && !pooled->ActiveFlag()) mark = pooled;
    // When the pool runs out, a new mark is made under the strip and joins it. Moving next_hidden
    // to the new end keeps the search from visiting the mark just added.
    if (!mark) {
      mark = GetWorld().Instantiate(obj_devine_bar, &strip->GetNode());
      if (!mark) return;
      list_devine_bar.push_back(mark->GetHandle());
      next_hidden = list_devine_bar.size();
    }
    mark->SetActive(true);
    // Marks stand on the borders between steps, n - 1 in all: a strip 500 wide with 5 rows gets
    // them at 100, 200, 300 and 400.
    if (auto* rect = mark->GetComponent<RectTransform>()) rect->anchor_offset = {w / n * d, 0};
  }
}

void ShopMenu::ShowMoney() {
  if (Text* money = txt_money.Get())
    if (const PlayerStats* stats = PlayerStats::Instance()) money->text = FormatTwoDigits(stats->Money());
}

void ShopMenu::BtnUpgradeMoney() {
  // The ladder to upgrade is the one selected when this callback runs, since UpgradeItem reads
  // item_type only then.
  menu_flow::AfterForcedAd(AddButton::main_shop_upgrade_button, [self = Handle<ShopMenu>(this)] {
    if (ShopMenu* menu = self.Get()) menu->UpgradeItem(true);
  });
}

void ShopMenu::BtnUpgradeAds() {
  PlayClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowReward([self = Handle<ShopMenu>(this)] {
    if (ShopMenu* menu = self.Get()) menu->UpgradeItem(false);
    // The reward is logged even if the menu is gone or the upgrade bought nothing.
    if (FirebaseManager* analytics = FirebaseManager::Instance())
      analytics->LogEventAds(Ads_type::rw, true, Ads_pos::shop);
  });
}

// Only a level that really rose counts: a refused purchase keeps the visit without an upgrade (so the gift is
// still offered) and plays no celebration, and a reward that arrives for a ladder already at its top buys nothing.
void ShopMenu::UpgradeItem(bool is_money_or_ads) {
  if (!is_money_or_ads && !LadderOf(item_type).has_next) {
    UpdateDisplay();
    return;
  }
  // Must be read before the purchase, as the comparison below is the only sign of success used
  // here.
  const float before = SavedLevel();
  switch (item_type) {
    case ItemType::Bag: BagUpgrade(is_money_or_ads); break;
    case ItemType::Hook: HookUpgrade(is_money_or_ads); break;
    case ItemType::Rod: RodUpgrade(is_money_or_ads); break;
    case ItemType::Knife: KnifeUpgrade(is_money_or_ads); break;
  }
  if (SavedLevel() <= before) return;
  PlayEffect();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCollect();
  is_upgraded = true;
}

// The redraw follows whether or not the purchase went through, so price, affordability and money
// match the state after it. The three methods below work the same way.
void ShopMenu::BagUpgrade(bool is_money_or_ads) {
  if (ShopManager* shop = ShopManager::Instance()) shop->BagUpgrade(is_money_or_ads);
  UpdateBagUpgradeDisplay();
}

void ShopMenu::HookUpgrade(bool is_money_or_ads) {
  if (ShopManager* shop = ShopManager::Instance()) shop->HookUpgrade(is_money_or_ads);
  UpdateHookUpgradeDisplay();
}

void ShopMenu::RodUpgrade(bool is_money_or_ads) {
  if (ShopManager* shop = ShopManager::Instance()) shop->RodUpgrade(is_money_or_ads);
  UpdateRodUpgradeDisplay();
}

void ShopMenu::KnifeUpgrade(bool is_money_or_ads) {
  if (ShopManager* shop = ShopManager::Instance()) shop->KnifeUpgrade(is_money_or_ads);
  UpdateKnifeUpgradeDisplay();
}

void ShopMenu::PlayEffect() {
  Node* effect = GetWorld().Instantiate(par, tras_par.Get());
  if (!effect) return;
  // Kept so that DeactiveMain can destroy it; several effects may gather during one visit.
  list_par.push_back(effect->GetHandle());
  // The copy is switched on, if it is not yet, before its sparkle plays.
  if (!effect->ActiveFlag()) effect->SetActive(true);
  if (auto* sparkle = effect->GetComponent<UpgradeSparkle>()) sparkle->Play();
}

void ShopMenu::OnExitButtonPressed() {
  menu_flow::AfterForcedAd(AddButton::main_shop_close, [self = Handle<ShopMenu>(this)] {
    ShopMenu* menu = self.Get();
    if (!menu) return;
    if (menu->is_upgraded) {
      if (UIManager* ui = UIManager::Instance()) {
        ui->DisableShopMenu();
        ui->EnableMenu();
      }
    } else {
      // Here the switcher is not called: only the panel closes, and the gift popup opens once that
      // close has finished, so the two do not overlap.
      menu->Diactive([self] {
        if (ShopMenu* shop = self.Get()) shop->ActiveNotEnoughMoney();
      });
    }
  });
}

// With an action the panel's close runs without checking what is shown. Without one, the panel is
// checked first and the gift popup is closed only if the panel is hidden.
void ShopMenu::Diactive(std::function<void()> action) {
  if (action)
    DeactiveMain(std::move(action));
  else if (Shown(obj_main))
    DeactiveMain();
  else if (Shown(obj_not_enough_money))
    DeactiveNotEnoughMoney();
}

void ShopMenu::DeactiveMain(std::function<void()> action) {
  popup_animation::Close(Parts(), std::move(action));
  // Effects are destroyed as the close begins, not when its fade ends. One that is already gone
  // gives null and is skipped.
  for (const Handle<Node>& effect : list_par)
    if (Node* node = effect.Get()) GetWorld().Destroy(node);
  list_par.clear();
}

void ShopMenu::ActiveNotEnoughMoney() {
  Show(obj_not_enough_money, true);
  // The close button stays hidden until the fade has ended, so it cannot be pressed while the
  // popup is still opening.
  Show(obj_btn_close, false);
  RectTransform* rect = rect_not_enough_money.Get();
  CanvasGroup* group = cv_not_enough_money.Get();
  if (rect) {
    Tween::Kill(rect);
    rect->SetScale({popup_animation::kClosedScale, popup_animation::kClosedScale});
    UiTween::Scale(rect, {1, 1}, popup_animation::kSeconds).SetEase(Ease::OutBack).SetRealTime();
  }
  auto faded_in = [close = obj_btn_close] { Show(close, true); };
  if (group) {
    Tween::Kill(group);
    group->SetAlpha(0);
    UiTween::Alpha(group, 1, popup_animation::kSeconds).SetRealTime().OnComplete(faded_in);
  } else {
    faded_in();
  }
  // Makes the gift available again after an earlier visit whose reward disabled the button.
  if (Button* gift = btn_get_money.Get()) gift->SetInteractable(true);
}

// The reward pays once: the first earned reward makes the gift button unusable until the popup closes.
void ShopMenu::GetMoneyButton() {
  PlayClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowReward([self = Handle<ShopMenu>(this)] {
    ShopMenu* menu = self.Get();
    if (!menu) return;
    Button* gift = menu->btn_get_money.Get();
    // The button's interactable state doubles as the record of payment: a second reward finds it
    // off and returns before paying.
    if (gift && !gift->Interactable()) return;
    if (gift) gift->SetInteractable(false);
    Show(menu->obj_btn_close, false);
    // Captures nothing and looks up both instances when it runs, so the payment does not depend on
    // this menu still existing.
    auto paid = [] {
      if (PlayerStats* stats = PlayerStats::Instance()) stats->AddFunds(kGift);
      if (UIManager* ui = UIManager::Instance()) {
        ui->EnableMenu();
        ui->DisableShopMenu();
      }
    };
    // The payment is handed to the money burst if there is one; otherwise it is made directly, so
    // the gift does not depend on the effect.
    UIManager* ui = UIManager::Instance();
    if (UIPoolMoneyManager* burst = ui ? ui->ui_pool_money_manager.Get() : nullptr)
      burst->PoolMoney(kGift, paid);
    else
      paid();
  });
}

void ShopMenu::CloseNotEnoughtMoney() {
  // Uses the same ad placement as leaving the shop's panel.
  menu_flow::AfterForcedAd(AddButton::main_shop_close, [] {
    if (UIManager* ui = UIManager::Instance()) {
      ui->EnableMenu();
      ui->DisableShopMenu();
    }
  });
}

// Unlike the opening, this sets no start values, so a close during the opening carries on from the
// scale and alpha reached. The fade's end hides the root; without a group it is hidden at once.
void ShopMenu::DeactiveNotEnoughMoney() {
  RectTransform* rect = rect_not_enough_money.Get();
  CanvasGroup* group = cv_not_enough_money.Get();
  if (rect) {
    Tween::Kill(rect);
    UiTween::Scale(rect, {popup_animation::kClosedScale, popup_animation::kClosedScale}, popup_animation::kSeconds)
        .SetEase(Ease::OutBack)
        .SetRealTime();
  }
  auto hidden = [root = obj_not_enough_money] { Show(root, false); };
  if (group) {
    Tween::Kill(group);
    UiTween::Alpha(group, 0, popup_animation::kSeconds).SetRealTime().OnComplete(hidden);
  } else {
    hidden();
  }
}

}  // namespace tw
