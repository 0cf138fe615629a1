/*
 * Builds the popup that shows the claimed money and the coin burst that flies to a copy of the
 * HUD's money counter. The coin is a template registered under a name, and the burst refers to it
 * by that name, so registration comes first. Popup and burst have separate canvases, the burst's
 * being the higher, and both roots start inactive, reached through the handles in `switcher`.
 */
#include "content/menus_screens.hpp"

#include <string>

#include "content/menus_parts.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/claim_menu.hpp"
#include "ui/item_pool_money.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_pool_money_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

constexpr char kCoinTemplate[] = "PoolCoin";
// Height of the big coin on the popup's panel, also used to work out where the burst starts, so
// that the two stay together when it changes.
constexpr float kCoinY = 170;

// Does nothing when the world already has the template, so placing the menu again keeps the first
// registration.
void RegisterCoin(World& world) {
  if (world.Templates().Has(kCoinTemplate)) return;
  // The RectTransform is added first because the coin's handle is taken from it. The node is left
  // inactive at the end, so a new coin does not show until it is activated.
  world.Templates().Register(kCoinTemplate, [](Node& node) {
    node.AddComponent<RectTransform>()->extra_size = {96, 96};
    Picture(node, "ui/icon_coin.svg").raycast_target = false;
    auto* coin = node.AddComponent<ItemPoolMoney>();
    coin->rect = Handle<RectTransform>(node.GetComponent<RectTransform>());
    node.SetActive(false);
  });
}

// Both buttons report to the `ClaimMenu` on the popup's root: one claims the amount as it is, the
// other goes by way of the ad. The amount's "0" is a starting text, reached later through
// `txt_money`.
ClaimMenu& PlacePopup(World& world, Node& canvas) {
  const PopupParts parts = PopupFrame(world, canvas, "ClaimMenu", "Treasure!");
  Node& root = *parts.obj_main.Get();
  Node& panel = parts.rect_main.Get()->GetNode();
  auto* menu = root.AddComponent<ClaimMenu>();
  Picture(Element(world, panel, "Coin", {0, kCoinY}, {320, 320}), "ui/coin_big.svg").raycast_target = false;
  Text& amount = Label(Element(world, panel, "Amount", {0, -70}, {760, 130}), "0", 110, ui_kit::kGold);
  Label(Element(world, panel, "Hint", {0, -180}, {760, 70}), "Watch an ad to double it", 40, ui_kit::kInk);
  PairButton(IconButton(world, panel, "ClaimButton", "ui/btn_money.svg", {-kPairX, -360}, "Claim"))
      .on_click.Add(menu, &ClaimMenu::ClaimBtn);
  PairButton(IconButton(world, panel, "DoubleButton", "ui/btn_ad.svg", {kPairX, -360}, "x2"))
      .on_click.Add(menu, &ClaimMenu::ClaimAdsBtn);
  TakeParts(*menu, parts);
  menu->txt_money = Handle<Text>(&amount);
  root.SetActive(false);
  return *menu;
}

UIPoolMoneyManager& PlaceBurst(World& world, Node& canvas) {
  Node& root = Stretched(world, canvas, "PoolMoney");
  auto* burst = root.AddComponent<UIPoolMoneyManager>();
  // Over the HUD's money counter: the coins end on its coin icon.
  Node& counter = Anchored(world, root, "MoneyTop", Pin({0, 1}, {40, -60}, {340, 96}));
  Picture(counter, "ui/counter_money.svg").raycast_target = false;
  Text& text = Label(Element(world, counter, "Money", {40, 0}, {220, 80}), "00", 52, ui_kit::kFoam);
  Node& to = Element(world, counter, "CoinTarget", {-120, 0}, {10, 10});
  // The burst's root is not scaled while the popup's panel is drawn at `kPanelFit`, so the height
  // is scaled by hand: 170 * 0.88 = 149.6, the centre of the big coin as it appears on the screen.
  Node& from = Element(world, root, "CoinSource", {0, kCoinY * kPanelFit}, {10, 10});

  burst->rect_money_top = Handle<RectTransform>(counter.GetComponent<RectTransform>());
  burst->money_text_top = Handle<Text>(&text);
  burst->item_pool_money = kCoinTemplate;
  burst->rect_pool_from = Handle<RectTransform>(from.GetComponent<RectTransform>());
  burst->rect_pool_to = Handle<RectTransform>(to.GetComponent<RectTransform>());
  root.SetActive(false);
  return *burst;
}

}  // namespace

void PlaceClaimMenu(World& world, UIManager& switcher) {
  RegisterCoin(world);
  Canvas& popups = CreateCanvas(world, "ClaimCanvas", kPopupOrder);
  switcher.claim_menu = Handle<ClaimMenu>(&PlacePopup(world, popups.GetNode()));
  Canvas& coins = CreateCanvas(world, "CoinCanvas", kBurstOrder);
  switcher.ui_pool_money_manager = Handle<UIPoolMoneyManager>(&PlaceBurst(world, coins.GetNode()));
}

}  // namespace tw::content
