#pragma once

#include <filesystem>

namespace tw {
class World;
}

namespace tw::content {

/// Builds the processing scene: the galley camera, the board, the manager with its knife and cooking set, the
/// squid's ink, the counters, the cooking bar and the done button. Registers the scene's templates (the fish on
/// the board and in the pan, the meat, the knives, the confirm panel) on first use. False when its data does
/// not load: the error is logged and the run quits.
bool PlaceProcessing(World& world, const std::filesystem::path& assets_dir);

}  // namespace tw::content
