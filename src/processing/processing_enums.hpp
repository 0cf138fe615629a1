#pragma once

#include <cstdint>

namespace tw {

/// The processing scene's phase: scraping the scales, then cooking.
enum class ScalingState : std::int32_t { scaling = 0, burn = 1 };

/// The cooking result: raw, cooked right, burnt.
enum class FishBurnState : std::int32_t { re = 0, ripe = 1, burn = 2 };

/// The kind of a scale set. The bonus sets use the three kinds after `scale`.
enum class ScaleType : std::int32_t { scale = 0, oyster = 1, worm = 2, moss = 3 };

/// How many kinds there are: the exclusive upper bound of the bonus draw.
inline constexpr int kScaleTypeCount = 4;

}  // namespace tw
