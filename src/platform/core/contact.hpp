#pragma once

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Node;
class Component;

/// One side's view of a physics contact, delivered to every component of both nodes. `other_collider` is the
/// collider component of the other node; the physics layer fills in what it knows.
struct Contact2D {
  Handle<Component> self_collider;
  Handle<Component> other_collider;
  Handle<Node> other_node;
  bool trigger = false;  // true when either collider is a trigger: no collision response, overlap only
  Vec2 point;
  Vec2 normal;
};

}  // namespace tw
