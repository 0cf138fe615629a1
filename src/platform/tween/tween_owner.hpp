#pragma once

#include <cstddef>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"

namespace tw {

class World;

/// What a tween belongs to: a node, a component, or nothing. The owner's destroy kills its tweens without
/// completion, so a setter that touches the owner never runs on a dead object. Give an owner whenever the
/// tween's callbacks touch a scene object; an ownerless tween is given the world it runs in, and lives until it
/// ends or is killed, across scene loads.
class TweenOwner {
 public:
  TweenOwner(std::nullptr_t) {}
  /// No owner: the tween runs in `world`.
  TweenOwner(World& world) : world_(&world) {}
  TweenOwner(Node* node) : object_(node), node_(node), has_owner_(node != nullptr) {}
  TweenOwner(Node& node) : TweenOwner(&node) {}
  TweenOwner(Component* component)
      : object_(component), node_(component ? &component->GetNode() : nullptr), has_owner_(component != nullptr) {}
  TweenOwner(Component& component) : TweenOwner(&component) {}

  bool HasOwner() const { return has_owner_; }
  /// The owner, empty once it is destroyed (and always for an ownerless tween).
  const Handle<Object>& Target() const { return object_; }
  /// The owner itself, or the node of an owning component: its pending destroy holds the tween still.
  const Handle<Node>& OwnerNode() const { return node_; }
  /// The world of the owner, or the one an ownerless tween was given; nullptr when there is none (an owner that
  /// is gone, or nothing given).
  World* GetWorld() const;

 private:
  Handle<Object> object_;
  Handle<Node> node_;
  bool has_owner_ = false;
  World* world_ = nullptr;  // ownerless tweens only: the world holds its tweens, so it outlives them
};

}  // namespace tw
