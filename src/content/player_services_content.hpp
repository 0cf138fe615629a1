#pragma once

namespace tw {
class World;
}

namespace tw::content {

/// Places what the loading scene holds for the player services, each on its own node that goes with the scene:
/// "NotificationControl" with the game's notification texts (one start, so one series, per launch) and
/// "FacebookManager" (the social-login start). Both reach their services through the world's registry.
void PlacePlayerServices(World& world);

}  // namespace tw::content
