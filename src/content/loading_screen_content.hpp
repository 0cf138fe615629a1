#pragma once

namespace tw {
class World;
}

namespace tw::content {

/// Places the loading screen (background, logo and progress bar) and its `MainLoading`, which waits for the
/// start-up gate placed before it in the same scene.
void PlaceLoadingScreen(World& world);

}  // namespace tw::content
