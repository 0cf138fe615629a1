#pragma once

#include <functional>

#include "services/analytics_enums.hpp"

namespace tw::menu_flow {

/// What every menu handler does: the click sound, then a forced ad at `place`, then `then` in its continuation,
/// which the placements run exactly once (at once when no ad is due). Without placements `then` runs at once.
void AfterForcedAd(AddButton place, std::function<void()> then);

}  // namespace tw::menu_flow
