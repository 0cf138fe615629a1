#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_control.hpp"
#include "ads/ads_fakes.hpp"
#include "ads/ads_manager.hpp"
#include "ads/native_ads/native_ad_panel.hpp"
#include "ads/native_ads/native_ad_watcher.hpp"
#include "ads/remote_config_controller.hpp"
#include "fishing/game_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/json/number_text.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_native_ads.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "state/player_stats.hpp"
#include "state/state_fixture.hpp"
#include "ui/claim_menu.hpp"
#include "ui/item_pool_money.hpp"
#include "ui/map_menu.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_pool_money_manager.hpp"
#include "ui/ui_setting_manager.hpp"

namespace tw::test {

/// A hub of the menus' own: the game state with `money` saved, the gear, the game manager, the ad placements
/// over a network fake that the test sets, and the panel switcher with a bare claim popup and coin burst.
class MenusFixture : public StateFixture {
 protected:
  explicit MenusFixture(float money = 120) {
    PrefsOf(world.Services()).SetString("DataGame", R"({"First_open":false,"Money":)" + FormatFloat(money) + "}");
    StartAnalytics();
    StartState();
    game = world.CreateNode("GameManager")->AddComponent<GameManager>();

    auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    remote->ads_config =
        Places({"ingame_claim_money", "main_pause_open", "main_pause_close", "main_map_open", "main_play_button"});
    remote->isFetching = false;
    hub = world.CreateNode("AdsHub")->AddComponent<AdsControl>();
    max = world.CreateNode("Max")->AddComponent<FakeMaxSide>();
    hub->maxMediation = Handle<MaxSideStrategy>(max);
    hub->Init(R"({"TypeMediation":1})");
    ads = world.CreateNode("Ads")->AddComponent<AdsManager>([] { return 1000.0; });
    ads->Init();

    native->Attach(world);
    world.Services().Provide<NativeAdService>(native);

    canvas = &CreateCanvas(world, "Menus").GetNode();
    StartSwitcher();
    setting = Bare<UISettingManager>("Settings");
    map = Bare<MapMenu>("Map");
    ui->ui_setting_manager = Handle<UISettingManager>(setting);
    ui->map_menu = Handle<MapMenu>(map);
    ui->native_ads_main = Handle<NativeAdWatcher>(BuildNativeAdPanel(world, canvas, "NativeMain", "main"));
    ui->native_ads_map = Handle<NativeAdWatcher>(BuildNativeAdPanel(world, canvas, "NativeMap", "map"));
    // Both first fetches have come in; the map's panel waits hidden for the map.
    Run(0.5);
    ui->native_ads_map.Get()->nativeAdHolder.Get()->HideAd();
    analytics->Clear();
  }

  /// The ad places `names`, each switched on and shown at once, as the remote config hands them out.
  static std::string Places(std::initializer_list<std::string_view> names) {
    std::string config = R"({"StructAds":{)";
    for (std::string_view name : names) {
      if (config.back() == '}') config += ',';
      config += '"' + std::string(name) + R"(":{"IsShow":true,"TimeShow":0})";
    }
    return config + "}}";
  }
  /// The placements start again with `names` as the only places that show.
  void SwitchOnPlaces(std::initializer_list<std::string_view> names) {
    RemoteConfigController::Instance()->ads_config = Places(names);
    ads->Init();
  }

  /// The game state from what the store holds, with `tables`, and the gear.
  void StartState(const AuthoredData& tables = SmallTables()) {
    StartGameState(tables);
    stats = world.CreateNode("PlayerStats")->AddComponent<PlayerStats>();
  }
  /// The panel switcher with a bare claim popup and coin burst.
  void StartSwitcher() {
    ui = world.CreateNode("UIManager")->AddComponent<UIManager>();
    claim = BareClaim();
    burst = BareBurst();
    ui->claim_menu = Handle<ClaimMenu>(claim);
    ui->ui_pool_money_manager = Handle<UIPoolMoneyManager>(burst);
  }
  /// A fresh start from what the store holds, as the next run of the game would make it: the game state, the gear
  /// and the switcher with its claim popup and coin burst are made again; `also` (the test's own parts) goes first.
  void RestartHub(const AuthoredData& tables, std::initializer_list<Node*> also) {
    std::vector<Node*> gone{&DataGameManager::Instance()->GetNode(), &stats->GetNode(), &ui->GetNode(),
                            claim->obj_main.Get(), &burst->GetNode()};
    gone.insert(gone.end(), also);
    for (Node* node : gone) world.Destroy(node);
    Frames(1);
    StartState(tables);
    StartSwitcher();
  }

  RectTransform* Rect(Node& node, Vec2 size = {100, 100}) {
    auto* rect = node.AddComponent<RectTransform>();
    rect->extra_size = size;
    return rect;
  }

  /// The three animated objects of a popup under the menus' canvas, the root hidden as a scene leaves it.
  PopupParts BareParts(const std::string& name) {
    Node* root = world.CreateNode(name, canvas);
    Rect(*root);
    auto* group = root->AddComponent<CanvasGroup>();
    Node* panel = world.CreateNode("Panel", root);
    PopupParts parts{root->GetHandle(), Handle<RectTransform>(Rect(*panel)), Handle<CanvasGroup>(group)};
    root->SetActive(false);
    return parts;
  }

  /// A popup of type T wired to bare parts.
  template <class T>
  T* Bare(const std::string& name) {
    PopupParts parts = BareParts(name);
    auto* popup = parts.obj_main.Get()->AddComponent<T>();
    TakeParts(*popup, parts);
    return popup;
  }

  ClaimMenu* BareClaim() {
    auto* menu = Bare<ClaimMenu>("ClaimMenu");
    Node* amount = world.CreateNode("Amount", &menu->rect_main.Get()->GetNode());
    menu->txt_money = Handle<Text>(amount->AddComponent<Text>());
    return menu;
  }

  UIPoolMoneyManager* BareBurst() {
    world.Templates().Register("Coin", [](Node& node) {
      node.AddComponent<RectTransform>()->extra_size = {20, 20};
      node.AddComponent<ItemPoolMoney>()->rect = Handle<RectTransform>(node.GetComponent<RectTransform>());
    });
    Node* root = world.CreateNode("PoolMoney", canvas);
    Rect(*root);
    auto* manager = root->AddComponent<UIPoolMoneyManager>();
    Node* top = world.CreateNode("MoneyTop", root);
    manager->rect_money_top = Handle<RectTransform>(Rect(*top));
    manager->money_text_top = Handle<Text>(top->AddComponent<Text>());
    Node* from = world.CreateNode("From", root);
    Node* to = world.CreateNode("To", top);
    manager->rect_pool_from = Handle<RectTransform>(Rect(*from, {10, 10}));
    manager->rect_pool_to = Handle<RectTransform>(Rect(*to, {10, 10}));
    manager->item_pool_money = "Coin";
    root->SetActive(false);
    return manager;
  }

  bool MainPanelHidden() const { return ui->native_ads_main.Get()->nativeAdHolder.Get()->IsHidden(); }
  bool MapPanelHidden() const { return ui->native_ads_map.Get()->nativeAdHolder.Get()->IsHidden(); }
  float SavedMoney() const { return DataGameManager::Instance()->GetMoney(); }
  float Scale() const { return world.TimeScale(); }
  bool ClaimShown() const { return claim->obj_main.Get()->ActiveFlag(); }
  /// Past the coin burst and the close animation.
  void RunClaim() { Run(UIPoolMoneyManager::kSeconds + popup_animation::kSeconds + 0.1); }
  /// Past the fade and the countdown of an ad break.
  void RunBreak() { Run(AdsManager::kFadeSeconds + AdsManager::kCountdownSeconds + 0.05); }

  std::shared_ptr<SimNativeAds> native = std::make_shared<SimNativeAds>(AdSimBehaviour::Scripted());
  PlayerStats* stats = nullptr;
  GameManager* game = nullptr;
  AdsControl* hub = nullptr;
  FakeMaxSide* max = nullptr;
  AdsManager* ads = nullptr;
  UIManager* ui = nullptr;
  Node* canvas = nullptr;
  ClaimMenu* claim = nullptr;
  UIPoolMoneyManager* burst = nullptr;
  UISettingManager* setting = nullptr;
  MapMenu* map = nullptr;
};

}  // namespace tw::test
