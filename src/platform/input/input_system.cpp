/*
 * Polls the backend once a frame and turns its events into key sets, pointer state and pointer
 * calls. A press is offered to the routers in the order they were added; the first to take it
 * receives its drags and release, and a press nobody takes goes to the world pointer events
 * instead.
 */
#include "platform/input/input_system.hpp"

#include "platform/core/world.hpp"

namespace tw {

// The caller must keep the token: once it is released the router gets no more calls, and the next
// BeginFrame removes its entry.
std::shared_ptr<InputSystem::RouterToken> InputSystem::AddRouter(Router router) {
  auto token = std::make_shared<RouterToken>();
  routers_.push_back({token, std::move(router)});
  return token;
}

void InputSystem::BeginFrame() {
  // Only the one-frame edges are cleared; held lasts until the release arrives.
  pointer_.pressed = pointer_.released = false;
  world_pointer_.pressed = world_pointer_.released = false;
  pressed_keys_.clear();
  released_keys_.clear();
  std::erase_if(routers_, [](const RouterEntry& r) { return r.token.expired(); });
}

void InputSystem::Input(World& world) {
  BeginFrame();
  events_.clear();
  backend_->Poll(world, events_);
  for (const InputEvent& e : events_) Apply(world, e);
}

InputSystem::Router* InputSystem::Owner() {
  auto owner = owner_.lock();
  if (!owner) return nullptr;
  for (auto& r : routers_)
    if (r.token.lock() == owner) return &r.route;
  return nullptr;
}

void InputSystem::Apply(World& world, const InputEvent& e) {
  (void)world;
  switch (e.type) {
    case InputEvent::Type::KeyDown:
      // A repeated down for a held key fails to insert, so it does not count as a new press.
      if (held_keys_.insert(e.key).second) pressed_keys_.insert(e.key);
      return;
    case InputEvent::Type::KeyUp:
      if (held_keys_.erase(e.key)) released_keys_.insert(e.key);
      return;
    default: break;
  }
  PointerEvent pe;
  pe.position = e.position;
  // A press at x 100 followed by a move to x 110 gives a delta of 10; without a held press the
  // delta is zero.
  pe.delta = pointer_.held ? e.position - last_event_position_ : Vec2{};
  last_event_position_ = e.position;
  pointer_.position = e.position;
  world_pointer_.position = e.position;

  if (e.type == InputEvent::Type::PointerDown) {
    if (pointer_.held) return;  // a second down without an up (a lost event): keep the running press
    pointer_.held = pointer_.pressed = true;
    press_position_ = e.position;
    pe.press_position = e.position;
    press_taken_ = false;
    owner_.reset();
    // Iterates over a copy, so a router may add others during its call.
    auto routers = routers_;
    for (auto& r : routers) {
      if (r.token.expired()) continue;
      // Stays false if the router throws, and the press then passes to the next one.
      bool taken = false;
      World::Guard("pointer down", [&] { taken = r.route(Phase::Down, pe); });
      if (taken) {
        press_taken_ = true;
        owner_ = r.token;
        break;
      }
    }
    if (!press_taken_) {
      world_pointer_.held = world_pointer_.pressed = true;
      world_pointer_down.Raise(pe);
    }
    return;
  }
  pe.press_position = press_position_;
  if (!pointer_.held) return;  // hover moves and stray ups carry no press
  Phase phase = e.type == InputEvent::Type::PointerUp ? Phase::Up : Phase::Drag;
  if (phase == Phase::Up) {
    pointer_.held = false;
    pointer_.released = true;
  }
  // Tests the flag and not the owner, so when the owner's token is gone the rest of its press is
  // dropped and never reaches the world.
  if (press_taken_) {
    if (Router* route = Owner()) World::Guard("pointer event", [&] { (*route)(phase, pe); });
  } else if (phase == Phase::Drag) {
    world_pointer_drag.Raise(pe);
  } else {
    world_pointer_.held = false;
    world_pointer_.released = true;
    world_pointer_up.Raise(pe);
  }
  // Cleared only after delivery, because Owner() still needs the token for the release.
  if (phase == Phase::Up) {
    press_taken_ = false;
    owner_.reset();
  }
}

}  // namespace tw
