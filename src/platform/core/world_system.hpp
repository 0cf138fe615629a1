#pragma once

namespace tw {

class World;
class Node;

/// An engine service that takes part in the frame (input, physics, tweens, camera, rendering). Systems are owned by
/// the world, one per type, and called in the order they were added.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void Input(World&) {}
  /// One fixed step of the simulation, contacts delivered before it returns.
  virtual void PhysicsStep(World&, float /*dt*/) {}
  virtual void Tweens(World&) {}
  virtual void AfterFrame(World&) {}
  virtual void Render(World&) {}
  /// A node's destroy is about to take effect (its components already got their destroyed callbacks).
  virtual void NodeDestroyed(World&, Node&) {}
  /// A scene finished loading and its start callbacks ran.
  virtual void SceneLoaded(World&) {}
};

}  // namespace tw
