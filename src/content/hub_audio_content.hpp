#pragma once

#include <filesystem>

namespace tw {
class World;
}

namespace tw::content {

/// Places "AudioManager", the run's one sound player, with a source per effect and the looping music. It belongs
/// in the loading scene, which a run loads once, so there is never a second copy. The music's volume is
/// "volume_bg" of `assets_dir`/data/hub.json; a file that does not load is logged (file and key), nothing is
/// placed and the app is asked to quit. Returns whether it was placed.
bool PlaceAudioManager(World& world, const std::filesystem::path& assets_dir);

}  // namespace tw::content
