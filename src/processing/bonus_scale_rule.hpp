#pragma once

namespace tw {

/// Whether a fish carries a bonus scale set, and how far into the bonus kinds its draw may reach.
struct BonusScale {
  bool have_new_scale = false;
  int count_random = 0;
};

/// Every k-th processed fish carries a bonus set: `processed_before` is the count of fish processed before this
/// one, `interval` the remote "count_fish_to_new_scale". An interval of 0 or less never gives a bonus.
BonusScale BonusScaleFor(int processed_before, int interval);

/// The bonus kind drawn for a fish whose draw reaches `count_random`: oyster at 1, oyster or worm at 2, any of the
/// three from 3 on.
int DrawBonusScaleType(int count_random);

}  // namespace tw
