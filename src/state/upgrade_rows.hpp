#pragma once

#include <memory>

#include "state/item.hpp"

namespace tw {

// One row of each upgrade ladder. Row 0 is the starting gear and its cost is never charged; the saved level of a
// ladder is the index of the owned row, and buying takes row level + 1 for its cost.

struct BagUpgrade {
  std::shared_ptr<const BagItem> bag;
  float cost = 0;
};

struct HookUpgrade {
  std::shared_ptr<const HookItem> hook;
  float cost = 0;
};

struct RodUpgrade {
  std::shared_ptr<const RodItem> rod;
  float cost = 0;
};

struct KnifeUpgrade {
  std::shared_ptr<const Knife> knife;
  float cost = 0;
};

}  // namespace tw
