#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw::test {

/// Colour equality within `tolerance` per channel, alpha ignored.
inline bool Near(Color a, Color b, float tolerance = 0.04f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

/// A world drawn offscreen at 540 x 960 (canvas scale 0.5) under a game button that covers the screen's middle,
/// so a test can tell whether a press got through to the game.
class AdsUiFixture : public WorldFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  AdsUiFixture() {
    auto b = std::make_unique<OffscreenBackend>(kWidth, kHeight);
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
    Canvas& game = CreateCanvas(world, "GameCanvas");
    Node* node = world.CreateNode("GameButton", &game.GetNode());
    auto* rect = node->AddComponent<RectTransform>();
    rect->extra_size = {1000, 1800};
    node->AddComponent<Image>()->color = {0.27f, 0.71f, 0.85f, 1};
    node->AddComponent<Button>()->on_click.Add([this] { ++game_clicks; });
  }

  /// A tap at a surface pixel (top-left origin), delivered at once.
  void Tap(int x, int y) {
    const Vec2 at{static_cast<float>(x), static_cast<float>(kHeight - y)};
    auto& input = world.EnsureSystem<InputSystem>();
    input.Apply(world, InputEvent{InputEvent::Type::PointerDown, at, {}});
    input.Apply(world, InputEvent{InputEvent::Type::PointerUp, at, {}});
  }
  /// The pixel of a surface point in the last frame drawn.
  Color At(int x, int y) const { return backend->Pixel(x, y); }
  /// With TW_ADS_SHOT_DIR set, keeps the last frame as <dir>/<name>.png for a look.
  void Keep(const std::string& name) {
    const char* dir = std::getenv("TW_ADS_SHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    EXPECT_TRUE(backend->SaveScreenshot(std::filesystem::path(dir) / (name + ".png"), error)) << error;
  }

  OffscreenBackend* backend = nullptr;
  int game_clicks = 0;
};

}  // namespace tw::test
