#pragma once

#include <string_view>

#include "animation/animation_state_master.hpp"
#include "fishing/player_movement.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// Animates the player on the boat from its walker: walking while it walks, "Feeding" when a feeding starts,
/// "Swim" when the dive hook's swim-out starts, and turns the player to face the way it walks.
class PlayerAnimationStateMaster : public AnimationStateMaster {
 public:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "PlayerAnimationStateMaster"; }

  void OnFeeding();
  void OnSwimming();
  void subscribeToEvents();
  void unsubscribeToEvents();

 protected:
  void PopulateConditionDictionary() override;

 private:
  Handle<PlayerMovement> playerMovement;
};

}  // namespace tw
