/*
 * Passes a component's calls on to its world, reached through the owning node, so the node must be
 * set before they are used. Enabling and disabling send their callbacks at once when the component
 * is live in the tree; routines and delayed calls go to the world's scheduler with this component
 * as owner.
 */
#include "platform/core/component.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

World& Component::GetWorld() const { return node_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Counted before the early return, so a change on an inactive node is noted as well.
  ++GetWorld().running_version_;
  if (!created_ || destroy_requested_ || !node_->ActiveInTree()) return;
  World& w = GetWorld();
  if (enabled) {
    w.SendEnable(*this);
    // The start is queued rather than called here, after the enable callback. Later enables skip
    // it once the component has started.
    if (!started_) w.pending_start_.push_back(this);
  } else {
    w.SendDisable(*this);
  }
}

// These bodies run when a type does not override the callback, and that call is how the world
// learns to pass it over. An override must not call its base version, or it would be marked idle
// itself.
void Component::OnFrame() { LeaveHook(kFrameHook); }
void Component::OnPhysicsStep() { LeaveHook(kPhysicsStepHook); }
void Component::OnAfterFrame() { LeaveHook(kAfterFrameHook); }

void Component::LeaveHook(Hook hook) {
  idle_hooks_ |= hook;
  // The slot means something only once the component is listed; before that, the bit is kept just
  // in the component.
  if (listed_) GetWorld().idle_hooks_[slot_] |= hook;
}

bool Component::IsRunning() const { return enabled_ && !destroy_requested_ && node_->ActiveInTree(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return GetWorld().scheduler_.StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { GetWorld().scheduler_.StopRoutine(handle); }
void Component::StopAllRoutines() { GetWorld().scheduler_.StopRoutinesOf(*this); }
bool Component::IsRoutineRunning(RoutineHandle handle) const { return GetWorld().scheduler_.IsRoutineRunning(handle); }

void Component::Invoke(std::string name, double delay_seconds, std::function<void()> fn) {
  GetWorld().scheduler_.Invoke(*this, std::move(name), delay_seconds, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { GetWorld().scheduler_.CancelInvoke(*this, name, false); }
void Component::CancelInvoke() { GetWorld().scheduler_.CancelInvoke(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return GetWorld().scheduler_.IsInvoking(*this, name, false); }
bool Component::IsInvoking() const { return GetWorld().scheduler_.IsInvoking(*this, {}, true); }

}  // namespace tw
