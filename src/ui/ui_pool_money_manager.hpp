#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/item_pool_money.hpp"

namespace tw {

/// The coin burst: five pooled coins fly from a start point into a money counter, each landing bumping the
/// counter by a fifth of the amount. Pure presentation: the caller adds the money in its continuation, which runs
/// 2 s of real time after the start.
class UIPoolMoneyManager : public Component {
 public:
  static constexpr int kCoins = 5;
  static constexpr float kSeconds = 2.0f;

  std::string_view TypeName() const override { return "UIPoolMoneyManager"; }

  void PoolMoney(float money_add, std::function<void()> then);
  void BonceRectMoneyTop();

  Handle<RectTransform> rect_money_top;
  Handle<Text> money_text_top;
  /// Template name of one coin: a node with a RectTransform and an ItemPoolMoney.
  std::string item_pool_money;
  std::vector<Handle<ItemPoolMoney>> list_pool_money;
  Handle<RectTransform> rect_pool_from;
  Handle<RectTransform> rect_pool_to;
  TweenHandle tween_bonce;
  float money = 0;
  float money_step = 0;

 private:
  void FillPool();
  void ShowMoney();
};

}  // namespace tw
