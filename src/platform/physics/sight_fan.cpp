#include "platform/physics/sight_fan.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <box2d/b2_dynamic_tree.h>

#include "platform/physics/layer_trees.hpp"

namespace tw::physics_detail {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;
// Rounding between the directions computed here and the line a caller casts; far below the boxes' fattening.
constexpr float kSlack = 1e-4f;

// An angle brought into [-pi, pi).
float Wrapped(float angle) {
  angle = std::fmod(angle + kPi, kTwoPi);
  if (angle < 0) angle += kTwoPi;
  return angle - kPi;
}

}  // namespace

bool SightFan::Fits(Vec2 eye, LayerMask mask, const LayerTrees& trees) const {
  if (!built_ || !(eye == eye_) || !(mask == mask_)) return false;
  for (int layer = 0; layer < LayerTrees::kLayers; ++layer)
    if (mask.Contains(layer) && versions_[static_cast<std::size_t>(layer)] != trees.Version(layer)) return false;
  return true;
}

int SightFan::SectorOf(float angle) {
  const int s = static_cast<int>((angle + kPi) / kTwoPi * kSectors);
  return std::clamp(s, 0, kSectors - 1);
}

bool SightFan::Covers(const Entry& e, float angle) {
  const float off = Wrapped(angle - e.centre);
  return off >= e.from && off <= e.to;
}

void SightFan::Build(Vec2 eye, LayerMask mask, const LayerTrees& trees) {
  eye_ = eye;
  mask_ = mask;
  for (int layer = 0; layer < LayerTrees::kLayers; ++layer)
    versions_[static_cast<std::size_t>(layer)] = trees.Version(layer);
  built_ = true;
  entries_.clear();
  around_.clear();
  for (auto& sector : sectors_) sector.clear();
  struct All {
    bool QueryCallback(int proxy) {
      fan->Add(LayerTrees::FixtureOf(*tree, proxy), tree->GetFatAABB(proxy));
      return true;
    }
    SightFan* fan;
    const b2DynamicTree* tree;
  } all{this, nullptr};
  b2AABB everywhere;
  everywhere.lowerBound.Set(-FLT_MAX, -FLT_MAX);
  everywhere.upperBound.Set(FLT_MAX, FLT_MAX);
  trees.ForEach(mask, [&](const b2DynamicTree& tree) {
    all.tree = &tree;
    tree.Query(&all, everywhere);
  });
}

void SightFan::Add(b2Fixture* fixture, const b2AABB& box) {
  const Vec2 lo{box.lowerBound.x - kSlack, box.lowerBound.y - kSlack};
  const Vec2 hi{box.upperBound.x + kSlack, box.upperBound.y + kSlack};
  if (eye_.x >= lo.x && eye_.x <= hi.x && eye_.y >= lo.y && eye_.y <= hi.y) {
    around_.push_back(fixture);
    return;
  }
  // Seen from outside, a box spans less than half a turn, so its edge directions lie within a quarter turn of the
  // direction of its centre.
  const Vec2 mid = (lo + hi) * 0.5f - eye_;
  Entry e{fixture, std::atan2(mid.y, mid.x), 0, 0, 0};
  for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    const Vec2 d = corner - eye_;
    const float off = Wrapped(std::atan2(d.y, d.x) - e.centre);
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
  const int first = SectorOf(Wrapped(e.centre + e.from));
  const int last = SectorOf(Wrapped(e.centre + e.to));
  for (int s = first;; s = (s + 1) % kSectors) {
    sectors_[static_cast<std::size_t>(s)].push_back(index);
    if (s == last) break;
  }
}

}  // namespace tw::physics_detail
