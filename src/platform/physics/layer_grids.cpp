#include "platform/physics/layer_grids.hpp"

#include <box2d/box2d.h>

namespace tw::physics_detail {

namespace {

b2AABB CurrentBox(const b2Fixture& fixture) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  return box;
}

}  // namespace

int LayerGrids::Insert(int layer, b2Fixture* fixture) {
  const std::size_t slot = Slot(layer);
  ++counts_[slot];
  ++versions_[slot];
  return grids_[slot].CreateProxy(CurrentBox(*fixture), fixture);
}

void LayerGrids::Erase(int layer, int proxy) {
  if (proxy == kNoProxy) return;
  const std::size_t slot = Slot(layer);
  --counts_[slot];
  ++versions_[slot];
  grids_[slot].DestroyProxy(proxy);
}

void LayerGrids::Refit(int layer, int proxy, b2Vec2 displacement) {
  if (proxy == kNoProxy) return;
  const std::size_t slot = Slot(layer);
  CellGrid& grid = grids_[slot];
  // A proxy still inside its fattened box stays where it is filed: refitting a resting fish costs little.
  grid.MoveProxy(proxy, CurrentBox(*FixtureOf(grid, proxy)), displacement);
  ++versions_[slot];
}

}  // namespace tw::physics_detail
