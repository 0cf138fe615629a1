#pragma once

#include "platform/core/component.hpp"

namespace tw {

/// Clips the element's children to its rectangle, for drawing and for pointer hits (a scroll view's viewport).
class RectMask : public Component {
 public:
  std::string_view TypeName() const override { return "RectMask"; }
};

}  // namespace tw
