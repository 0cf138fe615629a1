/*
 * Shifts the sprite's red, green and blue once, on start, by a separate random amount each; alpha
 * stays as it was.
 */
#include "processing/random_scale_color.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tw {

void RandomScaleColor::OnStart() {
  SpriteRenderer* sprite = GetNode().GetComponent<SpriteRenderer>();
  spriteRenderer = Handle<SpriteRenderer>(sprite);
  if (!sprite) {
    Log::Error("RandomScaleColor: no sprite found on " + GetNode().Name());
    return;
  }
  Random& random = Random::Global();
  auto vary = [&](float channel) {
    // With a range of 0.1, a channel at 0.95 and a draw of 0.08 ends at 1, not 1.03.
    return std::clamp(channel + random.Range(-colorVariationRange, colorVariationRange), 0.0f, 1.0f);
  };
  Color c = sprite->color;
  c.r = vary(c.r);
  c.g = vary(c.g);
  c.b = vary(c.b);
  sprite->color = c;
}

}  // namespace tw
