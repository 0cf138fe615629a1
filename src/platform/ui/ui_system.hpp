#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/world_system.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

class Graphic;
class PointerHandler;

/// Draws the canvases over the world and routes pointer input through them: a press goes to the top-most raycast
/// target under the pointer (canvases by sort order, later siblings on top), and to the nearest pointer handler on
/// it or above it; the element takes the press even with no handler, so a backdrop blocks what is beneath.
class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);
  /// The world's UI system, added (with the render and input systems it hooks into) when missing.
  static UiSystem& Ensure(World& world);

  struct Item {
    Graphic* graphic;
    std::optional<ScreenRect> clip;
  };
  /// Every drawn element, back to front.
  std::vector<Item> DrawList() const;
  /// The top-most raycast target under a screen point, or null.
  Graphic* Raycast(Vec2 screen) const;
  /// The handler currently holding the press, or null.
  PointerHandler* PressedHandler() const;

  /// How far (pixels) a tap may move before a tap-only handler hands the press to a scrolling one above it.
  static constexpr float kDragThreshold = 10;

 private:
  bool Route(InputSystem::Phase phase, const PointerEvent& e);
  void Draw(World& world, RenderContext& context);
  World& world_;
  std::shared_ptr<RenderSystem::OverlayToken> overlay_;
  std::shared_ptr<InputSystem::RouterToken> router_;
  Handle<Component> pressed_;
};

}  // namespace tw
