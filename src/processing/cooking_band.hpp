#pragma once

#include "processing/processing_enums.hpp"

namespace tw {

/// Where the marker stopped on the cooking bar decides the result: raw below 0.34, ripe below 0.68, burnt above.
FishBurnState CookingBand(float marker);

/// From this marker value on the meat smokes as it burns.
inline constexpr float kBurntFrom = 0.68f;

}  // namespace tw
