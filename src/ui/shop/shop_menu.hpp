#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "state/item.hpp"
#include "state/item_type.hpp"
#include "ui/popup_animation.hpp"

namespace tw {

class BtnItemShop;

/// The shop: a tab per gear ladder, the equipped item of the selected one with its stat, the ladder's progress
/// and the price of the next level, bought with money behind a forced ad or, while it costs at most 300, free for
/// a rewarded ad. Leaving without an upgrade opens the gift popup (200 coins for a rewarded ad) in its place.
/// Opened and closed through the panel switcher, which pauses the game under it. The component sits on an object
/// that stays active, above the shop's panel and the gift popup, so both work while the other is hidden.
class ShopMenu : public Component {
 public:
  /// The most a level may cost to be offered for a rewarded ad.
  static constexpr float kMaxAdsCost = 300;
  static constexpr float kGift = 200;

  std::string_view TypeName() const override { return "ShopMenu"; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Active();
  /// Closes the shop's panel and then runs `action`; without one, closes whichever of the panel and the gift
  /// popup is shown.
  void Diactive(std::function<void()> action = {});

  void OnExitButtonPressed();
  void BtnUpgradeMoney();
  void BtnUpgradeAds();

  void ActiveNotEnoughMoney();
  void GetMoneyButton();
  void CloseNotEnoughtMoney();
  void DeactiveNotEnoughMoney();

  void SetDeactiveAllBtnItemShop();
  /// Shows the selected ladder.
  void UpdateDisplay();
  /// Buys the next level of the selected ladder: true pays with money, false is free.
  void UpgradeItem(bool is_money_or_ads);

  ItemType Item_type() const { return item_type; }
  void SetItem_type(ItemType type) { item_type = type; }
  bool IsUpgraded() const { return is_upgraded; }
  /// The effects played since the panel last closed.
  const std::vector<Handle<Node>>& Effects() const { return list_par; }
  const std::vector<Handle<Node>>& DividerMarks() const { return list_devine_bar; }

  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }
  PopupParts GiftParts() const { return {obj_not_enough_money, rect_not_enough_money, cv_not_enough_money}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  Handle<Text> txt_money;
  std::vector<Handle<BtnItemShop>> btnItemShops;
  Handle<Image> item_preview;
  Handle<Animator> anim_item_preview;
  Handle<Text> txt_name_upgrade;
  Handle<Text> txt_count_upgrade;
  Handle<Text> txt_money_right_upgrade;
  Handle<Text> txt_money_center_upgrade;
  Handle<Node> obj_btn_ads;
  Handle<Node> obj_btn_money_right;
  Handle<Node> obj_btn_money_center;
  Handle<Node> obj_upgrade;
  Handle<Node> obj_max;
  Handle<Button> button_money_right;
  Handle<Button> button_money_center;
  /// The template of the upgrade effect.
  std::string par;
  Handle<Node> tras_par;
  Handle<Image> image_progress_upgrade;
  /// The template of a divider mark on the progress bar; its anchor is the strip's left edge.
  std::string obj_devine_bar;
  Handle<RectTransform> rect_progress_devine;
  Handle<Node> obj_not_enough_money;
  Handle<RectTransform> rect_not_enough_money;
  Handle<CanvasGroup> cv_not_enough_money;
  Handle<Button> btn_get_money;
  Handle<Node> obj_btn_close;

 private:
  /// What the display of one ladder needs.
  struct Ladder {
    std::shared_ptr<const Item> current;
    const char* label = "";
    int stat = 0;
    bool has_next = false;
    float next_cost = 0;
    int rows = 0;
  };

  Ladder LadderOf(ItemType type) const;
  float SavedLevel() const;
  void OnShopPurchaseSuccessful(std::shared_ptr<const Item> item);
  void OnShopPurchaseFailed(std::shared_ptr<const Item> item);
  void ListenToShop(bool listen);

  void BagUpgrade(bool is_money_or_ads);
  void HookUpgrade(bool is_money_or_ads);
  void RodUpgrade(bool is_money_or_ads);
  void KnifeUpgrade(bool is_money_or_ads);
  void UpdateBagUpgradeDisplay() { ShowLadder(LadderOf(ItemType::Bag)); }
  void UpdateHookUpgradeDisplay() { ShowLadder(LadderOf(ItemType::Hook)); }
  void UpdateRodUpgradeDisplay() { ShowLadder(LadderOf(ItemType::Rod)); }
  void UpdateKnifeUpgradeDisplay() { ShowLadder(LadderOf(ItemType::Knife)); }
  void ShowLadder(const Ladder& ladder);
  void ActiveObjUpgrade(float cost);
  void DeactiveObjUpgrade();
  void UpdateProgress();
  void ShowMoney();
  void PlayEffect();
  void DeactiveMain(std::function<void()> action = {});

  bool is_upgraded = false;
  ItemType item_type = ItemType::Bag;
  std::vector<Handle<Node>> list_par;
  std::vector<Handle<Node>> list_devine_bar;
  bool listening_ = false;
};

}  // namespace tw
