#include "platform/physics/sight_fan.hpp"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/cell_grid.hpp"
#include "platform/physics/layer_grids.hpp"

namespace tw::physics_detail {

namespace {

constexpr float kFullTurn = 4;
// Rounding between the directions computed here and the line a caller casts; far below the boxes' fattening.
constexpr float kSlack = 1e-4f;

// A turn offset brought into [-2, 2): half a turn either way. Offsets here stay within one turn of that range.
float Wrapped(float turn) {
  if (turn >= kFullTurn / 2) return turn - kFullTurn;
  if (turn < -kFullTurn / 2) return turn + kFullTurn;
  return turn;
}

// A turn brought into [0, 4).
float Around(float turn) {
  if (turn >= kFullTurn) return turn - kFullTurn;
  if (turn < 0) return turn + kFullTurn;
  return turn;
}

}  // namespace

bool SightFan::Fits(const Stamp& stamp, const LayerGrids& grids) const {
  if (!built_ || !(stamp.eye == stamp_.eye) || !(stamp.mask == stamp_.mask) || stamp.running != stamp_.running)
    return false;
  for (std::uint32_t bits = stamp.mask.bits; bits != 0; bits &= bits - 1) {
    const int layer = std::countr_zero(bits);
    if (versions_[static_cast<std::size_t>(layer)] != grids.Version(layer)) return false;
  }
  return true;
}

int SightFan::SectorOf(float turn) {
  const int s = static_cast<int>(turn / kFullTurn * kSectors);
  return std::clamp(s, 0, kSectors - 1);
}

bool SightFan::Covers(const Entry& e, float turn) {
  const float off = Wrapped(turn - e.centre);
  return off >= e.from && off <= e.to;
}

void SightFan::Build(const Stamp& stamp, const LayerGrids& grids, const std::function<bool(b2Fixture*)>& takes_part) {
  stamp_ = stamp;
  for (int layer = 0; layer < LayerGrids::kLayers; ++layer)
    versions_[static_cast<std::size_t>(layer)] = grids.Version(layer);
  built_ = true;
  entries_.clear();
  around_.clear();
  struct All {
    bool QueryCallback(int proxy) {
      b2Fixture* f = LayerGrids::FixtureOf(*grid, proxy);
      if ((*takes_part)(f)) fan->Add(f, grid->GetFatAABB(proxy));
      return true;
    }
    SightFan* fan;
    const CellGrid* grid;
    const std::function<bool(b2Fixture*)>* takes_part;
  } all{this, nullptr, &takes_part};
  b2AABB everywhere;
  everywhere.lowerBound.Set(-FLT_MAX, -FLT_MAX);
  everywhere.upperBound.Set(FLT_MAX, FLT_MAX);
  grids.ForEach(stamp.mask, [&](const CellGrid& grid) {
    all.grid = &grid;
    grid.Query(&all, everywhere);
  });
  FileBySector();
  wall_reach_.fill(kNoWall);
  for (const Entry& e : entries_) AddWall(e);
}

void SightFan::FileBySector() {
  // Nearest first: a line stops at the first collider farther from the eye than its start, and a long line
  // through a crowd meets its blocker among the first. Filed in that order, every sector is in that order too.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.near < b.near; });
  first_.fill(0);
  for (const Entry& e : entries_) ForSectors(e.first_sector, e.last_sector, [&](std::size_t s) { ++first_[s + 1]; });
  for (std::size_t s = 0; s < kSectors; ++s) first_[s + 1] += first_[s];
  members_.resize(first_[kSectors]);
  std::array<std::uint32_t, kSectors> next;
  std::copy(first_.begin(), first_.end() - 1, next.begin());
  for (std::uint32_t i = 0; i < entries_.size(); ++i)
    ForSectors(entries_[i].first_sector, entries_[i].last_sector, [&](std::size_t s) { members_[next[s]++] = i; });
}

void SightFan::AddWall(const Entry& e) {
  const b2Shape* shape = e.fixture->GetShape();
  if (shape->GetType() != b2Shape::e_polygon) return;
  const auto& polygon = *static_cast<const b2PolygonShape*>(shape);
  const b2Transform& pose = e.fixture->GetBody()->GetTransform();
  // The polygon lies inside its box, so its corners, like the box's, lie less than half a turn from the centre.
  float from = kFullTurn, to = -kFullTurn, reach = 0;
  for (int i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 corner = b2Mul(pose, polygon.m_vertices[i]);
    const Vec2 d{corner.x - stamp_.eye.x, corner.y - stamp_.eye.y};
    const float off = Wrapped(Turn(d) - e.centre);
    from = std::min(from, off);
    to = std::max(to, off);
    reach = std::max(reach, d.Length());
  }
  // Kept clear of the polygon's own outline: a line along its edge is no sure crossing.
  from += kSlack;
  to -= kSlack;
  reach += kSlack;
  const float sector_turn = kFullTurn / kSectors;
  ForSectors(SectorOf(Around(e.centre + from)), SectorOf(Around(e.centre + to)), [&](std::size_t s) {
    const float lo = Wrapped(static_cast<float>(s) * sector_turn - e.centre);
    if (lo >= from && lo + sector_turn <= to) wall_reach_[s] = std::min(wall_reach_[s], reach);
  });
}

void SightFan::Add(b2Fixture* fixture, const b2AABB& box) {
  const Vec2 lo{box.lowerBound.x - kSlack, box.lowerBound.y - kSlack};
  const Vec2 hi{box.upperBound.x + kSlack, box.upperBound.y + kSlack};
  const Vec2 eye = stamp_.eye;
  if (eye.x >= lo.x && eye.x <= hi.x && eye.y >= lo.y && eye.y <= hi.y) {
    around_.push_back(fixture);
    return;
  }
  // Seen from outside, a box spans less than half a turn, so its corners lie less than half a turn either way of
  // the direction of its centre.
  Entry e{fixture, Turn((lo + hi) * 0.5f - eye), 0, 0, 0, 0, 0};
  for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    const float off = Wrapped(Turn(corner - eye) - e.centre);
    e.from = std::min(e.from, off);
    e.to = std::max(e.to, off);
  }
  e.from -= kSlack;
  e.to += kSlack;
  const float dx = std::max({lo.x - eye.x, 0.0f, eye.x - hi.x});
  const float dy = std::max({lo.y - eye.y, 0.0f, eye.y - hi.y});
  e.near = std::sqrt(dx * dx + dy * dy) - kSlack;
  e.first_sector = SectorOf(Around(e.centre + e.from));
  e.last_sector = SectorOf(Around(e.centre + e.to));
  entries_.push_back(e);
}

}  // namespace tw::physics_detail
