#pragma once

#include <string>

#include "state/item.hpp"

namespace tw {

/// "<lead><name> with speed <maxSpeed> and damage <damage>": how the knife lines of the log name a knife.
inline std::string KnifeText(const std::string& lead, const Knife& knife) {
  return lead + knife.DisplayName + " with speed " + std::to_string(knife.maxSpeed) + " and damage " +
         std::to_string(knife.damage);
}

}  // namespace tw
