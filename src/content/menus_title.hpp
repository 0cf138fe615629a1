#pragma once

namespace tw {
class World;
}  // namespace tw

namespace tw::content {

/// The title overlay over the harbour: the logo and Play on a canvas above the HUD, the camera resting on the boat.
void PlaceTitle(World& world);

}  // namespace tw::content
