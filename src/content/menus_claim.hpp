#pragma once

namespace tw {
class UIManager;
class World;
}  // namespace tw

namespace tw::content {

/// The claim-money popup and, above it, the coin burst, each on a canvas of its own, wired to `switcher`.
void PlaceClaimMenu(World& world, UIManager& switcher);

}  // namespace tw::content
