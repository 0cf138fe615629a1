#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Collider2D;

/// Keeps the view of the virtual camera on its node inside the world bounds of a collider. A view larger than
/// the bounds on an axis is centred on them on that axis. The bounds are read from the collider every frame, so a
/// zoom or a moved bounds object needs no refresh.
class CameraConfiner : public Component {
 public:
  /// The tag of the object whose collider becomes the bounds after every scene load (empty: set by hand only).
  std::string bounds_tag;

  void SetBounds(Collider2D* bounds);
  Collider2D* Bounds() const;
  /// Looks the bounds up by `bounds_tag` again (a handle to an unloaded scene's collider reads empty).
  void Refind();

  /// `center` moved so that a view of `half_extents` around it stays inside the bounds (unchanged without bounds).
  Vec2 Confine(Vec2 center, Vec2 half_extents) const;

  std::string_view TypeName() const override { return "CameraConfiner"; }

 private:
  Handle<Collider2D> bounds_;
};

}  // namespace tw
