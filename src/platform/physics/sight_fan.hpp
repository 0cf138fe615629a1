#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "platform/core/math.hpp"
#include "platform/physics/layer_mask.hpp"

class b2Fixture;

namespace tw::physics_detail {

class LayerGrids;

/// The colliders of some layers as seen from one point, sorted into angular sectors around it: a sight line that
/// ends at that point need only test the few colliders whose box covers its direction and lies no farther than
/// its start, instead of walking the grid along its whole length. Many sight lines to one point (every fish to the
/// hook) then cost about the same however far they reach. The boxes are the grids' fattened ones, so the sectors
/// hold every collider a line could meet; each candidate is still tested against the exact line.
class SightFan {
 public:
  /// Whether the fan was built for `eye` and `mask` from grids that have not changed since.
  bool Fits(Vec2 eye, LayerMask mask, const LayerGrids& grids) const;
  void Build(Vec2 eye, LayerMask mask, const LayerGrids& grids);

  /// Calls `test(fixture)` for every collider that could stand on a line from `from` to the eye, until it
  /// returns true; returns whether one did.
  template <class F>
  bool AnyOnLine(Vec2 from, F&& test) const {
    for (b2Fixture* f : around_)
      if (test(f)) return true;
    const Vec2 d = from - eye_;
    const float reach = d.Length();
    const float turn = Turn(d);
    for (std::uint32_t i : sectors_[SectorOf(turn)]) {
      const Entry& e = entries_[i];
      if (e.near > reach) break;  // the rest of the sector lies farther away still
      if (Covers(e, turn) && test(e.fixture)) return true;
    }
    return false;
  }

  /// A direction as a measure that grows with its angle, counterclockwise from +x: a quarter turn is 1, the full
  /// turn 4. It orders directions as angles do, without a trigonometric call for every line.
  static float Turn(Vec2 d) {
    if (d.y >= 0) return d.x >= 0 ? d.y / (d.x + d.y) : 1 - d.x / (d.y - d.x);
    return d.x < 0 ? 2 - d.y / (-d.x - d.y) : 3 + d.x / (d.x - d.y);
  }

 private:
  static constexpr int kSectors = 256;
  struct Entry {
    b2Fixture* fixture;
    float centre, from, to;  // the box's directions (as Turn): centre, and the offsets of its edges from it
    float near;              // distance from the eye to the box
  };

  static int SectorOf(float turn);
  static bool Covers(const Entry& e, float turn);
  void Add(b2Fixture* fixture, const b2AABB& box);

  Vec2 eye_;
  LayerMask mask_;
  std::array<std::uint64_t, 32> versions_{};  // the grids' versions at the build, by layer
  bool built_ = false;
  std::vector<Entry> entries_;
  std::vector<b2Fixture*> around_;  // boxes that hold the eye: in every direction
  std::array<std::vector<std::uint32_t>, kSectors> sectors_;
};

}  // namespace tw::physics_detail
