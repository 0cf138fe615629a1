/*
 * Builds the settings popup and the map popup as node trees under one shared canvas and stores a
 * handle to each popup's component in the UI manager. Both are made the same way: a popup frame
 * supplies the root and the panel, the component goes on the root, and the controls go on the
 * panel with their clicks bound to the component. TakeParts then hands over the frame's parts and
 * the root is switched off. The map's ad watcher goes straight into the UI manager.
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
#include "ui/kit/ui_kit.hpp"
#include "ui/map_menu.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_setting_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

// One toggle row: the icon on the left, the switch on the right; entry 0 is the off look, entry 1 the on look.
std::array<Handle<Node>, 2> ToggleRow(World& world, Node& panel, const std::string& name, const std::string& icon,
                                      float y, Button*& button) {
  // The row carries both the image and the button, so the whole 700 x 160 band takes the tap, not
  // just the switch drawn in it.
  Node& row = Element(world, panel, name, {0, y}, {700, 160});
  row.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kSeaDeep, 0.12f);
  button = row.AddComponent<Button>();
  std::array<Handle<Node>, 2> looks;
  // Both looks fill the same row, one over the other. For icon "music" the second pass loads
  // ui/icon_music_on.svg and ui/toggle_on.svg. Neither look is hidden here; choosing one is left
  // to whoever holds the returned handles.
  for (int on = 0; on < 2; ++on) {
    Node& look = ui_kit::Stretched(world, row, on ? "On" : "Off");
    const char* state = on ? "on" : "off";
    Picture(Element(world, look, "Icon", {-250, 0}, {120, 120}), "ui/icon_" + icon + "_" + state + ".svg")
        .raycast_target = false;
    // The label tests for "music" alone, so another icon name would read Sound.
    Label(Element(world, look, "Name", {-40, 0}, {260, 90}), icon == "music" ? "Music" : "Sound", 52, ui_kit::kInk);
    Picture(Element(world, look, "Switch", {230, 0}, {180, 96}), std::string("ui/toggle_") + state + ".svg")
        .raycast_target = false;
    looks[on] = look.GetHandle();
  }
  return looks;
}

UISettingManager& PlaceSettings(World& world, Node& canvas) {
  const PopupParts parts = PopupFrame(world, canvas, "SettingsMenu", "Settings");
  Node& panel = parts.rect_main.Get()->GetNode();
  auto* setting = parts.obj_main.Get()->AddComponent<UISettingManager>();
  Button* music = nullptr;
  Button* sound = nullptr;
  // ToggleRow fills the button pointers through its last argument; they are null until then, so
  // the click bindings have to come after both calls.
  setting->obj_music_btn = ToggleRow(world, panel, "MusicToggle", "music", 170, music);
  setting->obj_sound_btn = ToggleRow(world, panel, "SoundToggle", "sound", -40, sound);
  music->on_click.Add(setting, &UISettingManager::MusicBtn);
  sound->on_click.Add(setting, &UISettingManager::SoundBtn);
  TextButton(world, panel, "ResumeButton", "ui/btn_green.svg", {0, -340}, "Resume")
      .on_click.Add(setting, &UISettingManager::CloseBtn);
  CloseButton(world, panel).on_click.Add(setting, &UISettingManager::CloseBtn);
  TakeParts(*setting, parts);
  parts.obj_main.Get()->SetActive(false);
  return *setting;
}

MapMenu& PlaceMap(World& world, Node& canvas, UIManager& switcher) {
  const PopupParts parts = PopupFrame(world, canvas, "MapMenu", "Sea Map");
  Node& panel = parts.rect_main.Get()->GetNode();
  auto* map = parts.obj_main.Get()->AddComponent<MapMenu>();
  // The chart itself is a control: every place on it is still to come.
  Node& chart = Element(world, panel, "Chart", {0, 160}, {400, 445});
  Picture(chart, "ui/map_panel.svg");
  // The drawing's own text band, y 730-900 of its 980.
  Label(Element(world, chart, "Caption", {0, -147}, {360, 60}), "New harbours", 36, ui_kit::kInk);
  chart.AddComponent<Button>()->on_click.Add(map, &MapMenu::ActiveComingSoon);
  TextButton(world, panel, "SailButton", "ui/btn_blue.svg", {0, -160}, "Set sail")
      .on_click.Add(map, &MapMenu::ActiveComingSoon);
  CloseButton(world, panel).on_click.Add(map, &MapMenu::CloseButton);

  // As a child of the map's panel, the ad panel is shown and hidden together with the popup.
  NativeAdWatcher* ads = BuildNativeAdPanel(world, &panel, "NativeMap", "map");
  auto* ads_rect = ads->GetNode().GetComponent<RectTransform>();
  // Between the sail button and the panel's bottom rim, clear of both.
  ads_rect->anchor_offset = {0, -380};
  ads_rect->SetScale({0.72f, 0.72f});
  switcher.native_ads_map = Handle<NativeAdWatcher>(ads);

  Node& notice = Element(world, panel, "ComingSoon", {0, 160}, {640, 200});
  notice.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kInk, 0.85f);
  Label(Element(world, notice, "Text", {0, 0}, {560, 160}), "Coming soon!", 64, ui_kit::kGold);
  // The notice is switched off on its own; hiding the root alone would let it appear as soon as
  // the map opens.
  notice.SetActive(false);

  TakeParts(*map, parts);
  map->obj_comingsoon = notice.GetHandle();
  parts.obj_main.Get()->SetActive(false);
  return *map;
}

}  // namespace

void PlaceSettingAndMap(World& world, UIManager& switcher) {
  Canvas& popups = CreateCanvas(world, "PopupCanvas", kPopupOrder);
  switcher.ui_setting_manager = Handle<UISettingManager>(&PlaceSettings(world, popups.GetNode()));
  switcher.map_menu = Handle<MapMenu>(&PlaceMap(world, popups.GetNode(), switcher));
}

}  // namespace tw::content
