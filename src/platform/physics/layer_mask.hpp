#pragma once

#include <cstdint>
#include <initializer_list>

namespace tw {

/// A set of node layers (0 to 31) that a query or a rule looks at. Layers outside that range are in no mask.
struct LayerMask {
  std::uint32_t bits = 0xFFFFFFFFu;

  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask None() { return {0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask m{0u};
    for (int layer : layers)
      if (layer >= 0 && layer < 32) m.bits |= 1u << layer;
    return m;
  }

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits & (1u << layer)) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace tw
