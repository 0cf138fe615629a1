/*
 * Builds the shop and its gift popup on one canvas, both served by a single shop component on a
 * root that holds the two. The sparkle and divider templates are registered first, then the main
 * panel is filled with tabs, preview, stat and buy row, and each helper writes the handles of what
 * it made into the shop. The gift popup is added the same way with its own set of fields. Both
 * panels end up switched off, and the UI manager gets the shop's handle.
 */
#include <array>
#include <string>

#include "content/menus_parts.hpp"
#include "content/menus_screens.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"
#include "ui/shop/btn_item_shop.hpp"
#include "ui/shop/shop_menu.hpp"
#include "ui/shop/upgrade_sparkle.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

// These names are also what the shop receives in par and obj_devine_bar, so registration and use
// must share the same constants.
constexpr char kSparkleTemplate[] = "ShopSparkle";
constexpr char kDividerTemplate[] = "ShopDivider";

// The item card (880 x 640) is drawn a little smaller so the tabs above it and the money counter clear the
// panel's title band. Positions inside it are the drawing's own: the picture well round (-190, 50), the text
// area to its right, the buy row between the divider at y -150 and the face's bottom at -290.
constexpr float kCardScale = 0.95f;
// At scale 0.95 the tabs' top edge, 490 above the card's centre, comes to -200 + 465.5 = 265.5 in
// the panel. The money counter's lower edge is at 320 - 48 = 272, so moving or enlarging the card
// by more than a few units makes them overlap.
constexpr Vec2 kCardCentre{0, -200};
constexpr Vec2 kWell{-190, 50};
constexpr float kBuyRowY = -218;
constexpr float kButtonScale = 0.8f;

struct Tab {
  ItemType type;
  const char* art;
};
// The order here sets both the tabs' places from left to right and their order in btnItemShops.
constexpr std::array<Tab, 4> kTabs{
    {{ItemType::Bag, "bag"}, {ItemType::Hook, "hook"}, {ItemType::Rod, "rod"}, {ItemType::Knife, "knife"}}};

void RegisterTemplates(World& world) {
  // The check lets the shop be placed again in a world that already has the template, without
  // registering it twice.
  if (!world.Templates().Has(kSparkleTemplate))
    world.Templates().Register(kSparkleTemplate, [](Node& node) {
      auto* rect = node.AddComponent<RectTransform>();
      rect->extra_size = {360, 360};
      auto* group = node.AddComponent<CanvasGroup>();
      Picture(node, "ui/star_on.svg").raycast_target = false;
      auto* sparkle = node.AddComponent<UpgradeSparkle>();
      // The sparkle is given the rect and group of its own node, so each instance works on itself.
      sparkle->rect = Handle<RectTransform>(rect);
      sparkle->group = Handle<CanvasGroup>(group);
    });
  if (!world.Templates().Has(kDividerTemplate))
    world.Templates().Register(kDividerTemplate, [](Node& node) {
      auto* rect = node.AddComponent<RectTransform>();
      rect->extra_size = {8, 40};
      // With both anchors on the middle of the parent's left edge, a divider's offset is simply
      // its distance along the bar.
      rect->anchor_min = rect->anchor_max = {0, 0.5f};
      Picture(node, "ui/progress_divider.svg").raycast_target = false;
    });
}

void PlaceTabs(World& world, Node& card, ShopMenu& shop) {
  for (size_t i = 0; i < kTabs.size(); ++i) {
    const Tab& tab = kTabs[i];
    // Four tabs of 220 fill the card's 880 exactly: their centres fall at -330, -110, 110 and 330.
    // The y of 320 + 85 stands their lower edge on the card's top edge.
    const float x = -330 + 220 * static_cast<float>(i);
    Node& node = Element(world, card, std::string("Tab_") + tab.art, {x, 320 + 85}, {220, 170});
    // The looks are pictures only; the tab's own clear face takes the tap.
    node.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kFoam, 0);
    node.AddComponent<Button>();
    auto* button = node.AddComponent<BtnItemShop>();
    Node& df = ui_kit::Stretched(world, node, "Default");
    Picture(df, std::string("ui/tab_") + tab.art + "_off.svg").raycast_target = false;
    Node& highlight = ui_kit::Stretched(world, node, "Highlight");
    Picture(highlight, std::string("ui/tab_") + tab.art + "_on.svg").raycast_target = false;
    Node& mark = Element(world, node, "Selected", {0, -70}, {120, 10});
    mark.AddComponent<Image>()->color = ui_kit::kGold;
    mark.GetComponent<Image>()->raycast_target = false;
    button->item_Type = tab.type;
    button->obj_df = df.GetHandle();
    button->obj_highlight = highlight.GetHandle();
    button->obj_active = mark.GetHandle();
    button->shop_Menu = Handle<ShopMenu>(&shop);
    node.GetComponent<Button>()->on_click.Add(button, &BtnItemShop::ClickMe);
    // Comes after the look handles are set, so Deactive has them at hand, and each tab starts out
    // unselected.
    button->Deactive();
    shop.btnItemShops.push_back(Handle<BtnItemShop>(button));
  }
}

void PlacePreview(World& world, Node& card, ShopMenu& shop) {
  Node& well = Element(world, card, "Well", kWell, {340, 340});
  Node& fit = Element(world, well, "Fit", {0, 0}, {340, 340});
  // The scale sits on a node between the well and the picture: the 256 preview is drawn at about
  // 218 inside the 340 well, while anything put directly in the well through tras_par keeps its
  // full size.
  fit.GetComponent<RectTransform>()->SetScale({0.85f, 0.85f});
  Node& preview = Element(world, fit, "ItemPreview", {0, 0}, {256, 256});
  auto* image = preview.AddComponent<Image>();
  image->raycast_target = false;
  auto* anim = preview.AddComponent<Animator>();
  // Real time keeps the preview moving even when game time is slowed or stopped.
  anim->SetClock(AnimatorClock::RealTime);
  anim->LoadController("shop_preview");
  shop.item_preview = Handle<Image>(image);
  shop.anim_item_preview = Handle<Animator>(anim);
  shop.tras_par = well.GetHandle();
}

void PlaceStat(World& world, Node& card, ShopMenu& shop) {
  shop.txt_name_upgrade =
      Handle<Text>(&Label(Element(world, card, "StatName", {210, 170}, {380, 76}), "SLOT:", 46, ui_kit::kInk));
  shop.txt_count_upgrade =
      Handle<Text>(&Label(Element(world, card, "StatValue", {210, 55}, {380, 120}), "0", 100, ui_kit::kSeaDeep));

  Node& bar = Element(world, card, "Progress", {210, -55}, {720, 56});
  // Half scale turns the 720 x 56 drawing into 360 x 28, which fits the 380 wide text column
  // centred on x 210.
  bar.GetComponent<RectTransform>()->SetScale({0.5f, 0.5f});
  Picture(bar, "ui/progress_frame.svg").raycast_target = false;
  Node& fill = Element(world, bar, "Fill", {0, 0}, {704, 40});
  Image& fill_image = Picture(fill, "ui/progress_fill.svg");
  fill_image.raycast_target = false;
  fill_image.fill_method = Image::FillMethod::Horizontal;
  // The strip has the same size and centre as the fill, so a position along it marks the same
  // point of the progress.
  Node& strip = Element(world, bar, "Dividers", {0, 0}, {704, 40});
  shop.image_progress_upgrade = Handle<Image>(&fill_image);
  shop.rect_progress_devine = Handle<RectTransform>(strip.GetComponent<RectTransform>());
  shop.obj_devine_bar = kDividerTemplate;
}

Button& BuyButton(World& world, Node& parent, const std::string& name, const std::string& art, float x,
                  const std::string& label, Handle<Text>& price) {
  Button& button = IconButton(world, parent, name, art, {x, 0}, label);
  Node& node = button.GetNode();
  node.GetComponent<RectTransform>()->SetScale({kButtonScale, kButtonScale});
  // Takes the button's own label as the price text, looking through inactive nodes too. A handle
  // that already points to a text is left alone.
  if (!price.Get()) price = Handle<Text>(node.GetComponentInChildren<Text>(true));
  return button;
}

void PlaceBuyRow(World& world, Node& card, ShopMenu& shop) {
  Node& upgrade = Element(world, card, "Upgrade", {0, kBuyRowY}, {840, 160});
  // Receives the ad button's "FREE" label, which the shop has no use for, and is dropped when the
  // function ends.
  Handle<Text> none;
  Button& ads = BuyButton(world, upgrade, "AdsButton", "ui/btn_ad.svg", -200, "FREE", none);
  // Both money buttons run the same purchase and differ in place: this one pairs with the ad
  // button at -200, the other sits alone in the middle. All three are left active here, so the
  // shop has to pick which ones show.
  Button& right = BuyButton(world, upgrade, "MoneyRight", "ui/btn_money.svg", 200, "0", shop.txt_money_right_upgrade);
  Button& center = BuyButton(world, upgrade, "MoneyCenter", "ui/btn_money.svg", 0, "0", shop.txt_money_center_upgrade);
  ads.on_click.Add(&shop, &ShopMenu::BtnUpgradeAds);
  right.on_click.Add(&shop, &ShopMenu::BtnUpgradeMoney);
  center.on_click.Add(&shop, &ShopMenu::BtnUpgradeMoney);
  shop.obj_btn_ads = ads.GetNode().GetHandle();
  shop.obj_btn_money_right = right.GetNode().GetHandle();
  shop.obj_btn_money_center = center.GetNode().GetHandle();
  shop.button_money_right = Handle<Button>(&right);
  shop.button_money_center = Handle<Button>(&center);
  shop.obj_upgrade = upgrade.GetHandle();

  // Shares the buy row's y, so it stands in the row's place once nothing is left to buy.
  Node& max = Element(world, card, "Max", {0, kBuyRowY}, {760, 140});
  Label(max, "MAX LEVEL", 72, ui_kit::kGold);
  max.SetActive(false);
  shop.obj_max = max.GetHandle();
}

void PlaceMain(World& world, Node& root, ShopMenu& shop) {
  const PopupParts parts = PopupFrame(world, root, "ShopMain", "Shop");
  Node& panel = parts.rect_main.Get()->GetNode();
  Node& counter = Element(world, panel, "Money", {0, 320}, {340, 96});
  Picture(counter, "ui/counter_money.svg").raycast_target = false;
  shop.txt_money = Handle<Text>(&Label(Element(world, counter, "Value", {40, 0}, {220, 80}), "00", 52, ui_kit::kFoam));

  Node& card = Element(world, panel, "Card", kCardCentre, {880, 640});
  card.GetComponent<RectTransform>()->SetScale({kCardScale, kCardScale});
  PlaceTabs(world, card, shop);
  Picture(ui_kit::Stretched(world, card, "Face"), "ui/card_item.svg").raycast_target = false;
  PlacePreview(world, card, shop);
  PlaceStat(world, card, shop);
  PlaceBuyRow(world, card, shop);
  CloseButton(world, panel).on_click.Add(&shop, &ShopMenu::OnExitButtonPressed);

  TakeParts(shop, parts);
  shop.par = kSparkleTemplate;
  // This hides the panel's node, not the one that carries the shop component.
  parts.obj_main.Get()->SetActive(false);
}

// The gift is a smaller popup of the same kind: the shop's panel drawn at two thirds.
void PlaceGift(World& world, Node& root, ShopMenu& shop) {
  const PopupParts parts = PopupFrame(world, root, "NotEnoughMoney", "Gift!");
  Node& panel = parts.rect_main.Get()->GetNode();
  // SetScale replaces the old scale instead of multiplying it, so kPanelFit has to be part of the
  // factor. It is set on the panel's parent, which shrinks the panel with all its contents.
  panel.Parent()->GetComponent<RectTransform>()->SetScale({kPanelFit * 0.75f, kPanelFit * 0.75f});
  Picture(Element(world, panel, "Coin", {0, 190}, {320, 320}), "ui/coin_big.svg").raycast_target = false;
  // The amount is written out in three labels of this popup; if the shop's reward changes, all
  // three must change with it.
  Label(Element(world, panel, "Amount", {0, -40}, {760, 130}), "+200", 110, ui_kit::kGold);
  Label(Element(world, panel, "Hint", {0, -170}, {760, 120}), "Watch an ad for 200 coins", 44, ui_kit::kInk);
  Button& gift = IconButton(world, panel, "GiftButton", "ui/btn_ad.svg", {0, -360}, "+200");
  gift.on_click.Add(&shop, &ShopMenu::GetMoneyButton);
  Button& close = CloseButton(world, panel);
  close.on_click.Add(&shop, &ShopMenu::CloseNotEnoughtMoney);

  // The gift's parts go into fields of their own, because TakeParts has already filled the common
  // ones with the main panel's.
  shop.obj_not_enough_money = parts.obj_main;
  shop.rect_not_enough_money = parts.rect_main;
  shop.cv_not_enough_money = parts.cv_main;
  shop.btn_get_money = Handle<Button>(&gift);
  shop.obj_btn_close = close.GetNode().GetHandle();
  parts.obj_main.Get()->SetActive(false);
}

}  // namespace

void PlaceShopMenu(World& world, UIManager& switcher) {
  RegisterTemplates(world);
  Canvas& canvas = CreateCanvas(world, "ShopCanvas", kPopupOrder);
  // The shop lives on an object that stays active: the gift popup opens after the shop's own panel has closed.
  Node& root = ui_kit::Stretched(world, canvas.GetNode(), "ShopMenu");
  auto* shop = root.AddComponent<ShopMenu>();
  PlaceMain(world, root, *shop);
  PlaceGift(world, root, *shop);
  switcher.shop_menu = Handle<ShopMenu>(shop);
}

}  // namespace tw::content
