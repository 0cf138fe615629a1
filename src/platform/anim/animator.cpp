/*
 * Plays one controller state at a time on a node. Each frame OnFrame scales the clock's time by
 * the speed and hands it to Advance, which takes a triggered transition, moves the clip time,
 * fires the events it passes, writes the pose and finally follows a triggerless transition if a
 * non-looping clip has ended. A state always starts through Enter, which resets the time and
 * raises entries_; FireEvents compares that counter to notice that an event has moved the animator
 * on, and Advance then stops.
 */
#include "platform/anim/animator.hpp"

#include "platform/anim/animation_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tw {
namespace {

// A clip far shorter than a frame still fires its events once per pass, up to this many passes a frame.
constexpr int kMaxPassesPerAdvance = 64;

// Needs at least one key, in time order; ApplyPose tests for empty lists before calling. Times
// outside the keys get the first or last value.
template <class V>
V Sample(const std::vector<AnimationKey<V>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    if (t <= b.time) {
      float span = b.time - a.time;
      float w = span > 0 ? (t - a.time) / span : 1;
      return a.value + (b.value - a.value) * w;
    }
  }
  return keys.back().value;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

void Animator::OnCreate() {
  created_ = true;
  // A controller given to the constructor starts here; a state that was already entered is kept.
  if (controller_ && current_ < 0) Enter(controller_->default_state);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old index and triggers belong to the old controller. With a null controller the animator
  // stays without a state, and Advance returns at once.
  current_ = -1;
  triggers_.clear();
  if (controller_ && created_) Enter(controller_->default_state);
}

bool Animator::LoadController(const std::string& name) {
  ControllerLoad load = LoadNamedAnimatorController(name);
  if (!load.Ok()) {
    Log::Error("Animator on '" + GetNode().Name() + "': " + load.error);
    SetController(nullptr);
    return false;
  }
  SetController(load.controller);
  return true;
}

std::vector<AnimationClipInfo> Animator::Clips() const {
  std::vector<AnimationClipInfo> out;
  if (controller_)
    for (const ControllerState& s : controller_->states) out.push_back({s.name, s.length});
  return out;
}

const ControllerState* Animator::Current() const {
  if (!controller_ || current_ < 0 || current_ >= static_cast<int>(controller_->states.size())) return nullptr;
  return &controller_->states[static_cast<std::size_t>(current_)];
}

std::string Animator::CurrentState() const {
  const ControllerState* s = Current();
  return s ? s->name : std::string();
}

float Animator::NormalizedTime() const {
  const ControllerState* s = Current();
  if (!s) return 0;
  // On the third pass of a 2 s loop, 0.5 s in, this is 2 + 0.5 / 2 = 2.25.
  return static_cast<float>(passes_) + time_ / s->length;
}

bool Animator::Play(std::string_view state, IfCurrent if_current) {
  if (!controller_) {
    Log::Warning("Animator on '" + GetNode().Name() + "' has no controller to play '" + std::string(state) + "'");
    return false;
  }
  int index = controller_->FindState(state);
  if (index < 0) {
    Log::Warning("Animator on '" + GetNode().Name() + "': controller '" + controller_->name + "' has no state '" +
                 std::string(state) + "'");
    return false;
  }
  if (index == current_) {
    if (if_current == IfCurrent::Continue) return true;
    if (if_current == IfCurrent::RestartIfFinished && !finished_) return true;
  }
  Enter(index);
  return true;
}

void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) {
  if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view trigger) const { return triggers_.find(trigger) != triggers_.end(); }

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  passes_ = 0;
  finished_ = false;
  pass_start_pending_ = true;
  ++entries_;
  ApplyPose();
}

bool Animator::TakeTriggeredTransition() {
  const ControllerState* s = Current();
  auto take = [&](const std::vector<AnimationTransition>& list) {
    for (const AnimationTransition& t : list) {
      // A transition without a trigger maps to end() and is skipped here; Advance takes it when
      // the clip has finished.
      auto it = t.trigger.empty() ? triggers_.end() : triggers_.find(t.trigger);
      if (it == triggers_.end()) continue;
      // Used up before the new state is entered, so one SetTrigger causes one transition.
      triggers_.erase(it);
      Enter(t.to);
      return true;
    }
    return false;
  };
  // Any-state transitions come first, and at most one transition is taken per call; other triggers
  // stay set for later advances.
  return take(controller_->any_state_transitions) || take(s->transitions);
}

void Animator::OnFrame() {
  const Time& time = GetWorld().GetTime();
  Advance((clock_ == AnimatorClock::GameTime ? time.delta : time.unscaled_delta) * speed_);
}

void Animator::Advance(float seconds) {
  if (!Current()) return;
  TakeTriggeredTransition();
  // Held for the whole advance: an event may replace the controller.
  std::shared_ptr<const AnimatorController> keep = controller_;
  // Looked up after the trigger check, which may have entered another state.
  const ControllerState& s = *Current();
  if (seconds > 0 && !finished_) {
    if (s.loop) {
      float remaining = seconds;
      // A 0.5 s clip at 0.4 s that gets 0.3 s runs to its end, carries 0.2 s over and stops at 0.2
      // in the next pass. Time left after the last permitted pass is dropped.
      for (int pass = 0; pass < kMaxPassesPerAdvance; ++pass) {
        float from = time_;
        float end = time_ + remaining;
        if (end < s.length) {
          time_ = end;
          // On a state change the flag must be left alone, since Enter has just set it for the new
          // state.
          if (!FireEvents(from, end, pass_start_pending_)) return;
          pass_start_pending_ = false;
          break;
        }
        time_ = s.length;
        if (!FireEvents(from, s.length, pass_start_pending_)) return;
        remaining = end - s.length;
        time_ = 0;
        ++passes_;
        pass_start_pending_ = true;
        // Landing exactly on the end leaves the clip at 0, with the events at time 0 still pending
        // for the next advance.
        if (remaining <= 0) break;
      }
    } else {
      float from = time_;
      time_ = std::min(time_ + seconds, s.length);
      // Set before the events fire, so an event at the very end can restart its own clip through
      // Play with RestartIfFinished.
      if (time_ >= s.length) finished_ = true;
      if (!FireEvents(from, time_, pass_start_pending_)) return;
      pass_start_pending_ = false;
    }
  }
  ApplyPose();
  if (finished_)
    for (const AnimationTransition& t : s.transitions)
      if (t.trigger.empty()) {
        // The first triggerless transition wins, and the new state starts at 0: time beyond the
        // old clip's end is not carried over.
        Enter(t.to);
        break;
      }
}

bool Animator::FireEvents(float from, float to, bool include_from) {
  const ControllerState* s = Current();
  std::uint64_t entry = entries_;
  // Comparing raw pointers works because Advance still holds the old controller, so a new one
  // cannot get its address. That also keeps s and e readable after an operation has replaced the
  // controller.
  const AnimatorController* controller = controller_.get();
  for (const AnimationEventSpec& e : s->events) {
    if (e.time > to) break;
    // The start is excluded so that events on a boundary fire once: with steps 0.2 to 0.5 and 0.5
    // to 0.8, an event at 0.5 belongs to the first.
    if (e.time < from || (e.time == from && !include_from)) continue;
    auto* registry = GetNode().GetComponent<AnimationEventRegistry>();
    if (!registry || !registry->Fire(e.name))
      Log::Warning("Animator on '" + GetNode().Name() + "': nothing is registered for the event '" + e.name +
                   "' of state '" + s->name + "'");
    // The counter also catches an event that enters the same state again, which the state index
    // would not show.
    if (entries_ != entry || controller_.get() != controller) return false;
  }
  return true;
}

void Animator::ApplyPose() {
  const ControllerState* s = Current();
  if (!s) return;
  Node& node = GetNode();
  if (!s->frames.empty())
    if (auto* renderer = node.GetComponent<SpriteRenderer>()) {
      const SpriteFrame* shown = &s->frames.front();
      // Frames are held, not blended: the last one whose time has come is shown, or the first if
      // none has.
      for (const SpriteFrame& f : s->frames)
        if (f.time <= time_) shown = &f;
      renderer->sprite = shown->sprite;
    }
  // A clip without keys for a property leaves that part of the node's transform as it is.
  if (!s->position_keys.empty()) node.SetLocalPosition(Sample(s->position_keys, time_));
  if (!s->rotation_keys.empty()) node.SetLocalRotation(Sample(s->rotation_keys, time_));
  if (!s->scale_keys.empty()) node.SetLocalScale(Sample(s->scale_keys, time_));
}

}  // namespace tw
