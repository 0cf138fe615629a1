#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Hits the fish the hook touches, at most once per cooldown and never on the way back or with the bag full.
class HookAttacking : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const Contact2D& contact) override;
  std::string_view TypeName() const override { return "HookAttacking"; }

  int damage = 0;
  std::string targetTag = "Fish";
  float attackCoolDown = 0.7f;
  float attacktimer = 0.7f;
  bool isRetracting = false;
};

}  // namespace tw
