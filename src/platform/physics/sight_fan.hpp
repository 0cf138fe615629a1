#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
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
///
/// A sector also knows how far its nearest wall reaches: the nearest convex polygon that fills the whole sector.
/// Any line in the sector that starts beyond that distance crosses the polygon, so a long line is settled by one
/// number instead of by the shape test of every collider nearer than its start. That holds while the fan fits:
/// it is built again whenever a collider of its layers comes, goes or moves at all, and whenever any collider may
/// have started or stopped taking part in queries (the colliders that do not are left out of it).
class SightFan {
 public:
  struct Stamp {
    Vec2 eye;
    LayerMask mask;
    std::uint64_t running = 0;  // the world's running version
  };

  /// Whether the fan was built for this stamp from grids whose colliders have not come, gone or moved since.
  bool Fits(const Stamp& stamp, const LayerGrids& grids) const;
  /// Builds the fan of the fixtures of the stamp's layers that `takes_part` keeps.
  void Build(const Stamp& stamp, const LayerGrids& grids, const std::function<bool(b2Fixture*)>& takes_part);

  /// Calls `test(fixture)` for every collider that could stand on a line from `from` to the eye, until it
  /// returns true; returns whether one did, or whether the line surely meets a wall.
  template <class Test>
  bool AnyOnLine(Vec2 from, Test&& test) const {
    for (b2Fixture* f : around_)
      if (test(f)) return true;
    const Vec2 d = from - stamp_.eye;
    const float reach = d.Length();
    const float turn = Turn(d);
    const int sector = SectorOf(turn);
    if (reach > wall_reach_[static_cast<std::size_t>(sector)]) return true;
    const std::uint32_t end = first_[static_cast<std::size_t>(sector) + 1];
    for (std::uint32_t i = first_[static_cast<std::size_t>(sector)]; i < end; ++i) {
      const Entry& e = entries_[members_[i]];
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
  // Fine enough that a rock a few dozen units away fills whole sectors, so most long lines meet a wall.
  static constexpr int kSectors = 1024;
  static constexpr float kNoWall = std::numeric_limits<float>::infinity();
  struct Entry {
    b2Fixture* fixture;
    float centre, from, to;  // the box's directions (as Turn): centre, and the offsets of its edges from it
    float near;              // distance from the eye to the box
    int first_sector, last_sector;
  };

  static int SectorOf(float turn);
  /// Calls `visit(sector)` for the sectors from `first` to `last`, counterclockwise, across the turn's start.
  template <class F>
  static void ForSectors(int first, int last, F&& visit) {
    for (int s = first;; s = (s + 1) % kSectors) {
      visit(static_cast<std::size_t>(s));
      if (s == last) break;
    }
  }
  static bool Covers(const Entry& e, float turn);
  void Add(b2Fixture* fixture, const b2AABB& box);
  void FileBySector();
  void AddWall(const Entry& e);

  Stamp stamp_;
  std::array<std::uint64_t, 32> versions_{};  // the grids' versions at the build, by layer
  bool built_ = false;
  std::vector<Entry> entries_;      // nearest first
  std::vector<b2Fixture*> around_;  // boxes that hold the eye: in every direction
  // Sector s holds the entries members_[first_[s]] to members_[first_[s + 1] - 1], nearest first.
  std::array<std::uint32_t, kSectors + 1> first_{};
  std::vector<std::uint32_t> members_;
  std::array<float, kSectors> wall_reach_{};  // kNoWall where no polygon fills the sector
};

}  // namespace tw::physics_detail
