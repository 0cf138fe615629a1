#include "content/menus_claim.hpp"

#include <string>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/claim_menu.hpp"
#include "ui/item_pool_money.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_pool_money_manager.hpp"

namespace tw::content {

namespace {

using ui_kit::Element;
using ui_kit::Stretched;

// Popups sit above the HUD and the controls; the coin burst above the popups, so coins fly over the panel.
constexpr int kPopupOrder = 10;
constexpr int kBurstOrder = 11;
constexpr char kCoinTemplate[] = "PoolCoin";
constexpr float kPanelFit = 0.88f;

Image& Picture(Node& node, const std::string& art) { return *node.AddComponent<Image>(Sprite::Load(art)); }

Text& Label(Node& node, std::string text, float size, Color color) {
  Text* t = ui_kit::AddText(node, std::move(text), size, color);
  t->bold = true;
  return *t;
}

// A 400 x 150 button with its icon at the left: the label fills the face to the right of the icon.
Button& IconButton(World& world, Node& parent, const std::string& name, const std::string& art, Vec2 offset,
                   std::string label) {
  Node& node = Element(world, parent, name, offset, {400, 150});
  Picture(node, art);
  Node& text = Element(world, node, "Label", {65, 5}, {230, 120});
  Label(text, std::move(label), 54, ui_kit::kFoam).raycast_target = false;
  return *node.AddComponent<Button>();
}

void RegisterCoin(World& world) {
  if (world.Templates().Has(kCoinTemplate)) return;
  world.Templates().Register(kCoinTemplate, [](Node& node) {
    node.AddComponent<RectTransform>()->extra_size = {96, 96};
    Picture(node, "ui/icon_coin.svg").raycast_target = false;
    auto* coin = node.AddComponent<ItemPoolMoney>();
    coin->rect = Handle<RectTransform>(node.GetComponent<RectTransform>());
    node.SetActive(false);
  });
}

ClaimMenu& PlacePopup(World& world, Node& canvas) {
  Node& root = Stretched(world, canvas, "ClaimMenu");
  auto* menu = root.AddComponent<ClaimMenu>();
  auto* group = root.AddComponent<CanvasGroup>();
  // The backdrop takes every tap that misses the panel, so nothing under the popup can be pressed.
  root.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kInk, 0.6f);

  // The art is 900 x 1100; drawn at 0.88 it keeps clear of the edges of a landscape window too (1080 units high).
  Node& fit = Element(world, root, "Fit", {0, 0}, {900, 1100});
  fit.GetComponent<RectTransform>()->SetScale({kPanelFit, kPanelFit});
  Node& panel = Element(world, fit, "Panel", {0, 0}, {900, 1100});
  Picture(panel, "ui/popup_panel.svg");
  Label(Element(world, panel, "Title", {0, 464}, {760, 110}), "Treasure!", 72, ui_kit::kFoam);
  Picture(Element(world, panel, "Coin", {0, 170}, {320, 320}), "ui/coin_big.svg").raycast_target = false;
  Text& amount = Label(Element(world, panel, "Amount", {0, -70}, {760, 130}), "0", 110, ui_kit::kGold);
  Label(Element(world, panel, "Hint", {0, -180}, {760, 70}), "Watch an ad to double it", 40, ui_kit::kInk);

  IconButton(world, panel, "ClaimButton", "ui/btn_money.svg", {-215, -360}, "Claim")
      .on_click.Add(menu, &ClaimMenu::ClaimBtn);
  IconButton(world, panel, "DoubleButton", "ui/btn_ad.svg", {215, -360}, "x2").on_click.Add(menu,
                                                                                         &ClaimMenu::ClaimAdsBtn);

  menu->obj_main = root.GetHandle();
  menu->rect_main = Handle<RectTransform>(panel.GetComponent<RectTransform>());
  menu->cv_main = Handle<CanvasGroup>(group);
  menu->txt_money = Handle<Text>(&amount);
  root.SetActive(false);
  return *menu;
}

UIPoolMoneyManager& PlaceBurst(World& world, Node& canvas) {
  Node& root = Stretched(world, canvas, "PoolMoney");
  auto* burst = root.AddComponent<UIPoolMoneyManager>();
  // Where the HUD's money counter is: the coins end on its coin icon.
  Node& counter = *world.CreateNode("MoneyTop", &root);
  auto* counter_rect = counter.AddComponent<RectTransform>();
  counter_rect->anchor_min = counter_rect->anchor_max = {0, 1};
  counter_rect->pivot = {0, 1};
  counter_rect->anchor_offset = {40, -60};
  counter_rect->extra_size = {340, 96};
  Picture(counter, "ui/counter_money.svg").raycast_target = false;
  Text& text = Label(Element(world, counter, "Money", {40, 0}, {220, 80}), "00", 52, ui_kit::kFoam);
  text.raycast_target = false;
  Node& to = Element(world, counter, "CoinTarget", {-120, 0}, {10, 10});
  Node& from = Element(world, root, "CoinSource", {0, 170 * kPanelFit}, {10, 10});

  burst->rect_money_top = Handle<RectTransform>(counter_rect);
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

void PlaceMenus(World& world) {
  auto* switcher = world.CreateNode("UIManager")->AddComponent<UIManager>();
  PlaceClaimMenu(world, *switcher);
}

}  // namespace tw::content
