/*
 * Builds a shop on the menus' hub and gives tests the means to drive it and read it back.
 * Ladders() makes item tables with chosen costs, and the constructor puts a record and tables into
 * the already running game state before it builds the HUD and the shop popup. The helpers then
 * open the shop through the HUD, pick tabs, finish rewarded ads and leave, while the readers
 * report popups, effects, divider marks and logged events. Templates are registered under names
 * that the shop refers to, so those names must match.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "menus_fixture.hpp"
#include "state/authored_data.hpp"
#include "state/shop_manager.hpp"
#include "ui/in_game_button.hpp"
#include "ui/shop/btn_item_shop.hpp"
#include "ui/shop/shop_menu.hpp"
#include "ui/shop/upgrade_sparkle.hpp"

namespace tw::test {

/// One ladder's rows at these costs: item `row` is named "<name> <row>", drawn as `art(row)` and carries row + 1 as
/// its `stat`.
template <class Item, class Row, class Art>
void Ladder(std::vector<Row>& rows, const std::vector<float>& costs, const std::string& name, int Item::*stat,
            Art art) {
  // Drops the rows that came with the tables, so an empty cost list leaves the ladder empty.
  rows.clear();
  for (size_t i = 0; i < costs.size(); ++i) {
    Item item;
    item.DisplayName = name + " " + std::to_string(i);
    item.DisplayImage = art(i);
    // The member pointer lets one template fill a differently named field in each item type. For
    // bags, row 1 becomes "Bag 1" with maxFishesInInventory 2 and the price costs[1].
    item.*stat = static_cast<int>(i) + 1;
    rows.push_back({Shared(item), costs[i]});
  }
}

/// Rows with these costs, each item named after its ladder and row and carrying the row index + 1 as its stat.
inline AuthoredData Ladders(const std::vector<float>& bags, const std::vector<float>& hooks,
                            const std::vector<float>& rods, const std::vector<float>& knives) {
  // The small tables supply whatever lies outside the four ladders.
  AuthoredData data = SmallTables();
  // Bags alternate between two pictures, bucket on even rows and basket on odd ones, so
  // neighbouring rows can be told apart by image. The other ladders use one picture throughout.
  Ladder(data.bags, bags, "Bag", &BagItem::maxFishesInInventory,
         [](size_t i) { return i % 2 ? "art/gear/bag_basket.svg" : "art/gear/bag_bucket.svg"; });
  Ladder(data.hooks, hooks, "Hook", &HookItem::damage, [](size_t) { return "art/gear/hook_steel.svg"; });
  Ladder(data.rods, rods, "Rod", &RodItem::maxDepthTime, [](size_t) { return "art/gear/rod_bamboo.svg"; });
  Ladder(data.knives, knives, "Knife", &Knife::damage, [](size_t) { return "art/processing/knife_kitchen.svg"; });
  return data;
}

/// The menus' hub with the shop manager, a bare HUD and a bare shop popup with its gift popup, and the placements
/// of the shop's three places switched on. `record` is the stored game record the hub starts from.
class ShopFixture : public MenusFixture {
 protected:
  static constexpr float kStripWidth = 700;

  explicit ShopFixture(const std::string& record = R"({"First_open":false,"Money":120})",
                       const AuthoredData& tables = SmallTables()) {
    // The base constructor has already started the state from its own record. The new record and
    // tables must both be in place before Init() runs again, and the gear, created earlier, is
    // then given the new balance so that it agrees with the save.
    PrefsOf(world.Services()).SetString("DataGame", record);
    ApplyAuthoredData(tables, *DataGameManager::Instance());
    DataGameManager::Instance()->Init();
    stats->SetMoney(SavedMoney());
    shop_manager = world.CreateNode("ShopManager")->AddComponent<ShopManager>();

    // This replaces the base fixture's list of places, so the claim, pause, map and play places no
    // longer show. A test that needs one of them has to switch it on again.
    SwitchOnPlaces({"main_shop_open", "main_shop_close", "main_shop_upgrade_button"});

    world.Templates().Register("Sparkle", [](Node& node) {
      node.AddComponent<RectTransform>();
      auto* sparkle = node.AddComponent<UpgradeSparkle>();
      sparkle->rect = Handle<RectTransform>(node.GetComponent<RectTransform>());
      sparkle->group = Handle<CanvasGroup>(node.AddComponent<CanvasGroup>());
    });
    world.Templates().Register("Divider", [](Node& node) {
      auto* rect = node.AddComponent<RectTransform>();
      // Both anchors share one point, so the mark does not stretch with its parent and its
      // anchor_offset.x alone gives the position that Marks() reads.
      rect->anchor_min = rect->anchor_max = {0, 0.5f};
    });
    BuildHud();
    BuildShop();
    Frames(1);
    // Events logged during the setup are dropped, so a test counts just its own.
    analytics->Clear();
  }

  void BuildHud() {
    Node* root = world.CreateNode("HUD", canvas);
    Rect(*root);
    hud = root->AddComponent<InGameButton>();
    // Four buttons are wired here; noAdsButton is not among them.
    for (Handle<Button>* field : {&hud->shopButton, &hud->collectionButton, &hud->mapButton, &hud->pauseButton})
      *field = Handle<Button>(Make(root, "Button").AddComponent<Button>());
    ui->in_game_button = Handle<InGameButton>(hud);
  }

  Node& Make(Node* parent, const std::string& name) {
    Node* node = world.CreateNode(name, parent);
    Rect(*node);
    return *node;
  }
  template <class T>
  Handle<T> Add(Node* parent, const std::string& name) {
    // Make() has already added a RectTransform, so T should be some other component.
    return Handle<T>(Make(parent, name).AddComponent<T>());
  }
  Handle<Node> Part(Node* parent, const std::string& name) { return Make(parent, name).GetHandle(); }

  void BuildShop() {
    Node& root = Make(canvas, "Shop");
    shop = root.AddComponent<ShopMenu>();
    // ShopMenu stays on an active root, and the hidden popup is moved beneath it. Bare() would put
    // the component on the hidden node itself.
    const PopupParts main = BareParts("ShopMain");
    main.obj_main.Get()->SetParent(&root, false);
    TakeParts(*shop, main);
    Node* panel = &main.rect_main.Get()->GetNode();
    shop->txt_money = Add<Text>(panel, "Money");
    // Tab() uses the enum value as an index into btnItemShops, so the tabs must be pushed in the
    // enum's order.
    for (ItemType type : {ItemType::Bag, ItemType::Hook, ItemType::Rod, ItemType::Knife}) {
      Node& node = Make(panel, "Tab");
      auto* tab = node.AddComponent<BtnItemShop>();
      tab->item_Type = type;
      tab->obj_highlight = Part(&node, "Highlight");
      tab->obj_df = Part(&node, "Default");
      tab->obj_active = Part(&node, "Selected");
      tab->shop_Menu = Handle<ShopMenu>(shop);
      shop->btnItemShops.push_back(Handle<BtnItemShop>(tab));
    }
    shop->item_preview = Add<Image>(panel, "Preview");
    shop->txt_name_upgrade = Add<Text>(panel, "Name");
    shop->txt_count_upgrade = Add<Text>(panel, "Count");
    shop->obj_upgrade = Part(panel, "Upgrade");
    Node* upgrade = shop->obj_upgrade.Get();
    shop->button_money_right = Add<Button>(upgrade, "MoneyRight");
    shop->button_money_center = Add<Button>(upgrade, "MoneyCenter");
    // These handles point to the buttons' own nodes, so switching the object off also hides the
    // button component on it.
    shop->obj_btn_money_right = shop->button_money_right.Get()->GetNode().GetHandle();
    shop->obj_btn_money_center = shop->button_money_center.Get()->GetNode().GetHandle();
    shop->obj_btn_ads = Part(upgrade, "Ads");
    shop->txt_money_right_upgrade = Add<Text>(upgrade, "PriceRight");
    shop->txt_money_center_upgrade = Add<Text>(upgrade, "PriceCenter");
    shop->obj_max = Part(panel, "Max");
    shop->par = "Sparkle";
    shop->tras_par = Part(panel, "Effects");
    shop->image_progress_upgrade = Add<Image>(panel, "Fill");
    shop->obj_devine_bar = "Divider";
    // The strip reuses the RectTransform that Make() added. Its default width of 100 is then
    // replaced by kStripWidth, the width against which tests can work out the divider positions.
    shop->rect_progress_devine = Handle<RectTransform>(Make(panel, "Strip").GetComponent<RectTransform>());
    shop->rect_progress_devine.Get()->extra_size = {kStripWidth, 40};

    // The gift popup gets its own trio of parts, assigned field by field, because TakeParts() has
    // already filled the shop's main trio.
    const PopupParts gift = BareParts("Gift");
    gift.obj_main.Get()->SetParent(&root, false);
    shop->obj_not_enough_money = gift.obj_main;
    shop->rect_not_enough_money = gift.rect_main;
    shop->cv_not_enough_money = gift.cv_main;
    Node* gift_panel = &gift.rect_main.Get()->GetNode();
    shop->btn_get_money = Add<Button>(gift_panel, "GiftButton");
    shop->obj_btn_close = Part(gift_panel, "Close");
    ui->shop_menu = Handle<ShopMenu>(shop);
  }

  static bool Shown(const Handle<Node>& node) { return node.Get()->ActiveFlag(); }
  bool MainShown() const { return Shown(shop->obj_main); }
  bool GiftShown() const { return Shown(shop->obj_not_enough_money); }
  bool HudShown() const { return hud->GetNode().ActiveFlag(); }
  float Level(ItemType type) const { return DataGameManager::Instance()->GetProgressItemUpgrade(type); }
  void Tab(ItemType type) { shop->btnItemShops[static_cast<size_t>(type)].Get()->ClickMe(); }
  size_t LiveEffects() const {
    size_t n = 0;
    // A handle whose node has been destroyed gives null, so effects that are gone but still listed
    // are not counted.
    for (const Handle<Node>& effect : shop->Effects()) n += effect.Get() != nullptr;
    return n;
  }
  /// The anchored x of each shown divider mark.
  std::vector<float> Marks() const {
    // Marks that are destroyed or switched off are skipped, and the rest keep the order of the
    // shop's list.
    std::vector<float> xs;
    for (const Handle<Node>& mark : shop->DividerMarks())
      if (mark.Get() && mark.Get()->ActiveFlag())
        xs.push_back(mark.Get()->GetComponent<RectTransform>()->anchor_offset.x);
    return xs;
  }
  /// The shop opened from the HUD, past its open animation.
  void OpenShop() {
    // Starting play makes the HUD's buttons usable, so it comes before the press.
    ui->EnableMenu();
    hud->OnShopButtonPress();
    Run(popup_animation::kSeconds + 0.05);
  }
  /// The exit button pressed and the closing animations run out.
  void Leave() {
    shop->OnExitButtonPressed();
    // Two animation lengths and a margin leave room for one close to follow another.
    Run(2 * popup_animation::kSeconds + 0.1);
  }
  /// A rewarded ad on screen earns its reward and closes.
  void EarnReward() {
    // Needs a rewarded ad on screen. The flag is set before the close so that the ad ends with its
    // reward earned. The fake's `shown` list is left as it is, so a test that checks it again must
    // clear it.
    hub->isGetReward = true;
    max->Close(false);
    Frames(2);
  }
  /// The rewarded-ad events logged by the menus (the placements log the forced ones).
  std::vector<AnalyticsEvent> RewardedEvents() const {
    // An event counts when its name matches and its parameters include the pair ads_type and rw,
    // wherever that pair stands in the list.
    const AnalyticsParam rewarded("ads_type", "rw");
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : analytics->Events())
      if (e.name == "Ads_status_11" && std::find(e.params.begin(), e.params.end(), rewarded) != e.params.end())
        out.push_back(e);
    return out;
  }

  ShopManager* shop_manager = nullptr;
  InGameButton* hud = nullptr;
  ShopMenu* shop = nullptr;
};

}  // namespace tw::test
