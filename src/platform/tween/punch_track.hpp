#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/tween/tween_track.hpp"

namespace tw {

/// A punch: the value is knocked by `punch` and swings back and forth around its start, each swing smaller, until
/// it rests exactly on the start again.
///
/// The swing count is vibrato × duration (at least 2). Swing 0 goes out to start + punch; after that the swings
/// alternate sides, the far side (against the punch) reaching elasticity × the near side's reach (elasticity 0:
/// the value never crosses the start; 1: as far as the punch side), and the reach falls off linearly; the last
/// swing returns to the start. Each swing lasts longer than the one before, in proportion to its number (1, 2, 3,
/// ...), so the shake settles slowly. The tween's ease applies to every swing on its own. With snapping every
/// value written is rounded to whole units.
class PunchTrack final : public TweenTrack {
 public:
  PunchTrack(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch, float duration, int vibrato,
             float elasticity, bool snapping);

  void Begin() override;
  void Apply(float t, Ease ease) override;

  /// The offsets from the start that the swings end on, the last one zero (for tests).
  const std::vector<Vec2>& Offsets() const { return offsets_; }
  /// Each swing's share of the tween, summing to 1.
  const std::vector<float>& Shares() const { return shares_; }

 private:
  Vec2 Snap(Vec2 v) const;

  std::function<Vec2()> getter_;
  std::function<void(Vec2)> setter_;
  bool snapping_;
  Vec2 start_;
  std::vector<Vec2> offsets_;
  std::vector<float> shares_;
};

}  // namespace tw
