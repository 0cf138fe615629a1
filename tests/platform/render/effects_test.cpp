/*
 * Checks trails, particles, lines, materials and lights by advancing a world a few frames or
 * seconds at a time. The trail and particle tests need no picture and read the components' own
 * counts and flags. The last test installs a small offscreen backend and reads pixels, adding one
 * effect after another to the same scene, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"
#include "pixels.hpp"
#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/light2d.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/trail_renderer.hpp"

namespace tw::test {
namespace {

using EffectsTest = WorldFixture;

TEST_F(EffectsTest, ATrailKeepsTheLastSecondsOfThePathWhileEmitting) {
  Node* hook = world.CreateNode("Hook");
  auto* trail = hook->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 30; ++i) {  // half a second, moving 0.1 a frame
    hook->SetPosition({0.1f * static_cast<float>(i), 0});
    Frames(1);
  }
  // The lower bound of 29 for 30 frames leaves room for one point at the edge of the half second.
  std::size_t full = trail->PositionCount();
  EXPECT_GE(full, 29u);
  hook->SetPosition({10, 0});
  // The hook now stands still for 0.3 of the 0.5 seconds, so more old points expire than new ones
  // arrive.
  Run(0.3);
  EXPECT_LT(trail->PositionCount(), full) << "the oldest points age out";
  EXPECT_TRUE(Vec2::NearlyEqual(trail->Positions().back(), {10, 0}));

  trail->emitting = false;
  hook->SetPosition({20, 0});
  Frames(1);
  EXPECT_FALSE(Vec2::NearlyEqual(trail->Positions().back(), {20, 0}));
  // Longer than the trail's 0.5 seconds, so with emission off the last point has expired too. A
  // point added by hand must still be accepted in that state.
  Run(0.6);
  EXPECT_EQ(trail->PositionCount(), 0u);
  trail->AddPosition({1, 1});
  EXPECT_EQ(trail->PositionCount(), 1u);
}

TEST_F(EffectsTest, ParticleEndActionsDisableOrDestroyTheirNode) {
  struct Case {
    ParticleEmitter::EndAction action;
    bool active_after;
    bool alive_after;
  };
  const Case cases[] = {{ParticleEmitter::EndAction::None, true, true},
                        {ParticleEmitter::EndAction::Disable, false, true},
                        {ParticleEmitter::EndAction::Destroy, false, false}};
  for (const Case& c : cases) {
    Node* n = world.CreateNode("Burst");
    auto* p = n->AddComponent<ParticleEmitter>();
    p->duration = 0.2f;
    p->start_lifetime = 0.3f;
    p->end_action = c.action;
    // The handle tests false once the node is destroyed, while p would dangle; after the last run
    // only the handle is consulted.
    Handle<Node> node(n);
    Frames(1);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 10u) << "the burst";
    // Lands between the two limits: emission ends at 0.2 seconds, but particles born at the start
    // live until 0.3. The next 0.3 seconds take the emitter past both.
    Run(0.25);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive()) << "particles outlive the emission";
    Run(0.3);
    EXPECT_EQ(static_cast<bool>(node), c.alive_after);
    if (node) {
      EXPECT_EQ(node->ActiveFlag(), c.active_after);
    }
  }
}

TEST_F(EffectsTest, ContinuousEmissionFollowsTheRateAndRealTimeIgnoresThePause) {
  Node* n = world.CreateNode("Smoke");
  auto* p = n->AddComponent<ParticleEmitter>();
  // With no burst and a lifetime far beyond the run, the count comes from the rate alone: 30 a
  // second for one second. The tolerance of 2 allows for rounding at the first and last frames.
  p->burst_count = 0;
  p->rate_over_time = 30;
  p->duration = 10;
  p->start_lifetime = 100;
  p->use_real_time = true;
  world.SetTimeScale(0);
  Run(1);
  EXPECT_NEAR(static_cast<double>(p->ParticleCount()), 30, 2);
}

TEST_F(EffectsTest, LocalSpaceLinesFollowTheirNodeAndAFadeMaterialHidesThem) {
  auto b = std::make_unique<OffscreenBackend>(200, 200);
  OffscreenBackend* backend = b.get();
  world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
  auto* cam = world.CreateNode("Camera")->AddComponent<Camera2D>();
  // Half the view height is 1 unit, so 200 pixels show 100 per unit. The node at y 0.5 puts the
  // line on row 50; were its points taken as world positions, it would be on row 100.
  cam->orthographic_size = 1;
  cam->background = Color::Black();
  Node* tail = world.CreateNode("Tail");
  tail->SetPosition({0, 0.5f});
  auto* line = tail->AddComponent<LineRenderer>();
  line->use_world_space = false;
  line->points = {{-0.5f, 0}, {0.5f, 0}};
  line->SetWidth(0.1f);
  line->SetColor({0, 1, 0, 1});
  Frames(1);
  EXPECT_TRUE(Near(backend->Pixel(100, 50), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(backend->Pixel(100, 100), {0, 0, 0, 1}));
  Material& m = line->OwnMaterial();
  m.effect = MaterialEffect::Fade;
  // A fade value of 0 hides the line completely, so row 50 returns to the black background.
  m.SetFloat(kMaterialValue, 0);
  Frames(1);
  EXPECT_TRUE(Near(backend->Pixel(100, 50), {0, 0, 0, 1}));

  auto* light = world.CreateNode("Lamp")->AddComponent<Light2D>();
  light->color = {1, 1, 1, 1};
  light->intensity = 0.5f;
  Frames(1);
  // The lamp is at the origin, pixel (100, 100); the second sample lies 0.8 units below it.
  Color centre = backend->Pixel(100, 100), edge = backend->Pixel(100, 180);
  EXPECT_GT(centre.r, 0.4f);
  EXPECT_GT(centre.r, edge.r) << "the glow fades outwards";
}

}  // namespace
}  // namespace tw::test
