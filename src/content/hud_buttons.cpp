/*
 * Builds the in-game HUD as one node tree under an `InGameButton` component, which receives the
 * clicks and holds handles to the texts and buttons it works with. Two local helpers make the
 * counters and the round buttons; `PlaceHud` wires them and then publishes the component through
 * `switcher`. The collection's builder later reads that handle to hang its badge on a HUD button,
 * so the HUD has to be placed first. The main native ad panel is built last, on a second canvas of
 * the same order.
 */
#include "content/menus_screens.hpp"

#include <string>

#include "ads/native_ads/native_ad_panel.hpp"
#include "ads/native_ads/native_ad_watcher.hpp"
#include "content/menus_parts.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/in_game_button.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

// Anchors are fractions of the parent with y running upwards, so 1 is the top edge and the offsets
// below it are negative.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

// Returns the text of the number, not the counter node, because the text is what `InGameButton`
// keeps. The art ignores taps, so a counter does not block what lies beneath it.
Text& Counter(World& world, Node& hud, const std::string& name, const std::string& art, float y) {
  Node& counter = Anchored(world, hud, name, Pin(kTopLeft, {40, y}, {340, 96}));
  Picture(counter, art).raycast_target = false;
  return Label(Element(world, counter, "Value", {40, 0}, {220, 80}), "00", 52, ui_kit::kFoam);
}

// The picture stays a tap target here, unlike a counter's, since it is the face that the button is
// pressed on.
Button& RoundButton(World& world, Node& hud, const std::string& name, const std::string& art, float y) {
  Node& node = Anchored(world, hud, name, Pin(kTopRight, {-40, y}, {160, 170}));
  Picture(node, art);
  return *node.AddComponent<Button>();
}

}  // namespace

void PlaceHud(World& world, UIManager& switcher) {
  Canvas& canvas = CreateCanvas(world, "HudCanvas", kHudOrder);
  // The HUD's own start hides it, so it is built active.
  Node& hud = ui_kit::Stretched(world, canvas.GetNode(), "InGameButton");
  auto* buttons = hud.AddComponent<InGameButton>();
  // The counters step down by 110 and are 96 high, which leaves 14 between neighbours.
  buttons->moneyText = Handle<Text>(&Counter(world, hud, "MoneyCounter", "ui/counter_money.svg", -60));
  buttons->fishText = Handle<Text>(&Counter(world, hud, "FishCounter", "ui/counter_fish.svg", -170));
  buttons->scaledText = Handle<Text>(&Counter(world, hud, "DishCounter", "ui/counter_dish.svg", -280));

  // The right-hand column steps down by 190 for faces 170 high, a gap of 20; the no-ads button at
  // -810 continues the same step.
  Button& pause = RoundButton(world, hud, "SettingsButton", "ui/btn_settings.svg", -50);
  Button& map = RoundButton(world, hud, "MapButton", "ui/btn_map.svg", -240);
  Button& collection = RoundButton(world, hud, "CollectionButton", "ui/btn_collection.svg", -430);
  Button& shop = RoundButton(world, hud, "ShopButton", "ui/btn_shop.svg", -620);
  Node& no_ads = Anchored(world, hud, "NoAdsButton", Pin(kTopRight, {-40, -810}, {160, 160}));
  Picture(no_ads, "ui/no_ads.svg");
  auto* no_ads_button = no_ads.AddComponent<Button>();
  no_ads_button->on_click.Add(buttons, &InGameButton::OnNoAdsButton);
  pause.on_click.Add(buttons, &InGameButton::OnSettingButton);
  map.on_click.Add(buttons, &InGameButton::OnMapButton);
  collection.on_click.Add(buttons, &InGameButton::OnCollectionButton);
  shop.on_click.Add(buttons, &InGameButton::OnShopButtonPress);
  // Only the click of the exit button is wired; the component gets no handle to it.
  Node& exit = Anchored(world, hud, "ExitButton", Pin(kTopRight, {-230, -70}, {120, 130}));
  Picture(exit, "ui/btn_close.svg");
  exit.AddComponent<Button>()->on_click.Add(buttons, &InGameButton::OnExitButtonPress);

  // Neither the band nor its label takes taps. It starts hidden, and the handle stored below is
  // the component's way to it.
  Node& instructions = Anchored(world, hud, "Instructions", Pin({0.5f, 1}, {0, -620}, {720, 120}));
  instructions.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kInk, 0.7f);
  instructions.GetComponent<Image>()->raycast_target = false;
  Label(Element(world, instructions, "Text", {0, 0}, {680, 100}), "Steer the hook into the fish!", 46, ui_kit::kFoam);
  instructions.SetActive(false);

  buttons->shopButton = Handle<Button>(&shop);
  buttons->collectionButton = Handle<Button>(&collection);
  buttons->mapButton = Handle<Button>(&map);
  buttons->pauseButton = Handle<Button>(&pause);
  buttons->noAdsButton = Handle<Button>(no_ads_button);
  buttons->instructions = instructions.GetHandle();
  switcher.in_game_button = Handle<InGameButton>(buttons);

  // The main native panel, between the counters and the buttons under the top edge; on a canvas of its own, since
  // it stays up while the HUD is hidden behind the shop.
  Canvas& ads_canvas = CreateCanvas(world, "NativeMainCanvas", kHudOrder);
  // Scaled by the height alone, like the title: on a short, wide window the panel then keeps above the title's Play.
  ads_canvas.match = 1;
  NativeAdWatcher* ads = BuildNativeAdPanel(world, &ads_canvas.GetNode(), "NativeMain", "main");
  // With anchor and pivot both at the top centre, the offset puts the panel's top edge 400 below
  // the canvas top, and the scale shrinks the panel towards that edge instead of its middle.
  auto* ads_rect = ads->GetNode().GetComponent<RectTransform>();
  ads_rect->anchor_min = ads_rect->anchor_max = {0.5f, 1};
  ads_rect->pivot = {0.5f, 1};
  ads_rect->anchor_offset = {0, -400};
  ads_rect->SetScale({0.55f, 0.55f});
  switcher.native_ads_main = Handle<NativeAdWatcher>(ads);
}

}  // namespace tw::content
