/*
 * Shows an amount of money and pays it once per opening, with can_claim as the gate that Active
 * raises and ClaimMoney lowers. A plain claim reaches ClaimMoney after the forced ad step, a
 * doubled one from the reward callback. ClaimMoney hands the payment to the coin burst, which ends
 * in Pay and in the panel switcher closing the popup.
 */
#include "ui/claim_menu.hpp"

#include <string>

#include "ads/ads_manager.hpp"
#include "platform/core/world.hpp"
#include "fishing/audio_manager.hpp"
#include "services/firebase_manager.hpp"
#include "state/player_stats.hpp"
#include "ui/menu_flow.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

void ClaimMenu::Active(int money, ClaimBy by, std::function<void()> on_paid) {
  claim_by = by;
  on_paid_ = std::move(on_paid);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCollect();
  money_amount = money;
  if (Node* root = obj_main.Get(); root && !root->ActiveFlag()) root->SetActive(true);
  if (Text* text = txt_money.Get()) text->text = std::to_string(money_amount);
  popup_animation::Open(Parts());
  can_claim = true;
}

// Both buttons go through the placements, whose continuation runs exactly once or, for a reward that was not
// earned, never; can_claim keeps a second press from starting a second payment.
void ClaimMenu::ClaimBtn() {
  if (!can_claim) return;
  // The continuation holds a handle instead of this, so if the popup is gone by then it finds null
  // and pays nothing.
  menu_flow::AfterForcedAd(AddButton::ingame_claim_money, [self = Handle<ClaimMenu>(this)] {
    if (ClaimMenu* menu = self.Get()) menu->ClaimMoney();
  });
}

void ClaimMenu::ClaimAdsBtn() {
  if (!can_claim) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  const Handle<ClaimMenu> self(this);
  ads->ShowReward([self] {
    ClaimMenu* menu = self.Get();
    // Tested again because the plain claim may have paid while the ad ran; only then may the
    // amount double, for example from 50 to 100.
    if (!menu || !menu->can_claim) return;
    menu->money_amount *= 2;
    menu->ClaimMoney();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
      analytics->LogEventAds(Ads_type::rw, true, Ads_pos::claim);
  });
}

void ClaimMenu::ClaimMoney() {
  if (!can_claim) return;
  can_claim = false;
  UIManager* ui = UIManager::Instance();
  const int amount = money_amount;
  // The amount and the callback are captured by value, so a later Active cannot change a payment
  // that is still waiting for the burst.
  auto paid = [amount, on_paid = std::move(on_paid_)] {
    Pay(amount, on_paid);
    if (UIManager* switcher = UIManager::Instance()) switcher->DisableClaimMenu();
  };
  // Without a UIManager there is no burst to wait for, so the payment is made at once.
  if (ui)
    ui->PoolMoney(static_cast<float>(amount), paid);
  else
    paid();
}

void ClaimMenu::Pay(int money, const std::function<void()>& on_paid) {
  if (PlayerStats* stats = PlayerStats::Instance())
    stats->AddFunds(static_cast<float>(money), on_paid);
  else if (on_paid)
    on_paid();
}

void ClaimMenu::Deactive() {
  popup_animation::Close(Parts(), [] {
    if (UIManager* ui = UIManager::Instance()) ui->ClaimClosed();
  });
}

}  // namespace tw
