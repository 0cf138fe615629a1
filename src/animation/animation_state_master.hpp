#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/animation_handler.hpp"
#include "animation/animation_state.hpp"
#include "animation/animation_state_override_handler.hpp"
#include "platform/core/component.hpp"

namespace tw {

/// Animates one entity from a priority-ordered stack of states: every frame the first state of the stack that is
/// current or wants to play (its play condition holds) plays, else the last one. Concrete masters register the
/// named conditions the states ask for.
class AnimationStateMaster : public Component {
 public:
  using Condition = std::function<bool()>;
  template <class V>
  using OrderedMap = std::vector<std::pair<std::string, V>>;

  std::vector<std::shared_ptr<AnimationState>> DefaultStateStack;
  Handle<AnimationHandler> defaultAnimationHandler;

  void OnCreate() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "AnimationStateMaster"; }

  virtual void TriggerAnimationState(const std::string& stateName, bool force);
  void TriggerAnimationState(const std::string& stateName) { TriggerAnimationState(stateName, false); }

  void AssignOverrideHandler(AnimationStateOverrideHandler& overrideHandler,
                             const std::optional<std::string>& overrideKey);
  void AssignOverrideHandler(AnimationStateOverrideHandler& overrideHandler) {
    AssignOverrideHandler(overrideHandler, overrideHandler.Key);
  }
  void RemoveOverrideHandler(const std::optional<std::string>& overrideKey);

  bool IsConditionMet(const std::string& conditionName);
  bool IsConditionMet(const ConditionNameValuePair& condition);
  /// The registered function of that name, or an empty one.
  Condition GetCondition(const std::string& conditionName) const;
  std::shared_ptr<AnimationState> GetState(const std::string& stateName);
  const std::shared_ptr<AnimationState>& GetCurrentState() const { return CurrentState; }
  void SetDefaultActiveStates();

  const std::vector<std::string>& ConditionNames() const { return condition_names_; }
  const OrderedMap<std::shared_ptr<AnimationState>>& ActiveStates() const { return active_states_; }
  const std::optional<OrderedMap<Handle<AnimationStateOverrideHandler>>>& assignedOverrideHandlers() const {
    return assigned_;
  }

 protected:
  /// Creates a new Conditions map and registers the master's conditions in it.
  virtual void PopulateConditionDictionary() = 0;
  std::optional<OrderedMap<Condition>> Conditions;

  void StateUpdate();

 private:
  void PopulateConditions();
  std::shared_ptr<AnimationState> GetNextState();
  void SetCurrentState(const std::string& stateName);
  void OverrideAnimationActiveStates(const std::vector<std::shared_ptr<AnimationState>>& states);
  void ApplyAnimationStateOverrides();
  int StackIndexOf(const std::string& stateName, int* matches) const;

  std::shared_ptr<AnimationState> CurrentState;
  OrderedMap<std::shared_ptr<AnimationState>> active_states_;
  std::vector<std::string> condition_names_;
  std::optional<OrderedMap<Handle<AnimationStateOverrideHandler>>> assigned_;
};

}  // namespace tw
