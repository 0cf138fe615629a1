#pragma once

namespace tw {
class World;
}  // namespace tw

namespace tw::content {

/// The hub's panel switcher with the HUD and every popup it opens.
void PlaceMenus(World& world);

}  // namespace tw::content
