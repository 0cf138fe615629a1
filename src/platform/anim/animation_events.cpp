/*
 * Keeps named callbacks on a node and runs them when a clip event fires. RegisterAnimationEvent
 * finds or adds the registry on the owner's node and files the callback there; Fire drops the
 * entries of dead owners, copies the matches and runs them in order of registration.
 */
#include "platform/anim/animation_events.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void AnimationEventRegistry::Register(std::string name, Component& owner, std::function<void()> operation) {
  // Names are never erased, so Fire still returns true once their owners are gone.
  known_.insert(name);
  entries_.push_back({std::move(name), Handle<Component>(&owner), std::move(operation)});
}

bool AnimationEventRegistry::Fire(std::string_view name) {
  std::erase_if(entries_, [](const Entry& e) { return e.owner.Expired(); });
  // A copy: an operation may register more, or destroy its own component.
  std::vector<Entry> due;
  for (const Entry& e : entries_)
    if (e.name == name) due.push_back(e);
  for (const Entry& e : due) {
    Component* owner = e.owner.Get();
    // An earlier operation of this same round may have destroyed this owner.
    if (!owner) continue;
    World::Guard("animation event '" + e.name + "' of " + std::string(owner->TypeName()) + " on '" +
                     owner->GetNode().Name() + "'",
                 e.operation);
  }
  return known_.find(name) != known_.end();
}

void RegisterAnimationEvent(Component& owner, std::string name, std::function<void()> operation) {
  Node& node = owner.GetNode();
  auto* registry = node.GetComponent<AnimationEventRegistry>();
  if (!registry) registry = node.AddComponent<AnimationEventRegistry>();
  registry->Register(std::move(name), owner, std::move(operation));
}

}  // namespace tw
