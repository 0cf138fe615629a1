#pragma once

#include "platform/core/world_system.hpp"

namespace tw {

/// Runs every virtual camera after every frame (after the components' own after-frame callbacks, so a target
/// changed there is seen in the same frame), and makes them find their scene objects again after a scene load.
class CameraRigSystem final : public WorldSystem {
 public:
  void AfterFrame(World& world) override;
  void SceneLoaded(World& world) override;
};

}  // namespace tw
