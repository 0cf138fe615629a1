#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/contact.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace tw {

class Node;
class World;

/// Behaviour attached to a node. Override only the callbacks you need; the world calls them in the order the engine
/// documents (docs/engine.md): created, enabled, start before the first frame, every frame, every physics step,
/// after every frame, contacts, disabled, destroyed, focus and pause. A throw out of a callback is logged and the
/// frame goes on.
class Component : public Object {
 public:
  ~Component() override = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The three callbacks the world walks every frame. A type that leaves one as it is is passed over from its first
  // call on, so a frame costs only the components that use it.
  virtual void OnFrame();
  virtual void OnPhysicsStep();
  virtual void OnAfterFrame();
  virtual void OnContactBegin(const Contact2D&) {}
  virtual void OnContactStay(const Contact2D&) {}
  virtual void OnContactEnd(const Contact2D&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*has_focus*/) {}
  virtual void OnPause(bool /*paused*/) {}

  /// Lower runs first within every phase; equal values run in creation order. A component whose start must come
  /// before another's (the equipped gear before the rod that shows it) returns a lower value.
  virtual int ExecutionOrder() const { return 0; }

  /// A readable type name for log lines.
  virtual std::string_view TypeName() const { return "Component"; }

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy, and not being destroyed.
  bool IsRunning() const;
  bool IsDestroyRequested() const override { return destroy_requested_ || IsDestroyed(); }

  // Routines owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Delayed calls by name, in game time; several of one name may be pending. They die with the component.
  void Invoke(std::string name, double delay_seconds, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class World;
  friend class Scheduler;
  // The every-frame callbacks, as bits of the world's list of which ones each component leaves as they are.
  enum Hook : std::uint8_t { kFrameHook = 1, kPhysicsStepHook = 2, kAfterFrameHook = 4, kEveryHook = 7 };
  void LeaveHook(Hook hook);

  Node* node_ = nullptr;  // owner; a component never outlives its node
  std::uint64_t sequence_ = 0;
  std::size_t slot_ = 0;                 // index in the world's running list, once merged into it
  bool listed_ = false;                  // in the world's running list
  mutable std::uint32_t scheduled_ = 0;  // routines and delayed calls it owns (the scheduler keeps the count)
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enable_sent_ = false;  // OnEnable delivered and not yet balanced by OnDisable
  bool destroy_requested_ = false;
  bool in_batch_ = false;        // attached during a scene build or template instantiation, not yet created
  std::uint8_t idle_hooks_ = 0;  // the every-frame callbacks its type leaves as they are, once seen
};

}  // namespace tw
