#pragma once

namespace tw {
class UIManager;
class World;
}  // namespace tw

namespace tw::content {

/// The settings popup and the map popup with its native ad panel, on one canvas, wired to `switcher`.
void PlaceSettingAndMap(World& world, UIManager& switcher);

}  // namespace tw::content
