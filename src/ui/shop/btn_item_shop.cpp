/*
 * Makes a pressed tab the selected one and has the shop redraw for its item type.
 */
#include "ui/shop/btn_item_shop.hpp"

#include "fishing/audio_manager.hpp"
#include "ui/shop/shop_menu.hpp"

namespace tw {

void BtnItemShop::ClickMe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  ShopMenu* shop = shop_Menu.Get();
  if (!shop) return;
  // All tabs go dark before this one lights, and the type is set before UpdateDisplay, which picks
  // the ladder by it.
  shop->SetDeactiveAllBtnItemShop();
  shop->SetItem_type(item_Type);
  Active();
  shop->UpdateDisplay();
}

void BtnItemShop::Active() { SetLook(true); }

void BtnItemShop::Deactive() { SetLook(false); }

void BtnItemShop::SetLook(bool selected) {
  if (Node* highlight = obj_highlight.Get()) highlight->SetActive(selected);
  if (Node* look = obj_df.Get()) look->SetActive(!selected);
  if (Node* mark = obj_active.Get()) mark->SetActive(selected);
}

}  // namespace tw
