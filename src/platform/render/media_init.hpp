#pragma once

namespace tw {

/// Starts the SDL image and font libraries once per process. The software renderer needs no video subsystem, so
/// headless runs and tests never open a display. Returns false (logged) when a library cannot start.
bool EnsureMediaLibraries();

}  // namespace tw
