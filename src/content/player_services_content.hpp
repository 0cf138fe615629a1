#pragma once

namespace tw {
class World;
}

namespace tw::content {

/// Places what the loading scene holds for the player services, each on its own node that goes with the scene:
/// "NotificationControl" with the game's notification texts (one start, so one series, per launch),
/// "FacebookManager" (the social-login start) and "RateCtrl" with the store link of assets/data/rating.json, which
/// survives scene loads (one per run). They reach their services through the world's registry.
void PlacePlayerServices(World& world);

}  // namespace tw::content
