#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "platform/physics/cell_table.hpp"

namespace tw::physics_detail {

/// The colliders of one layer filed in square cells of a uniform grid, by their fattened boxes: a query looks only
/// at the cells it covers, so its cost depends on how crowded its neighbourhood is, not on how many colliders
/// the layer holds (a tree's walk grows with its depth, and its boxes overlap more as it grows). Boxes are
/// fattened as the library's tree fattens them (a skin, and a stretch ahead along the last move), so a collider
/// that keeps moving is re-filed only every few moves. A box spanning very many cells is kept apart and meets
/// every query. Proxies, callbacks and fat boxes behave as the library's tree's do.
class CellGrid {
 public:
  static constexpr float kCell = 4;

  int CreateProxy(const b2AABB& box, void* user_data);
  void DestroyProxy(int proxy);
  /// Refits a proxy to `box` after a move by `displacement`; true when its fat box changed.
  bool MoveProxy(int proxy, const b2AABB& box, const b2Vec2& displacement);
  void* GetUserData(int proxy) const { return proxies_[static_cast<std::size_t>(proxy)].user_data; }
  const b2AABB& GetFatAABB(int proxy) const { return proxies_[static_cast<std::size_t>(proxy)].fat; }

  /// Calls `callback->QueryCallback(proxy)` once for every proxy whose fat box overlaps `box`, until it returns
  /// false.
  template <class T>
  void Query(T* callback, const b2AABB& box) const;
  /// Calls `callback->RayCastCallback(input, proxy)` for every proxy whose fat box the segment crosses, nearest
  /// cells first; the callback returns the fraction the segment is clipped to (0 ends the cast), as with the library's
  /// tree.
  template <class T>
  void RayCast(T* callback, const b2RayCastInput& input) const;

 private:
  struct Range {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool operator==(const Range&) const = default;
  };
  struct Proxy {
    b2AABB fat;
    void* user_data = nullptr;
    Range cells;
    bool apart = false;  // spans too many cells: in apart_ instead
    mutable std::uint64_t seen = 0;
  };

  static constexpr int kMaxCellsPerProxy = 64;

  static std::uint64_t Key(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
  }
  static int CellOf(float v);
  static Range RangeOf(const b2AABB& box);
  static double CellCount(const b2AABB& box);
  void File(int proxy);
  void Unfile(int proxy);
  // True the first time a proxy is met by the current query.
  bool FirstVisit(int proxy) const {
    const Proxy& p = proxies_[static_cast<std::size_t>(proxy)];
    if (p.seen == stamp_) return false;
    p.seen = stamp_;
    return true;
  }

  std::vector<Proxy> proxies_;
  std::vector<int> free_;
  CellTable cells_;
  std::vector<int> apart_;
  b2AABB reach_{{0, 0}, {0, 0}};  // holds every fat box filed so far: a cast is cut to it
  bool any_ = false;
  mutable std::uint64_t stamp_ = 0;
};

template <class T>
void CellGrid::Query(T* callback, const b2AABB& box) const {
  ++stamp_;
  for (int id : apart_)
    if (FirstVisit(id) && b2TestOverlap(proxies_[static_cast<std::size_t>(id)].fat, box) &&
        !callback->QueryCallback(id))
      return;
  auto visit = [&](const std::vector<int>& ids) {
    for (int id : ids)
      if (FirstVisit(id) && b2TestOverlap(proxies_[static_cast<std::size_t>(id)].fat, box) &&
          !callback->QueryCallback(id))
        return false;
    return true;
  };
  // A box wider than the filled cells (a query of everything) walks the cells there are instead.
  if (CellCount(box) > static_cast<double>(cells_.Size())) {
    cells_.ForEach(visit);
    return;
  }
  const Range r = RangeOf(box);
  for (int x = r.x0; x <= r.x1; ++x)
    for (int y = r.y0; y <= r.y1; ++y)
      if (const std::vector<int>* ids = cells_.Find(Key(x, y)); ids && !visit(*ids)) return;
}

template <class T>
void CellGrid::RayCast(T* callback, const b2RayCastInput& input) const {
  if (!any_) return;
  ++stamp_;
  const b2Vec2 p1 = input.p1;
  const b2Vec2 d = input.p2 - input.p1;
  float max_fraction = input.maxFraction;
  b2Vec2 unit = d;
  if (unit.Normalize() < b2_epsilon) return;
  // The library tree's test: the fat box against the segment's box and against the line's separating axis.
  const b2Vec2 v = b2Cross(1.0f, unit);
  const b2Vec2 abs_v = b2Abs(v);
  auto test = [&](int id) {
    if (!FirstVisit(id)) return true;
    const b2AABB& fat = proxies_[static_cast<std::size_t>(id)].fat;
    const b2Vec2 end = p1 + max_fraction * d;
    b2AABB segment;
    segment.lowerBound = b2Min(p1, end);
    segment.upperBound = b2Max(p1, end);
    if (!b2TestOverlap(fat, segment)) return true;
    if (std::fabs(b2Dot(v, p1 - fat.GetCenter())) - b2Dot(abs_v, fat.GetExtents()) > 0) return true;
    b2RayCastInput sub;
    sub.p1 = input.p1;
    sub.p2 = input.p2;
    sub.maxFraction = max_fraction;
    const float value = callback->RayCastCallback(sub, id);
    if (value == 0) return false;
    if (value > 0) max_fraction = value;
    return true;
  };
  for (int id : apart_)
    if (!test(id)) return;
  // The stretch of the segment inside the filled region, walked cell by cell from its start.
  float t0 = 0, t1 = max_fraction;
  for (int axis = 0; axis < 2; ++axis) {
    const float o = axis == 0 ? p1.x : p1.y, dd = axis == 0 ? d.x : d.y;
    const float lo = axis == 0 ? reach_.lowerBound.x : reach_.lowerBound.y;
    const float hi = axis == 0 ? reach_.upperBound.x : reach_.upperBound.y;
    if (dd == 0) {
      if (o < lo || o > hi) return;
      continue;
    }
    float a = (lo - o) / dd, b = (hi - o) / dd;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  if (t0 > t1) return;
  const b2Vec2 start = p1 + t0 * d;
  int x = CellOf(start.x), y = CellOf(start.y);
  const int step_x = d.x > 0 ? 1 : -1, step_y = d.y > 0 ? 1 : -1;
  auto next_edge = [](int cell, int step, float origin, float dir) {
    if (dir == 0) return INFINITY;
    const float edge = static_cast<float>(step > 0 ? cell + 1 : cell) * kCell;
    return (edge - origin) / dir;
  };
  float tx = next_edge(x, step_x, p1.x, d.x), ty = next_edge(y, step_y, p1.y, d.y);
  const float dtx = d.x != 0 ? kCell / std::fabs(d.x) : INFINITY;
  const float dty = d.y != 0 ? kCell / std::fabs(d.y) : INFINITY;
  float t = t0;
  while (t <= std::min(t1, max_fraction)) {
    if (const std::vector<int>* ids = cells_.Find(Key(x, y)))
      for (int id : *ids)
        if (!test(id)) return;
    if (tx < ty) {
      t = tx;
      tx += dtx;
      x += step_x;
    } else {
      t = ty;
      ty += dty;
      y += step_y;
    }
  }
}

}  // namespace tw::physics_detail
