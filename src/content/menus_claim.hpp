#pragma once

namespace tw {
class UIManager;
class World;
}  // namespace tw

namespace tw::content {

/// The popups' canvas of the hub with the claim-money popup and the coin burst, wired to `switcher`.
void PlaceClaimMenu(World& world, UIManager& switcher);

/// The hub's panel switcher with every popup it opens.
void PlaceMenus(World& world);

}  // namespace tw::content
