#pragma once

#include "platform/physics/layer_mask.hpp"

namespace tw::sea_layers {

// The physics layers of the sea. A fish's tail sits on none of the three the flock queries, so a fish is found
// once by its body alone.
inline constexpr int kFish = 8;
inline constexpr int kHook = 9;
inline constexpr int kObstacle = 10;
inline constexpr int kTail = 11;

inline constexpr LayerMask kFishMask = LayerMask::Of({kFish});
inline constexpr LayerMask kHookMask = LayerMask::Of({kHook});
inline constexpr LayerMask kObstacleMask = LayerMask::Of({kObstacle});

}  // namespace tw::sea_layers
