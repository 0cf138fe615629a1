/*
 * Creates the hub's `UIManager` on its own node and passes it to the panel builders in turn.
 */
#include "content/menus_screens.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

void PlaceMenus(World& world) {
  auto* switcher = world.CreateNode("UIManager")->AddComponent<UIManager>();
  // Must run before `PlaceCollection`, which hangs its badge on the button made here.
  PlaceHud(world, *switcher);
  PlaceSettingAndMap(world, *switcher);
  PlaceCollection(world, *switcher);
  PlaceShopMenu(world, *switcher);
  PlaceClaimMenu(world, *switcher);
  PlaceNoAdsOffer(world, *switcher);
  PlaceRatingMenu(world, *switcher);
  PlaceNoInternet(world, *switcher);
}

}  // namespace tw::content
