/*
 * Keeps the scene tree consistent while nodes are switched, moved and looked up, and converts
 * between local and world space by walking the parent links. World values are computed from the
 * chain of local ones on each call, not stored. A node with a parent sits in that parent's child
 * list, one without in the world's root list. Changes of layer, active flag or parent raise the
 * world's running_version_, and the world is told when a node's effective activity changes.
 */
#include "platform/core/node.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_flag_) return false;
  return true;
}

void Node::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  ++world_->running_version_;
}

void Node::SetActive(bool active) {
  if (active_flag_ == active) return;
  ++world_->running_version_;
  bool was = ActiveInTree();
  active_flag_ = active;
  bool now = ActiveInTree();
  // Under an inactive ancestor the flag is stored but the effective state stays false, so the
  // world is not called.
  if (was == now || destroy_requested_) return;
  if (now)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

void Node::SetParent(Node* parent, bool keep_world) {
  if (parent == parent_) return;
  // Either case would close a loop in the parent links, and every walk up the tree would then
  // never end.
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    Log::Error("cannot parent node '" + name_ + "' under its own descendant");
    return;
  }
  ++world_->running_version_;
  // The world pose and activity must be read before the links change, since they are computed
  // through the old parent.
  Vec2 pos = Position();
  float rot = Rotation();
  Vec2 scale = WorldScale();
  bool was_active = ActiveInTree();

  // Holds the node alive between leaving the old list and joining the new one, as the list may own
  // the last reference.
  std::shared_ptr<Node> self;
  auto take = [&](std::vector<std::shared_ptr<Node>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      self = *it;
      list.erase(it);
    }
  };
  if (parent_)
    take(parent_->children_);
  else
    take(world_->roots_);
  if (!self) return;

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
  } else {
    scene_ = world_->current_scene_;
    world_->roots_.push_back(self);
  }
  persistent_ = false;

  // Moving into a doomed subtree dooms this node too; moving out of one does not save it, but it is no longer
  // reached through the old parent, so it needs its own place in the destroy queue.
  if (parent && parent->destroy_requested_ && !destroy_requested_) {
    world_->RequestDestroy(*this);
  } else if (destroy_requested_ && !(parent && parent->destroy_requested_)) {
    world_->destroy_queue_.push_back(GetHandle());
  }

  // Restored before the activity change below, so the world activates the node in its final place.
  if (keep_world) {
    SetPosition(pos);
    SetRotation(rot);
    // Divides out the new parent's scale: world scale 4 under a parent of scale 2 gives local 2.
    // On an axis where the parent's scale is 0, the world scale itself becomes the local one.
    Vec2 parent_scale = parent ? parent->WorldScale() : Vec2{1, 1};
    SetLocalScale({parent_scale.x != 0 ? scale.x / parent_scale.x : scale.x,
                   parent_scale.y != 0 ? scale.y / parent_scale.y : scale.y});
  }
  ++transform_version_;

  bool now_active = ActiveInTree();
  if (was_active != now_active && !destroy_requested_) {
    if (now_active)
      world_->Activate(*this);
    else
      world_->Deactivate(*this);
  }
}

// Takes the first matching child at each level and does not go back to try a later sibling of the
// same name. An empty path gives this node itself, and a trailing slash is ignored: "a/" finds the
// same node as "a".
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : current->children_) {
      if (!child->destroy_requested_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current);
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

std::size_t Node::ChildIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void Node::MoveToLastChild() {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  // Rotating by one keeps the order of the others: moving A in A, B, C gives B, C, A.
  std::rotate(it, it + 1, list.end());
}

// Each level scales, then rotates, then shifts, from this node up to the root. For a root at (10,
// 0), turned 90 degrees with scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec2 Node::TransformPoint(Vec2 local) const {
  Vec2 v = local;
  for (const Node* n = this; n; n = n->parent_) {
    v = Rotate({v.x * n->local_scale_.x, v.y * n->local_scale_.y}, n->local_rotation_) + n->local_position_;
  }
  return v;
}

// Undoes TransformPoint, so both the levels and the steps run in reverse: root first, and shift,
// rotation, scale within a level. Parent links only lead upwards, hence the collected chain.
Vec2 Node::InverseTransformPoint(Vec2 world) const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  Vec2 v = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node* n = *it;
    v = Rotate(v - n->local_position_, -n->local_rotation_);
    // A zero scale has no inverse; the coordinate becomes 0 instead of infinity or NaN.
    v.x = n->local_scale_.x != 0 ? v.x / n->local_scale_.x : 0;
    v.y = n->local_scale_.y != 0 ? v.y / n->local_scale_.y : 0;
  }
  return v;
}

Vec2 Node::TransformDirection(Vec2 local) const { return Rotate(local, Rotation()); }

// The local position is expressed in the parent's space, so the parent transforms it and this
// node's own rotation and scale play no part.
Vec2 Node::Position() const { return parent_ ? parent_->TransformPoint(local_position_) : local_position_; }

void Node::SetPosition(Vec2 world_position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world_position) : world_position);
}

float Node::Rotation() const {
  float r = 0;
  for (const Node* n = this; n; n = n->parent_) r += n->local_rotation_;
  return r;
}

void Node::SetRotation(float world_degrees) {
  SetLocalRotation(parent_ ? world_degrees - parent_->Rotation() : world_degrees);
}

Vec2 Node::WorldScale() const {
  Vec2 s{1, 1};
  for (const Node* n = this; n; n = n->parent_) s = {s.x * n->local_scale_.x, s.y * n->local_scale_.y};
  return s;
}

// The back pointer and the list entry are in place before the world hears of the component. The
// reference is taken first because the move empties the shared pointer.
void Node::Attach(std::shared_ptr<Component> component) {
  component->node_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(ref);
}

}  // namespace tw
