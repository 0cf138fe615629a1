#pragma once

#include <filesystem>

#include "animation/animation_stack_data.hpp"
#include "content/hub_settings.hpp"
#include "content/sea_data.hpp"

namespace tw {
class World;
}

namespace tw::content {

/// Places the harbour of "1_Hub World" from the art at the 1080x1920 reference layout and the values of
/// `assets_dir`/data/hub.json and data/sea.json: the parallax layers and the sea, the boat with the player, its rod
/// mount, its launcher and the three zones with their indicators, the four sea markers, the camera rig with
/// "CameraBounds", the game manager, the tutorial and its hints, the floating joystick, the action button and the
/// feeding belt; the player is animated by the stack of data/animation/player.json. A file that does not load is
/// an authoring fault: its error (file and key) is logged, nothing is placed and the app is asked to quit. Returns
/// whether the hub was placed.
bool PlaceHub(World& world, const std::filesystem::path& assets_dir);

/// The same with the settings, the player's animation stack and the sea (data/sea.json) already read.
void PlaceHub(World& world, const HubSettings& settings, const AnimationStackData& player_stack, const SeaData& sea);

}  // namespace tw::content
