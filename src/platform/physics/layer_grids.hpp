#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/cell_grid.hpp"
#include "platform/physics/layer_mask.hpp"

class b2Fixture;

namespace tw::physics_detail {

/// The query side of the broad phase: one uniform grid of cells per node layer (cell_grid.hpp), beside the
/// library's own tree (which finds the contacts). A query looks only at the grids of its mask, so a ray for rocks
/// never visits a fish. Every fixture the physics system builds has a single child (circle, polygon or one edge),
/// so a proxy is a fixture. Colliders on layers that no mask can hold share one more grid, which only ForEachGrid
/// visits.
class LayerGrids {
 public:
  static constexpr int kLayers = 32;
  static constexpr int kNoProxy = -1;

  /// A proxy for `fixture` on `layer` at its current pose.
  int Insert(int layer, b2Fixture* fixture);
  void Erase(int layer, int proxy);
  /// Refits a proxy to its fixture's current pose after it moved by `displacement`. The grid keeps a box stretched
  /// ahead along the motion, so a collider that keeps moving that way is re-filed only every few moves.
  void Refit(int layer, int proxy, b2Vec2 displacement);

  /// Calls `visit(grid)` for each non-empty grid whose layer is in `mask`.
  template <class F>
  void ForEach(LayerMask mask, F&& visit) const {
    for (int layer = 0; layer < kLayers; ++layer)
      if (counts_[layer] > 0 && mask.Contains(layer)) visit(grids_[layer]);
  }

  /// Calls `visit(grid)` for each non-empty grid, whatever its layer.
  template <class F>
  void ForEachGrid(F&& visit) const {
    for (std::size_t slot = 0; slot < grids_.size(); ++slot)
      if (counts_[slot] > 0) visit(grids_[slot]);
  }

  /// Changes whenever a proxy of `layer` comes, goes or is refitted, even inside its fattened box: what was
  /// learnt of a layer's shapes holds while it stays the same.
  std::uint64_t Version(int layer) const { return versions_[Slot(layer)]; }

  static b2Fixture* FixtureOf(const CellGrid& grid, int proxy) {
    return static_cast<b2Fixture*>(grid.GetUserData(proxy));
  }

 private:
  static std::size_t Slot(int layer) {
    return layer >= 0 && layer < kLayers ? static_cast<std::size_t>(layer) : kLayers;
  }

  std::array<CellGrid, kLayers + 1> grids_;
  std::array<int, kLayers + 1> counts_{};
  std::array<std::uint64_t, kLayers + 1> versions_{};
};

}  // namespace tw::physics_detail
