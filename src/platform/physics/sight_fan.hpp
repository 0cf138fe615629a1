#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "platform/core/math.hpp"
#include "platform/physics/layer_mask.hpp"

class b2Fixture;

namespace tw::physics_detail {

class LayerTrees;

/// The colliders of some layers as seen from one point, sorted into angular sectors around it: a sight line that
/// ends at that point need only test the few colliders whose box covers its direction and lies no farther than
/// its start, instead of walking a tree along its whole length. Many sight lines to one point (every fish to the
/// hook) then cost about the same however far they reach. The boxes are the trees' fattened ones, so the sectors
/// hold every collider a line could meet; each candidate is still tested against the exact line.
class SightFan {
 public:
  /// Whether the fan was built for `eye` and `mask` from trees that have not changed since.
  bool Fits(Vec2 eye, LayerMask mask, const LayerTrees& trees) const;
  void Build(Vec2 eye, LayerMask mask, const LayerTrees& trees);

  /// Calls `test(fixture)` for every collider that could stand on a line from `from` to the eye, until it
  /// returns true; returns whether one did.
  template <class F>
  bool AnyOnLine(Vec2 from, F&& test) const {
    for (b2Fixture* f : around_)
      if (test(f)) return true;
    const Vec2 d = from - eye_;
    const float reach = d.Length();
    const float angle = std::atan2(d.y, d.x);
    for (std::uint32_t i : sectors_[SectorOf(angle)]) {
      const Entry& e = entries_[i];
      if (reach >= e.near && Covers(e, angle) && test(e.fixture)) return true;
    }
    return false;
  }

 private:
  static constexpr int kSectors = 256;
  struct Entry {
    b2Fixture* fixture;
    float centre, from, to;  // the box's directions: centre, and the offsets of its edges from it
    float near;              // distance from the eye to the box
  };

  static int SectorOf(float angle);
  static bool Covers(const Entry& e, float angle);
  void Add(b2Fixture* fixture, const b2AABB& box);

  Vec2 eye_;
  LayerMask mask_;
  std::array<std::uint64_t, 32> versions_{};  // the trees' versions at the build, by layer
  bool built_ = false;
  std::vector<Entry> entries_;
  std::vector<b2Fixture*> around_;  // boxes that hold the eye: in every direction
  std::array<std::vector<std::uint32_t>, kSectors> sectors_;
};

}  // namespace tw::physics_detail
