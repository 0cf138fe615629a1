#pragma once

#include <vector>

namespace tw {

/// A weight over normalised time 0..1, linear between its keys and flat beyond the first and last (the zoom
/// transition's curve). Without keys it weighs 1, so a zoom lands at once.
struct ZoomCurve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;

  float Evaluate(float t) const;
};

}  // namespace tw
