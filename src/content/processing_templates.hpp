#pragma once

#include "content/processing_settings.hpp"
#include "platform/core/math.hpp"

namespace tw {
class World;
}

namespace tw::content {

/// The processing scene's templates: "fish_scaling_<slug>" and "fish_burn_<slug>" for every laid-out species,
/// the meat forms ("meat_small_raw", "meat_small", "meat_small_burnt", and medium and large alike), the knives
/// ("knife_kitchen", ...) and the confirm panel "ConfirmUI".
void RegisterProcessingTemplates(World& world, const ProcessingSettings& settings);

/// Where a point of a board form's art (pixels, y down) lies from the picture's centre, in world units.
Vec2 BoardPoint(Vec2 board_size, float x, float y);

/// Sorting orders of the processing scene, back to front.
inline constexpr int kOrderBackground = -100;
inline constexpr int kOrderBoard = -50;
inline constexpr int kOrderPan = -10;
inline constexpr int kOrderFish = 0;
inline constexpr int kOrderMeat = 5;
inline constexpr int kOrderScales = 10;
inline constexpr int kOrderInk = 30;
inline constexpr int kOrderTowel = 40;
inline constexpr int kOrderKnife = 50;
inline constexpr int kOrderSmoke = 60;

}  // namespace tw::content
