#pragma once

namespace tw {
class UIManager;
class World;
}  // namespace tw

namespace tw::content {

/// The hub's panel switcher with the HUD and every popup it opens.
void PlaceMenus(World& world);

/// The HUD on a canvas of its own: the three counters down the top-left corner, the popup buttons down the right
/// edge with the exit button beside the top one, the fishing instructions and the main native ad panel.
void PlaceHud(World& world, UIManager& switcher);
/// The settings popup and the map popup with its native ad panel, on one canvas.
void PlaceSettingAndMap(World& world, UIManager& switcher);
/// The fish collection popup on a canvas of its own, the new-fish notice over the harbour and the new-fish badge
/// on the HUD's collection button (so after the HUD, and before the claim popup, which opens over it).
void PlaceCollection(World& world, UIManager& switcher);
/// The shop with its gift popup, on a canvas of its own.
void PlaceShopMenu(World& world, UIManager& switcher);
/// The claim-money popup and, above it, the coin burst, each on a canvas of its own.
void PlaceClaimMenu(World& world, UIManager& switcher);
/// The ad-free offer popup on a canvas of its own.
void PlaceNoAdsOffer(World& world, UIManager& switcher);
/// The full-screen no-internet overlay, above every popup, hidden until the watchdog shows it.
void PlaceNoInternet(World& world, UIManager& switcher);

/// The rating prompt on a canvas of its own, with the simulated review dialog above the popups.
void PlaceRatingMenu(World& world, UIManager& switcher);
/// The dialog of the simulated in-app review, shown while a launch of the simulator runs.
void PlaceSimReviewScreen(World& world);

/// The title overlay over the harbour: the logo and Play on a canvas above the HUD, the camera resting on the boat.
void PlaceTitle(World& world);

}  // namespace tw::content
