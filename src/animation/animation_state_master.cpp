/*
 * Chooses and runs one animation state per frame. DefaultStateStack gives the priority order by
 * name, while active_states_ holds the object that plays for each name, either a default or an
 * override's copy. OnCreate needs the stack already filled, since it builds that table from it.
 * Each frame then picks a state, updates it and goes to the last one when it ends. Triggers change
 * the current state, and overrides change the table.
 */
#include "animation/animation_state_master.hpp"

#include <algorithm>

#include "animation/animation_failure.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

namespace tw {
namespace {

std::string Trim(const std::string& s) {
  const char* ws = " \t\n\r\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

template <class V>
V* Lookup(std::vector<std::pair<std::string, V>>& map, const std::string& key) {
  for (auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

// Replacing a key keeps its place; a new key goes last.
template <class V>
void Put(std::vector<std::pair<std::string, V>>& map, const std::string& key, V value) {
  if (V* existing = Lookup(map, key)) {
    *existing = std::move(value);
    return;
  }
  map.emplace_back(key, std::move(value));
}

}  // namespace

void AnimationStateMaster::OnCreate() {
  CurrentState = nullptr;
  defaultAnimationHandler = Handle<AnimationHandler>(GetNode().GetComponent<AnimationHandler>());
  PopulateConditions();
  SetDefaultActiveStates();
}

void AnimationStateMaster::OnFrame() { StateUpdate(); }

void AnimationStateMaster::PopulateConditions() {
  PopulateConditionDictionary();
  condition_names_.clear();
  if (Conditions)
    for (auto& [name, fn] : *Conditions) condition_names_.push_back(name);
}

// Puts the stack's own objects, not copies, into an emptied table, so overrides applied before are
// gone from it.
void AnimationStateMaster::SetDefaultActiveStates() {
  active_states_.clear();
  for (auto& state : DefaultStateStack)
    if (state) Put(active_states_, state->name, state);
}

void AnimationStateMaster::StateUpdate() {
  if (DefaultStateStack.empty()) return;
  std::shared_ptr<AnimationState> next = GetNextState();
  // Compared by name, so an override that replaces the object in the table does not interrupt the
  // one playing; the new object is used when the state is next set.
  if (next && (!CurrentState || next->name != CurrentState->name)) SetCurrentState(next->name);
  if (!CurrentState) return;
  // Held here too: a handler that triggers or re-applies overrides mid-update may drop the table's last reference.
  std::shared_ptr<AnimationState> playing = CurrentState;
  playing->Update();
  // A finished state stays current while its play condition holds. Otherwise the last state
  // starts, and if that is the one that just finished, it begins again and so loops.
  if (CurrentState->IsComplete() && !(CurrentState->playCondition && IsConditionMet(*CurrentState->playCondition))) {
    SetCurrentState(DefaultStateStack.back()->name);
  }
}

// Walks the stack from the top. With Fall, Jump, Idle and Jump current, Fall's condition is asked;
// if it does not hold, Jump is returned and Idle is not looked at.
std::shared_ptr<AnimationState> AnimationStateMaster::GetNextState() {
  if (DefaultStateStack.empty()) return nullptr;
  for (auto& entry : DefaultStateStack) {
    if (!entry) continue;
    std::shared_ptr<AnimationState> state = GetState(entry->name);
    if (!state) continue;
    // The name test comes first, so the current state's own condition is not asked while it stays current.
    if (CurrentState && state->name == CurrentState->name) return state;
    if (state->playCondition && IsConditionMet(*state->playCondition)) return state;
  }
  return DefaultStateStack.back() ? GetState(DefaultStateStack.back()->name) : nullptr;
}

void AnimationStateMaster::SetCurrentState(const std::string& stateName) {
  // Stopped before the new state starts, as both may use the same handler. Setting the current
  // state again restarts it from block 0.
  if (CurrentState && CurrentState->CurrentBlock()) CurrentState->CurrentBlock()->StopAnimation();
  CurrentState = GetState(stateName);
  if (CurrentState) CurrentState->Start(*this);
}

std::shared_ptr<AnimationState> AnimationStateMaster::GetState(const std::string& stateName) {
  if (auto* found = Lookup(active_states_, stateName)) return *found;
  Log::Error("Could not find " + stateName + " animation state in active states.");
  // A miss also rebuilds the table from the defaults, which drops applied overrides, and still
  // returns null; only a later call can find the name.
  SetDefaultActiveStates();
  return nullptr;
}

int AnimationStateMaster::StackIndexOf(const std::string& stateName, int* matches) const {
  int index = -1;
  *matches = 0;
  for (std::size_t i = 0; i < DefaultStateStack.size(); ++i) {
    if (DefaultStateStack[i] && DefaultStateStack[i]->name == stateName) {
      if (index < 0) index = static_cast<int>(i);
      ++*matches;
    }
  }
  return index;
}

void AnimationStateMaster::TriggerAnimationState(const std::string& stateName, bool force) {
  int current_matches = 0, requested_matches = 0;
  // No current state ranks lowest, so a trigger before the first frame goes through.
  int current = CurrentState ? StackIndexOf(CurrentState->name, &current_matches) : -1;
  int requested = StackIndexOf(stateName, &requested_matches);
  if (requested < 0 || requested_matches > 1) {
    Log::Error("Could not trigger animation '" + stateName +
               "'! Animation could be missing from Animation State "
               "Master of " +
               GetNode().Name() + ".");
    return;
  }
  // A lower index ranks higher. With Jump at 1 current, Idle at 2 is refused unless forced, Fall
  // at 0 goes through, and Jump itself is restarted.
  if (!force && current >= 0 && current < requested) return;
  SetCurrentState(stateName);
}

bool AnimationStateMaster::IsConditionMet(const std::string& conditionName) {
  std::string name = Trim(conditionName);
  if (name.empty()) return false;
  // Whether the name was found is kept apart from the result, so that an unregistered name can be
  // told from a condition that returned false.
  auto call = [&](bool* found) {
    *found = false;
    if (!Conditions) throw MissingReference("no condition map");
    Condition* fn = Lookup(*Conditions, name);
    if (!fn) return false;
    *found = true;
    if (!*fn) throw MissingReference("empty condition '" + name + "'");
    return (*fn)();
  };
  bool found = false;
  bool result = false;
  try {
    result = call(&found);
  } catch (const MissingReference&) {
    // Whatever the condition reads may have been set up late: register the conditions again and retry once.
    PopulateConditions();
    // The map was rebuilt, so the function is looked up again. A second MissingReference is not
    // caught here and reaches the caller.
    result = call(&found);
  }
  if (!found) {
    Log::Error("Condition '" + name + "' not found in condition list of " + GetNode().Name() + "!");
    return false;
  }
  return result;
}

bool AnimationStateMaster::IsConditionMet(const ConditionNameValuePair& condition) {
  // Without this test an empty name would read as false and so match a wanted value of false.
  if (Trim(condition.name).empty()) return false;
  return IsConditionMet(condition.name) == condition.value;
}

AnimationStateMaster::Condition AnimationStateMaster::GetCondition(const std::string& conditionName) const {
  if (!Conditions) return {};
  for (auto& [k, fn] : *Conditions)
    if (k == conditionName) return fn;
  return {};
}

void AnimationStateMaster::OverrideAnimationActiveStates(const std::vector<std::shared_ptr<AnimationState>>& states) {
  for (auto& state : states) {
    if (!state) continue;
    auto* slot = Lookup(active_states_, state->name);
    if (!slot) {
      Log::Error("Could not override " + state->name + " Animation State for '" + GetNode().Name() +
                 "' as the state does not exist in the Master Animation State Stack!");
      continue;
    }
    if (!state->playCondition || !state->blockExecutionOrder) {
      Log::Error("Could not apply '" + state->name + "'animation state to Animation State Master on " +
                 GetNode().Name() + "!");
      continue;
    }
    *slot = std::make_shared<AnimationState>(*state);
  }
}

void AnimationStateMaster::ApplyAnimationStateOverrides() {
  // Copies of the defaults go back first, so a removed set leaves nothing behind. The sets then
  // apply in the order of assignment: if sets a and b both hold Jump, the one from b is used.
  OverrideAnimationActiveStates(DefaultStateStack);
  if (!assigned_) return;
  for (auto& [key, handler] : *assigned_)
    if (AnimationStateOverrideHandler* h = handler.Get()) OverrideAnimationActiveStates(h->StatesToOverride);
}

void AnimationStateMaster::AssignOverrideHandler(AnimationStateOverrideHandler& overrideHandler,
                                                 const std::optional<std::string>& overrideKey) {
  if (!overrideKey) return;
  if (!assigned_) assigned_.emplace();
  // Reusing a key swaps the handler but keeps its place, and so its precedence among the sets.
  Put(*assigned_, *overrideKey, Handle<AnimationStateOverrideHandler>(&overrideHandler));
  ApplyAnimationStateOverrides();
}

void AnimationStateMaster::RemoveOverrideHandler(const std::optional<std::string>& overrideKey) {
  if (!assigned_ || !overrideKey) {
    Log::Warning("Could not remove Override Handler " + overrideKey.value_or("") +
                 " as it does not exist in the assigned override handler list of the " + GetNode().Name() +
                 " Animation State Handler!");
    return;
  }
  std::erase_if(*assigned_, [&](const auto& entry) { return entry.first == *overrideKey; });
  ApplyAnimationStateOverrides();
}

}  // namespace tw
