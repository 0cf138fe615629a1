#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "state/item_type.hpp"

namespace tw {

class ShopMenu;

/// One tab of the shop: selects its ladder, and shows whether it is the selected one.
class BtnItemShop : public Component {
 public:
  std::string_view TypeName() const override { return "BtnItemShop"; }

  /// Bound to the tab: the click sound, then this tab's ladder on display.
  void ClickMe();
  /// The selected look: highlight and mark on, default look off.
  void Active();
  /// The default look.
  void Deactive();

  ItemType item_Type = ItemType::Bag;
  Handle<Node> obj_highlight;
  Handle<Node> obj_df;
  Handle<Node> obj_active;
  Handle<ShopMenu> shop_Menu;

 private:
  void SetLook(bool selected);
};

}  // namespace tw
