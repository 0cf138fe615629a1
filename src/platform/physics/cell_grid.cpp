/*
 * Files collider boxes in the grid cells they touch and keeps that filing current as they move.
 * CreateProxy and MoveProxy fatten the box, and File then enters the proxy either in every cell it
 * covers or, when it covers too many, in the separate list that queries always check. Unfile
 * undoes exactly what File recorded in the proxy, so the recorded cells must not change in
 * between.
 */
#include "platform/physics/cell_grid.hpp"

#include <algorithm>

#include <box2d/b2_common.h>

namespace tw::physics_detail {

namespace {

// Far beyond any world the game builds, and far inside what a cell index can count.
constexpr float kFarthestCell = 1 << 28;

b2AABB Fattened(const b2AABB& box) {
  const b2Vec2 skin(b2_aabbExtension, b2_aabbExtension);
  return {box.lowerBound - skin, box.upperBound + skin};
}

}  // namespace

int CellGrid::CellOf(float v) {
  // Floor keeps cells even across zero: -1 falls in cell -1, where a cast alone would give 0. The
  // clamp comes before the cast, since converting a float too large for an int is undefined.
  return static_cast<int>(std::clamp(std::floor(v / kCell), -kFarthestCell, kFarthestCell));
}

CellGrid::Range CellGrid::RangeOf(const b2AABB& box) {
  return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x), CellOf(box.upperBound.y)};
}

double CellGrid::CellCount(const b2AABB& box) {
  const Range r = RangeOf(box);
  // Both ends are included, so 0 to 9 covers cells 0, 1 and 2. Doubles, because the product for a
  // huge box would overflow an int.
  return (static_cast<double>(r.x1) - r.x0 + 1) * (static_cast<double>(r.y1) - r.y0 + 1);
}

int CellGrid::CreateProxy(const b2AABB& box, void* user_data) {
  int id;
  if (free_.empty()) {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  } else {
    id = free_.back();
    free_.pop_back();
  }
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  // A reused slot still holds its former proxy's cells and visit stamp; the reset drops them.
  p = Proxy{};
  p.fat = Fattened(box);
  p.user_data = user_data;
  File(id);
  return id;
}

void CellGrid::DestroyProxy(int proxy) {
  Unfile(proxy);
  // The id may be handed out again by the next CreateProxy, so the caller must drop it now.
  free_.push_back(proxy);
}

bool CellGrid::MoveProxy(int proxy, const b2AABB& box, const b2Vec2& displacement) {
  Proxy& p = proxies_[static_cast<std::size_t>(proxy)];
  b2AABB fat = Fattened(box);
  // Only the side facing the motion is stretched, so a steady mover stays inside its box for
  // several moves.
  const b2Vec2 ahead = b2_aabbMultiplier * displacement;
  (ahead.x < 0 ? fat.lowerBound.x : fat.upperBound.x) += ahead.x;
  (ahead.y < 0 ? fat.lowerBound.y : fat.upperBound.y) += ahead.y;
  if (p.fat.Contains(box)) {
    // Still inside, and not so much larger than needed that queries would meet it far from where it is.
    const b2Vec2 slack(4 * b2_aabbExtension, 4 * b2_aabbExtension);
    const b2AABB huge{fat.lowerBound - slack, fat.upperBound + slack};
    if (huge.Contains(p.fat)) return false;
  }
  const Range before = p.apart ? Range{} : p.cells;
  const bool was_apart = p.apart;
  p.fat = fat;
  const Range after = RangeOf(fat);
  // Unfile works from the cells recorded at filing, so it still finds the old entries although the
  // fat box is already replaced.
  if (was_apart || CellCount(fat) > kMaxCellsPerProxy || !(after == before)) {
    Unfile(proxy);
    File(proxy);
  } else {
    // The same cells need no refiling, but the box may have grown within them, and a ray cast is
    // cut to this region.
    reach_.Combine(fat);
  }
  return true;
}

void CellGrid::File(int proxy) {
  Proxy& p = proxies_[static_cast<std::size_t>(proxy)];
  // The region only ever grows. The first box starts it, so that the origin is not drawn in
  // needlessly.
  reach_ =
      any_ ? b2AABB{b2Min(reach_.lowerBound, p.fat.lowerBound), b2Max(reach_.upperBound, p.fat.upperBound)} : p.fat;
  any_ = true;
  p.apart = CellCount(p.fat) > kMaxCellsPerProxy;
  if (p.apart) {
    apart_.push_back(proxy);
    return;
  }
  p.cells = RangeOf(p.fat);
  for (int x = p.cells.x0; x <= p.cells.x1; ++x)
    for (int y = p.cells.y0; y <= p.cells.y1; ++y) cells_.At(Key(x, y)).push_back(proxy);
}

void CellGrid::Unfile(int proxy) {
  Proxy& p = proxies_[static_cast<std::size_t>(proxy)];
  if (p.apart) {
    std::erase(apart_, proxy);
    p.apart = false;
    return;
  }
  for (int x = p.cells.x0; x <= p.cells.x1; ++x)
    for (int y = p.cells.y0; y <= p.cells.y1; ++y) {
      // The emptied list keeps its place in the table until the next growth.
      std::erase(cells_.At(Key(x, y)), proxy);
    }
  p.cells = Range{};
}

}  // namespace tw::physics_detail
