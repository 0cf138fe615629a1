#pragma once

#include <filesystem>
#include <string>

#include "app/options.hpp"

namespace tw {
class World;
}

namespace tw::app {

/// Gives `world` every outside service the game talks to: on this machine the preferences store, the analytics
/// and attribution files of `data_dir`, the remote configuration document, the local clock, reachability and the
/// local notifications, the link opener (recording only, headless); simulated, the two ad networks with their native
/// ads, the social login and the in-app review. The only
/// place that provides services for the game. False, with `error` set, when the preferences store cannot be
/// opened: the game must not run without saving progress. A missing analytics or attribution file is logged
/// and the run goes on without it.
bool ProvideGameServices(World& world, const Options& options, const std::filesystem::path& data_dir,
                         std::string& error);

}  // namespace tw::app
