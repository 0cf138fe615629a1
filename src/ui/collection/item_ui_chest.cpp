/*
 * Runs one milestone chest, whose can_open flag says whether a click may claim it. Init derives
 * the flag from the star total and the saved claim, CallCanOpen raises it when a count-up reaches
 * the milestone, and ClickMe lowers it before passing the money to the claim popup.
 */
#include "ui/collection/item_ui_chest.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "state/data_game_manager.hpp"
#include "state/data_reward_collection.hpp"
#include "ui/collection/collection_record.hpp"
#include "ui/ui_manager.hpp"

namespace tw {
namespace {

// The money as the claim popup takes it: truncated, and kept inside the int range whatever was authored.
int WholeMoney(float money) {
  // Written as a negation so that NaN gives 0 too, as zero and negative amounts do.
  if (!(money > 0)) return 0;
  // Compared as double because float cannot hold INT_MAX exactly and would round it up past the
  // int range. An amount of 12.9 becomes 12.
  return static_cast<int>(std::min(std::trunc(static_cast<double>(money)), static_cast<double>(INT_MAX)));
}

}  // namespace

void ItemUIChest::Init(int i, const DataRewardCollection& milestone, SpriteRef sprite, bool reached, bool claimed) {
  index = i;
  count_star = milestone.Count_star();
  count_money = WholeMoney(milestone.Reward_money());
  if (Text* text = txtCount.Get()) text->text = std::to_string(count_star);
  SetSprite(std::move(sprite));
  can_open = reached && !claimed;
  ShowBadge(can_open);
  if (can_open) ReInit();
  if (Node* check = obj_check.Get()) check->SetActive(claimed);
}

void ItemUIChest::ReInit() {
  if (can_open) Play("CanOpen");
}

void ItemUIChest::CallCanOpen(SpriteRef sprite) {
  can_open = true;
  ShowBadge(true);
  SetSprite(std::move(sprite));
  Play("CanOpen");
}

// The flag is set by the claim's payment, in the same write as the money.
void ItemUIChest::ClickMe() {
  const DataGameManager* game = DataGameManager::Instance();
  // The record shows the claim only once it is paid; can_open blocks a second click in the time
  // before that.
  if (!game || ClaimedInRecord(*game, index) || !can_open) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  can_open = false;
  ShowBadge(false);
  if (Node* check = obj_check.Get()) check->SetActive(true);
  Play("Idle");
  // The callback copies the index instead of holding this, so marking the milestone does not
  // depend on the chest still existing.
  ui->EnableClaimMenu(count_money, ClaimBy::collection, [milestone = index] {
    if (DataGameManager* game = DataGameManager::Instance()) game->CollectedStar(milestone);
  });
}

void ItemUIChest::SetSprite(SpriteRef sprite) {
  Image* picture = image.Get();
  // An empty sprite leaves the current picture in place.
  if (!picture || !sprite) return;
  picture->sprite = std::move(sprite);
  picture->SetNativeSize();
}

void ItemUIChest::ShowBadge(bool shown) {
  if (Node* badge = obj_noti.Get()) badge->SetActive(shown);
}

void ItemUIChest::Play(std::string_view state) {
  if (Animator* animator = anim.Get()) animator->Play(state, IfCurrent::Restart);
}

}  // namespace tw
