#include "platform/physics/sight_fan.hpp"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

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

bool SightFan::Fits(Vec2 eye, LayerMask mask, const LayerGrids& grids) const {
  if (!built_ || !(eye == eye_) || !(mask == mask_)) return false;
  for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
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

void SightFan::Build(Vec2 eye, LayerMask mask, const LayerGrids& grids) {
  eye_ = eye;
  mask_ = mask;
  for (int layer = 0; layer < LayerGrids::kLayers; ++layer)
    versions_[static_cast<std::size_t>(layer)] = grids.Version(layer);
  built_ = true;
  entries_.clear();
  around_.clear();
  for (auto& sector : sectors_) sector.clear();
  struct All {
    bool QueryCallback(int proxy) {
      fan->Add(LayerGrids::FixtureOf(*grid, proxy), grid->GetFatAABB(proxy));
      return true;
    }
    SightFan* fan;
    const CellGrid* grid;
  } all{this, nullptr};
  b2AABB everywhere;
  everywhere.lowerBound.Set(-FLT_MAX, -FLT_MAX);
  everywhere.upperBound.Set(FLT_MAX, FLT_MAX);
  grids.ForEach(mask, [&](const CellGrid& grid) {
    all.grid = &grid;
    grid.Query(&all, everywhere);
  });
  // Nearest first: a line stops at the first collider farther from the eye than its start, and a long line
  // through a crowd meets its blocker among the first.
  for (auto& sector : sectors_)
    std::sort(sector.begin(), sector.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries_[a].near < entries_[b].near; });
}

void SightFan::Add(b2Fixture* fixture, const b2AABB& box) {
  const Vec2 lo{box.lowerBound.x - kSlack, box.lowerBound.y - kSlack};
  const Vec2 hi{box.upperBound.x + kSlack, box.upperBound.y + kSlack};
  if (eye_.x >= lo.x && eye_.x <= hi.x && eye_.y >= lo.y && eye_.y <= hi.y) {
    around_.push_back(fixture);
    return;
  }
  // Seen from outside, a box spans less than half a turn, so its corners lie less than half a turn either way of
  // the direction of its centre.
  Entry e{fixture, Turn((lo + hi) * 0.5f - eye_), 0, 0, 0};
  for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    const float off = Wrapped(Turn(corner - eye_) - e.centre);
    e.from = std::min(e.from, off);
    e.to = std::max(e.to, off);
  }
  e.from -= kSlack;
  e.to += kSlack;
  const float dx = std::max({lo.x - eye_.x, 0.0f, eye_.x - hi.x});
  const float dy = std::max({lo.y - eye_.y, 0.0f, eye_.y - hi.y});
  e.near = std::sqrt(dx * dx + dy * dy) - kSlack;
  const auto index = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back(e);
  const int first = SectorOf(Around(e.centre + e.from));
  const int last = SectorOf(Around(e.centre + e.to));
  for (int s = first;; s = (s + 1) % kSectors) {
    sectors_[static_cast<std::size_t>(s)].push_back(index);
    if (s == last) break;
  }
}

}  // namespace tw::physics_detail
