#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/world.hpp"
#include "platform/render/offscreen_backend.hpp"

namespace tw {
class Button;
class Text;
class SpriteRenderer;
class ParticleEmitter;
class LineRenderer;
}  // namespace tw

namespace tw::test {

/// The art folder of the render tests (small SVGs with known colours).
std::filesystem::path TestArtRoot();

/// A small scene that uses every kind of drawing: a camera, a red sprite, a blue line, a yellow particle burst,
/// and over them a canvas with a text and a button. Built in a world drawn by an offscreen backend.
struct DemoScene {
  /// With `offscreen` the world is given its own offscreen backend of this size; without, it keeps its renderer.
  explicit DemoScene(World& world, int width = 540, int height = 960, bool offscreen = true);

  OffscreenBackend* backend = nullptr;  // null without `offscreen`
  SpriteRenderer* sprite = nullptr;
  LineRenderer* line = nullptr;
  ParticleEmitter* burst = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  std::shared_ptr<int> clicks = std::make_shared<int>(0);
  std::shared_ptr<int> world_presses = std::make_shared<int>(0);

  // Where things are, in world units and canvas units.
  static constexpr float kSpriteX = -1.5f, kSpriteY = 2.5f;
  static constexpr float kLineY = -1;
};

}  // namespace tw::test
