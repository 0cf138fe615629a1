// One frame of a busy screen on the software renderer: 500 sprites and 50 texts, turned at random angles or all
// upright, so the cost of turning shows as the ratio of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

void BuildScene(tw::World& world, bool turned) {
  world.EnsureSystem<tw::RenderSystem>().SetBackend(std::make_unique<tw::OffscreenBackend>(540, 960));
  world.CreateNode("Camera")->AddComponent<tw::Camera2D>();
  // The fixed seed gives the turned and the upright scene the same layout, so their times can be
  // compared.
  tw::Random random(7);
  const char* art[] = {"fish/anchovy_swim.svg", "fish/herring_swim.svg", "fish/mackerel_swim.svg",
                       "fish/grouper_swim.svg", "fish/oyster.svg"};
  for (int i = 0; i < 500; ++i) {
    tw::Node* n = world.CreateNode("Sprite " + std::to_string(i));
    n->SetPosition({random.Range(-2.7f, 2.7f), random.Range(-4.8f, 4.8f)});
    // Drawn even when the sprite stays upright: skipping it would shift the random sequence and
    // move every later sprite and label.
    float angle = random.Range(0.0f, 360.0f);
    if (turned) n->SetLocalRotation(angle);
    // Five drawings serve 500 sprites, so each is used 100 times.
    auto* s = n->AddComponent<tw::SpriteRenderer>(tw::Sprite::Load(art[i % 5], {0.5f, 0.5f}, 400));
    // A distinct order per sprite leaves no ties within the layer.
    s->order_in_layer = i;
  }
  tw::Canvas& canvas = tw::CreateCanvas(world, "Canvas");
  for (int i = 0; i < 50; ++i) {
    tw::Node* n = world.CreateNode("Label " + std::to_string(i), &canvas.GetNode());
    auto* r = n->AddComponent<tw::RectTransform>();
    r->anchor_offset = {random.Range(-400.0f, 400.0f), random.Range(-900.0f, 900.0f)};
    r->extra_size = {300, 60};
    // Each label has its own string, from "Coins 0" to "Coins 6125", so no two texts are alike.
    auto* t = n->AddComponent<tw::Text>("Coins " + std::to_string(i * 125));
    t->font_size = 40;
  }
}

void BM_RenderFrameSoftware(benchmark::State& state) {
  tw::Log::SetConsole(false);
  tw::World world;
  BuildScene(world, state.range(0) != 0);
  world.Step(1.0 / 60);  // rasterise and cache every sprite and text once
  auto& render = world.EnsureSystem<tw::RenderSystem>();
  for (auto _ : state) {
    // Calls the renderer directly instead of stepping the world, which keeps component updates out
    // of the timing.
    render.Render(world);
    // Makes the compiler treat memory as read here, so it can't drop the pixel writes as unused.
    benchmark::ClobberMemory();
  }
}
// Argument 1 turns the sprites and 0 leaves them upright.
BENCHMARK(BM_RenderFrameSoftware)->ArgName("turned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
