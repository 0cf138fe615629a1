#pragma once

#include <filesystem>
#include <memory>

#include "state/authored_data.hpp"

namespace tw {
class World;
}

namespace tw::content {

/// The assets folder of this build.
std::filesystem::path DefaultAssetsDir();

/// Places what the loading scene holds for the game state and analytics, each persistent singleton on its own
/// node: "FirebaseManager" (the analytics wrapper, for the whole run) and "DataGameManager" with the authored
/// tables of `assets_dir`/data, whose upgrade and collection events the wrapper listens to. The manager loads the
/// saved record before its first frame.
///
/// Authored data that does not load is an authoring fault with no fallback: the error (file and key) is logged,
/// no game state is placed, so the saved record is never fitted to missing tables, and the app is asked to quit.
/// Returns whether the data loaded.
bool PlaceGameState(World& world, const std::filesystem::path& assets_dir = DefaultAssetsDir());

/// Places the game-state singletons the hub holds, each on its own node: "PlayerStats", "ShopManager" and
/// "PlayerInventory". They read the loaded record when created, so the loading scene must have run first; the
/// inventory is handed the remote bonus-scale interval (0 without remote values). On later hub loads the copies
/// remove themselves.
void PlaceHubGameState(World& world);

/// The authored data the last successful PlaceGameState loaded (the customers, for the hub's queue); nullptr before.
std::shared_ptr<const AuthoredData> LoadedAuthoredData();

}  // namespace tw::content
