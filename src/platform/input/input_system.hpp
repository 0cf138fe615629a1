#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/world_system.hpp"
#include "platform/input/input_backend.hpp"

namespace tw {

/// The pointer as one frame sees it. `position` is the last known one, kept after release.
struct PointerState {
  Vec2 position;
  bool held = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

/// Reads the backend at the input phase of every frame, keeps pointer and key state, and hands pointer events to
/// the routers (the UI) before the world: a press a router takes, with its drags and release, never reaches the
/// world's pointer.
class InputSystem : public WorldSystem {
 public:
  InputSystem() : backend_(std::make_unique<NoInput>()) {}
  explicit InputSystem(std::unique_ptr<InputBackend> backend) : backend_(std::move(backend)) {}

  void SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }
  InputBackend& Backend() const { return *backend_; }

  void Input(World& world) override;

  /// Everything the pointer did this frame.
  const PointerState& Pointer() const { return pointer_; }
  /// The pointer as the world sees it: a press taken by the UI is neither held, pressed nor released here.
  const PointerState& WorldPointer() const { return world_pointer_; }
  bool KeyHeld(const std::string& key) const { return held_keys_.count(key) != 0; }
  bool KeyPressed(const std::string& key) const { return pressed_keys_.count(key) != 0; }
  bool KeyReleased(const std::string& key) const { return released_keys_.count(key) != 0; }

  /// World pointer events (what no router took), raised during the input phase.
  Event<const PointerEvent&> world_pointer_down;
  Event<const PointerEvent&> world_pointer_drag;
  Event<const PointerEvent&> world_pointer_up;

  /// A router sees every pointer event first. On a press it returns whether it takes it; a taken press's moves and
  /// release go to the same router. It is dropped when the returned token dies.
  enum class Phase { Down, Drag, Up };
  using Router = std::function<bool(Phase, const PointerEvent&)>;
  struct RouterToken {};
  [[nodiscard]] std::shared_ptr<RouterToken> AddRouter(Router router);

  /// Applies one event at once, outside the frame (tests use it to set up state).
  void Apply(World& world, const InputEvent& event);

 private:
  struct RouterEntry {
    std::weak_ptr<RouterToken> token;
    Router route;
  };
  void BeginFrame();
  Router* Owner();

  std::unique_ptr<InputBackend> backend_;
  std::vector<InputEvent> events_;
  PointerState pointer_;
  PointerState world_pointer_;
  Vec2 press_position_;
  Vec2 last_event_position_;
  std::vector<RouterEntry> routers_;
  std::weak_ptr<RouterToken> owner_;  // the router that took the current press
  bool press_taken_ = false;
  std::set<std::string> held_keys_, pressed_keys_, released_keys_;
};

}  // namespace tw
