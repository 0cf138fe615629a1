#include "platform/physics/layer_trees.hpp"

#include <box2d/box2d.h>

namespace tw::physics_detail {

namespace {

b2AABB CurrentBox(const b2Fixture& fixture) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  return box;
}

}  // namespace

int LayerTrees::Insert(int layer, b2Fixture* fixture) {
  const std::size_t slot = Slot(layer);
  ++counts_[slot];
  ++versions_[slot];
  return trees_[slot].CreateProxy(CurrentBox(*fixture), fixture);
}

void LayerTrees::Erase(int layer, int proxy) {
  if (proxy == kNoProxy) return;
  const std::size_t slot = Slot(layer);
  --counts_[slot];
  ++versions_[slot];
  trees_[slot].DestroyProxy(proxy);
}

void LayerTrees::Refit(int layer, int proxy, b2Vec2 displacement) {
  if (proxy == kNoProxy) return;
  const std::size_t slot = Slot(layer);
  b2DynamicTree& tree = trees_[slot];
  // A proxy still inside its fattened box stays where it is in the tree: refitting a resting fish costs nothing.
  if (tree.MoveProxy(proxy, CurrentBox(*FixtureOf(tree, proxy)), displacement)) ++versions_[slot];
}

}  // namespace tw::physics_detail
