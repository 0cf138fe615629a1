/*
 * Drives a money counter from coin landings. A burst reads the current balance, splits the amount
 * into kCoins steps and sends the coins off; each landing callback adds one step and bounces the
 * counter panel. The pool is filled when a burst finds it empty and is reused afterwards.
 */
#include "ui/ui_pool_money_manager.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/tween/tween.hpp"
#include "state/data_game_manager.hpp"

namespace tw {

void UIPoolMoneyManager::PoolMoney(float money_add, std::function<void()> then) {
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  DataGameManager* game = DataGameManager::Instance();
  money = game ? game->GetMoney() : 0;
  ShowMoney();
  // With 50 to add to a balance of 200, each landing adds 10 and the counter runs from 210 to 250.
  money_step = money_add / kCoins;
  if (list_pool_money.empty()) FillPool();
  for (size_t i = 0; i < list_pool_money.size(); ++i)
    if (ItemPoolMoney* coin = list_pool_money[i].Get())
      coin->Move(rect_pool_from.Get(), rect_pool_to.Get(), static_cast<int>(i), [this] { BonceRectMoneyTop(); });
  Tween::Delay(this, kSeconds, [this, then = std::move(then)] {
    // Hidden before the continuation runs, so a continuation that starts another burst can show
    // the node again.
    GetNode().SetActive(false);
    if (then) then();
  }).SetRealTime();
}

void UIPoolMoneyManager::FillPool() {
  for (int i = 0; i < kCoins; ++i) {
    Node* node = GetWorld().Instantiate(item_pool_money, &GetNode());
    if (!node) return;
    auto* coin = node->GetComponent<ItemPoolMoney>();
    if (!coin) coin = node->AddComponent<ItemPoolMoney>();
    // A rect already set on the template's coin is kept.
    if (!coin->rect) coin->rect = Handle<RectTransform>(node->GetComponent<RectTransform>());
    list_pool_money.push_back(Handle<ItemPoolMoney>(coin));
  }
}

void UIPoolMoneyManager::BonceRectMoneyTop() {
  money += money_step;
  ShowMoney();
  RectTransform* panel = rect_money_top.Get();
  if (!panel) return;
  // Coins land 0.1 s apart, inside the last bounce: a bounce started from a displaced panel would leave it there.
  tween_bonce.Kill(true);
  tween_bonce = Tween::Punch(
                    panel, [panel] { return panel->anchor_offset; }, [panel](Vec2 v) { panel->anchor_offset = v; },
                    {1.5f, 1.5f}, 0.5f, 10, 1, false)
                    .SetEase(Ease::OutBack)
                    .SetRealTime();
}

void UIPoolMoneyManager::ShowMoney() {
  if (Text* text = money_text_top.Get()) text->text = FormatTwoDigits(money);
}

}  // namespace tw
