#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// A generic health: at no hit points left its object goes in the catch burst.
class Health : public Component {
 public:
  void OnCreate() override { currentHealth = MaxHealth; }
  void OnFrame() override;
  std::string_view TypeName() const override { return "Health"; }

  virtual void die();
  virtual void dealDamage(int healthValue) { currentHealth -= healthValue; }

  int MaxHealth = 5;
  int currentHealth = 5;
};

}  // namespace tw
