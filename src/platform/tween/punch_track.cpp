#include "platform/tween/punch_track.hpp"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Far more than a shake can show in any frame rate; bounds the tables of a nonsense punch.
constexpr float kMaxSwings = 10000;

// v shortened to at most `max_length`, keeping its direction.
Vec2 LimitLength(Vec2 v, float max_length) {
  float length = v.Length();
  if (length <= max_length || length <= 0) return v;
  return v * (max_length / length);
}

}  // namespace

PunchTrack::PunchTrack(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch, float duration,
                       int vibrato, float elasticity, bool snapping)
    : getter_(std::move(getter)), setter_(std::move(setter)), snapping_(snapping) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  // Capped before the cast: a huge or NaN product would overflow the int and allocate without bound.
  const float wanted = static_cast<float>(vibrato) * std::max(duration, 0.0f);
  const int swings = wanted >= 2 ? static_cast<int>(std::min(wanted, kMaxSwings)) : 2;
  float reach = punch.Length();
  const float fall_off = reach / static_cast<float>(swings);

  offsets_.resize(swings);
  for (int i = 0; i < swings - 1; ++i) {
    if (i == 0)
      offsets_[i] = punch;
    else if (i % 2 == 1)
      offsets_[i] = -LimitLength(punch, reach * elasticity);
    else
      offsets_[i] = LimitLength(punch, reach);
    reach -= fall_off;
  }
  offsets_[swings - 1] = Vec2{};

  // Swing i lasts (i + 1) parts of the 1 + 2 + ... + swings parts of the tween.
  const float parts = static_cast<float>(swings) * static_cast<float>(swings + 1) / 2;
  shares_.resize(swings);
  for (int i = 0; i < swings; ++i) shares_[i] = static_cast<float>(i + 1) / parts;
}

void PunchTrack::Begin() {
  if (getter_) start_ = getter_();
}

Vec2 PunchTrack::Snap(Vec2 v) const { return snapping_ ? Vec2{std::round(v.x), std::round(v.y)} : v; }

void PunchTrack::Apply(float t, Ease ease) {
  if (!setter_) return;
  if (t >= 1) {
    setter_(Snap(start_));
    return;
  }
  std::size_t swing = 0;
  float swing_start = 0;
  while (swing + 1 < shares_.size() && t >= swing_start + shares_[swing]) swing_start += shares_[swing++];
  float local = std::clamp((t - swing_start) / shares_[swing], 0.0f, 1.0f);
  Vec2 from = swing == 0 ? Vec2{} : offsets_[swing - 1];
  setter_(Snap(start_ + Mix(from, offsets_[swing], ApplyEase(ease, local))));
}

}  // namespace tw
