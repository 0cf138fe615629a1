#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/text.hpp"
#include "ui/claim_by.hpp"
#include "ui/popup_animation.hpp"

namespace tw {


/// The claim-money popup: pays money found or earned, behind a forced ad, or doubled behind a rewarded ad. The
/// coin burst shows the money arriving and the payment is made at its end. Opened and closed only through the
/// panel switcher, which pauses the game under it.
class ClaimMenu : public Component {
 public:
  std::string_view TypeName() const override { return "ClaimMenu"; }

  /// `on_paid` runs right after the money is added, in the same write to the store.
  void Active(int money, ClaimBy claim_by, std::function<void()> on_paid = {});
  void ClaimBtn();
  void ClaimAdsBtn();
  void ClaimMoney();
  void Deactive();
  /// Adds `money` to the player's money, then runs `on_paid`; both land in the store together.
  static void Pay(int money, const std::function<void()>& on_paid);

  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  Handle<Text> txt_money;
  int money_amount = 0;
  bool can_claim = false;
  ClaimBy claim_by = ClaimBy::chest;

 private:
  std::function<void()> on_paid_;
};

}  // namespace tw
