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
  if (!Holds(layer)) return kNoProxy;
  ++counts_[layer];
  ++versions_[layer];
  return trees_[layer].CreateProxy(CurrentBox(*fixture), fixture);
}

void LayerTrees::Erase(int layer, int proxy) {
  if (!Holds(layer) || proxy == kNoProxy) return;
  --counts_[layer];
  ++versions_[layer];
  trees_[layer].DestroyProxy(proxy);
}

void LayerTrees::Refit(int layer, int proxy, b2Vec2 displacement) {
  if (!Holds(layer) || proxy == kNoProxy) return;
  b2DynamicTree& tree = trees_[layer];
  // A proxy still inside its fattened box stays where it is in the tree: refitting a resting fish costs nothing.
  if (tree.MoveProxy(proxy, CurrentBox(*FixtureOf(tree, proxy)), displacement)) ++versions_[layer];
}

}  // namespace tw::physics_detail
