#pragma once

// Conversions between our vectors and Box2D's; internal to the physics folder.

#include <box2d/box2d.h>

#include "platform/core/math.hpp"

namespace tw::physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace tw::physics_detail
