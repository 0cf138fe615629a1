#pragma once

namespace tw {

class World;

/// An engine service that takes part in the frame (input, physics, tweens, camera, rendering). Systems are owned by
/// the world, one per type, and called in the order of their places (system_order.hpp).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void Input(World&) {}
  /// One fixed step of the simulation, contacts delivered before it returns.
  virtual void PhysicsStep(World&, float /*dt*/) {}
  virtual void Tweens(World&) {}
  virtual void AfterFrame(World&) {}
  virtual void Render(World&) {}
  /// A scene finished loading and its start callbacks ran.
  virtual void SceneLoaded(World&) {}
};

}  // namespace tw
