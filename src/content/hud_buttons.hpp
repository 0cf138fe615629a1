#pragma once

namespace tw {
class UIManager;
class World;
}  // namespace tw

namespace tw::content {

/// The HUD on a canvas of its own: the three counters down the top-left corner, the popup buttons down the right
/// edge with the exit button beside the top one, and the fishing instructions; wired to `switcher`.
void PlaceHud(World& world, UIManager& switcher);

}  // namespace tw::content
