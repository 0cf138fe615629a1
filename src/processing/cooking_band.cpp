/*
 * Maps a marker to a burn state using half-open bands: 0.34 itself is already ripe and 0.68
 * already burnt.
 */
#include "processing/cooking_band.hpp"

namespace tw {

namespace {
constexpr float kRipeFrom = 0.34f;
}

FishBurnState CookingBand(float marker) {
  if (marker >= 0 && marker < kRipeFrom) return FishBurnState::re;
  if (marker >= kRipeFrom && marker < kBurntFrom) return FishBurnState::ripe;
  return FishBurnState::burn;
}

}  // namespace tw
