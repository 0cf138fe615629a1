/*
 * Finds the first key at or after the given time and blends linearly from the key before it, which
 * needs the keys in time order.
 */
#include "fishing/zoom_curve.hpp"

#include <cstddef>

namespace tw {

float ZoomCurve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

}  // namespace tw
