/*
 * Sets up a world with an offscreen backend and one canvas, and gives the UI tests short ways to
 * build elements and send pointer events. The world holds what is built here, and tests keep plain
 * pointers that are good only until the node is destroyed. Pointer events are applied directly,
 * without a frame, but pixels change only when one is drawn.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace tw::test {

/// A world drawn offscreen (540 x 960 unless resized) with one canvas.
class UiFixture : public WorldFixture {
 protected:
  UiFixture() {
    Sprite::SetArtRoot(std::filesystem::path(__FILE__).parent_path() / "art");
    auto b = std::make_unique<OffscreenBackend>(540, 960);
    // Taken before the move below, which hands ownership to the render system and leaves b empty.
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
    canvas = &CreateCanvas(world, "Canvas");
  }

  /// An element under `parent` (the canvas when null) with the given anchors, pivot, position and size.
  RectTransform* Element(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                         Node* parent = nullptr) {
    Node* n = world.CreateNode(name, parent ? parent : &canvas->GetNode());
    auto* r = n->AddComponent<RectTransform>();
    // Equal anchors make extra_size the element's actual size. For a stretched element, set
    // anchor_max afterwards; extra_size then adds to the anchored span.
    r->anchor_min = r->anchor_max = anchor;
    r->pivot = pivot;
    r->anchor_offset = position;
    r->extra_size = size;
    return r;
  }
  // Besides its colour, the image makes the element a target: Raycast returns images, and presses
  // start from what it finds.
  Image* Solid(RectTransform* r, Color c) {
    auto* img = r->GetNode().AddComponent<Image>();
    img->color = c;
    return img;
  }
  void Press(Vec2 at) { Send(InputEvent::Type::PointerDown, at); }
  void Move(Vec2 at) { Send(InputEvent::Type::PointerMove, at); }
  void Release(Vec2 at) { Send(InputEvent::Type::PointerUp, at); }
  // Positions are in window pixels with y growing upward.
  void Send(InputEvent::Type type, Vec2 at) {
    world.EnsureSystem<InputSystem>().Apply(world, InputEvent{type, at, {}});
  }

  OffscreenBackend* backend = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace tw::test
