/*
 * Requests only set flags and queue work, and FinishDestroys carries it out. It first turns
 * delayed destroys that have come due into ordinary requests, then drains the component and node
 * queues until callbacks add nothing more. Each destroyed object is marked, leaves a hole in the
 * running list and is parked in the graveyard, so raw pointers to it stay readable. SweepDestroyed
 * comes last, because it drops those pointers from the lists before the memory goes.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/guarded_call.hpp"

// Destroys: requested at once, taking effect at the end of the frame, each costing what it removes.
namespace tw {

void World::Destroy(Node* node, double delay_seconds) {
  if (!node || node->IsDestroyed()) return;
  if (delay_seconds > 0) {
    // Requested at time 10 with a delay of 2, the node goes in the first FinishDestroys that sees
    // a time of 12 or more. The handle lets it be destroyed earlier by other means.
    delayed_destroys_.push_back({node->GetHandle(), time_.time + delay_seconds});
    return;
  }
  RequestDestroy(*node);
}

void World::Destroy(Component* component) {
  // The flag also covers components whose node was already requested, so a component enters the
  // queue at most once.
  if (!component || component->IsDestroyed() || component->destroy_requested_) return;
  component->destroy_requested_ = true;
  ++running_version_;
  component_destroy_queue_.push_back(component);
}

void World::RequestDestroy(Node& node) {
  if (node.destroy_requested_) return;
  ++running_version_;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->destroy_requested_ = true;
    for (auto& c : n->components_) c->destroy_requested_ = true;
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  // Only the top node is queued, since DestroyNow takes its whole subtree.
  destroy_queue_.push_back(node.GetHandle());
}

void World::FinishDestroys() {
  std::vector<Handle<Node>> due;
  std::erase_if(delayed_destroys_, [&](const DelayedDestroy& d) {
    if (d.due > time_.time) return false;
    due.push_back(d.node);
    return true;
  });
  for (auto& h : due)
    if (Node* n = h.Get()) RequestDestroy(*n);
  // Destroyed callbacks may destroy more; keep going until nothing is left.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Component*> comps;
    // Swapped out first, so a callback that requests another destroy appends to the member queue
    // for the next pass and does not disturb this loop.
    comps.swap(component_destroy_queue_);
    for (Component* c : comps)
      if (!c->IsDestroyed()) DestroyComponentNow(*c);
    std::vector<Handle<Node>> nodes;
    nodes.swap(destroy_queue_);
    // Through handles: a node already destroyed with an earlier subtree of this batch reads empty.
    for (auto& h : nodes)
      if (Node* n = h.Get()) DestroyNow(*n);
  }
  if (!graveyard_.empty()) SweepDestroyed();
}

void World::DestroyComponentNow(Component& c) {
  SendDisable(c);
  if (c.created_) GuardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
  MarkDestroyed(c);
  auto& list = c.node_->components_;
  // Searched only after the callback, which may have changed the list. Ownership moves to the
  // graveyard, so the component outlives its removal from the node.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::DestroyNow(Node& node) {
  std::vector<Component*> comps;
  CollectSubtree(node, comps, false);
  // The whole subtree is disabled before the first OnDestroy runs.
  for (Component* c : comps) SendDisable(*c);
  for (Component* c : comps)
    if (c->created_ && !c->IsDestroyed()) GuardedCall(*c, "OnDestroy", [&] { c->OnDestroy(); });

  // Collected again: a destroyed callback may have added components or children to the subtree.
  comps.clear();
  CollectSubtree(node, comps, false);
  for (Component* c : comps) MarkDestroyed(*c);
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->destroyed_ = true;
    for (auto& child : n->children_)
      if (!child->destroyed_) stack.push_back(child.get());
  }
  LeaveParent(node);
}

void World::MarkDestroyed(Component& c) {
  scheduler_.Forget(c);
  c.destroyed_ = true;
  if (c.listed_) {
    // A hole keeps every other component's slot valid, where erasing here would shift them.
    components_[c.slot_] = nullptr;
    idle_hooks_[c.slot_] = Component::kEveryHook;
    c.listed_ = false;
    ++component_holes_;
  }
}

void World::LeaveParent(Node& node) {
  // This reference keeps the node, and through it the subtree, allocated once the parent's list
  // lets go of it.
  graveyard_.push_back(node.shared_from_this());
  Node* parent = node.parent_;
  node.parent_ = nullptr;
  if (!parent) {
    roots_to_compact_ = true;
  } else if (!parent->children_to_compact_) {
    parent->children_to_compact_ = true;
    parents_to_compact_.push_back(parent);
  }
}

void World::SweepDestroyed() {
  auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
  std::erase_if(added_, destroyed);
  std::erase_if(pending_start_, destroyed);
  std::erase_if(batch_, destroyed);
  auto gone = [](const std::shared_ptr<Node>& n) { return n->IsDestroyed(); };
  for (Node* parent : parents_to_compact_) {
    std::erase_if(parent->children_, gone);
    parent->children_to_compact_ = false;
  }
  parents_to_compact_.clear();
  if (roots_to_compact_) std::erase_if(roots_, gone);
  roots_to_compact_ = false;
  // With 100 slots, 50 holes are left alone and 51 trigger the squeeze. Slots are then renumbered,
  // because MarkDestroyed indexes by them.
  if (component_holes_ * 2 > components_.size()) {
    std::erase(components_, nullptr);
    component_holes_ = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    RelistHooks();
  }
  // Freed last, so whatever their destructors reach finds every list already clean.
  std::vector<std::shared_ptr<Object>> dead;
  dead.swap(graveyard_);
}

}  // namespace tw
