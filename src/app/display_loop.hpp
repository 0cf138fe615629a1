#pragma once

#include <memory>
#include <string>

#include "app/options.hpp"

namespace tw {
class World;
}

namespace tw::app {

/// The media side of a run: the window (or the headless image), where input comes from, the sound device, the
/// screenshots to take. Opened before the first scene loads, so the scene's canvases and sounds find them.
class DisplayLoop {
 public:
  /// Null with `error` set when the window cannot open or the input script cannot be read.
  static std::unique_ptr<DisplayLoop> Open(World& world, const Options& options, std::string& error);
  virtual ~DisplayLoop() = default;

  /// Runs frames until the window closes, the world asks to quit or the frame limit is reached; returns the exit
  /// code (1 when a screenshot could not be written).
  virtual int Run(World& world) = 0;
};

}  // namespace tw::app
