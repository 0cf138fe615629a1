#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class SpriteRenderer;

/// Gives each scale its own slight tint, so a fish's scales do not look stamped.
class RandomScaleColor : public Component {
 public:
  std::string_view TypeName() const override { return "RandomScaleColor"; }
  void OnStart() override;

  Handle<SpriteRenderer> spriteRenderer;
  float colorVariationRange = 0.1f;
};

}  // namespace tw
