#pragma once

#include "animation/animation_state_master.hpp"

namespace tw {

/// A keyboard harness for the animation framework: Up drives two conditions, K keeps triggering "Fall", R removes
/// the first override set found on the entity. No game code refers to it.
class CircleTestAnimationStateMaster : public AnimationStateMaster {
 public:
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "CircleTestAnimationStateMaster"; }

 protected:
  void PopulateConditionDictionary() override;

 private:
  bool KeyHeld(const char* key) const;
  bool KeyReleased(const char* key) const;
};

}  // namespace tw
