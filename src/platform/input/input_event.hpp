#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace tw {

/// One raw input change, as a backend reports it. Positions are screen pixels from the bottom-left corner, y up.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  Type type = Type::PointerMove;
  Vec2 position;
  std::string key;  // SDL key name ("Escape", "Space", "A") for key events
};

/// A pointer event as handlers receive it: where the pointer is, how far it moved since the last event, and where
/// the press began. Screen pixels from the bottom-left corner, y up.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 press_position;
};

}  // namespace tw
