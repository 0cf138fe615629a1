/*
 * Fills a given world with one fixed scene and keeps raw pointers to the parts a test wants to
 * inspect or change. The art root is set first, because the sprite is loaded by a relative name;
 * then come the optional backend, the pointer listener and the nodes. Presses and clicks are
 * counted in shared integers that the listeners hold too.
 */
#include "demo_scene.hpp"

#include "platform/core/node.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {

// From the assets folder's absolute path: a compiler cache may leave this file's own name relative.
std::filesystem::path TestArtRoot() {
  return std::filesystem::path(TW_ASSETS_DIR).parent_path() / "tests" / "platform" / "render" / "art";
}

DemoScene::DemoScene(World& world, int width, int height, bool offscreen) {
  Sprite::SetArtRoot(TestArtRoot());
  if (offscreen) {
    auto owned = std::make_unique<OffscreenBackend>(width, height);
    // The raw pointer is taken before the move, which hands ownership to the render system; it
    // dangles once that system drops the backend.
    backend = owned.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(owned));
  }
  auto& input = world.EnsureSystem<InputSystem>();
  // The listener copies the shared pointer instead of capturing this, so a late event stays valid
  // even after the DemoScene is gone.
  input.world_pointer_down.Add([presses = world_presses](const PointerEvent&) { ++*presses; });

  Node* cam = world.CreateNode("Main Camera");
  auto* camera = cam->AddComponent<Camera2D>();
  camera->orthographic_size = 5;
  camera->background = {0.1f, 0.3f, 0.1f, 1};

  Node* s = world.CreateNode("Sprite");
  s->SetPosition({kSpriteX, kSpriteY});
  sprite = s->AddComponent<SpriteRenderer>(Sprite::Load("solid_red.svg"));

  Node* l = world.CreateNode("Line");
  line = l->AddComponent<LineRenderer>();
  line->points = {{-2, kLineY}, {2, kLineY}};
  line->SetWidth(0.2f);
  line->SetColor({0, 0, 1, 1});

  Node* p = world.CreateNode("Burst");
  p->SetPosition({1.5f, 2.5f});
  burst = p->AddComponent<ParticleEmitter>();
  burst->burst_count = 24;
  burst->start_speed = 1;
  burst->start_size = 0.15f;
  // Equal start and end sizes and colours keep the particles alike whatever frame is photographed.
  burst->end_size = 0.15f;
  burst->start_color = burst->end_color = {1, 1, 0, 1};
  burst->start_lifetime = 2;

  Canvas& canvas = CreateCanvas(world, "Canvas");
  Node* t = world.CreateNode("Title", &canvas.GetNode());
  auto* tr = t->AddComponent<RectTransform>();
  tr->anchor_min = tr->anchor_max = {0.5f, 1};
  tr->pivot = {0.5f, 1};
  tr->anchor_offset = {0, -100};
  tr->extra_size = {800, 160};
  text = t->AddComponent<Text>("Tidewharf");
  text->font_size = 120;
  text->color = Color::White();

  Node* b = world.CreateNode("Play", &canvas.GetNode());
  auto* br = b->AddComponent<RectTransform>();
  br->anchor_min = br->anchor_max = {0.5f, 0};
  br->pivot = {0.5f, 0};
  // In canvas units: at scale 0.5 the button's bottom edge is 100 pixels up and it is 80 pixels
  // high, so its centre is 140 pixels above the bottom.
  br->anchor_offset = {0, 200};
  br->extra_size = {400, 160};
  b->AddComponent<Image>()->color = Color::White();
  button = b->AddComponent<Button>();
  button->on_click.Add([c = clicks] { ++*c; });
}

}  // namespace tw::test
