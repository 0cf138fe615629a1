/*
 * Keeps a list of particles, moves it on each frame and draws it through the camera. Play begins a
 * run with a burst; Simulate moves, ages and removes particles, then emits the continuous share
 * while the run lasts. OnFrame drives it and fires the end action once the run is over and the
 * list is empty. Positions are in world space, so particles in flight do not follow the node.
 */
#include "platform/render/particle_emitter.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/strip.hpp"

namespace tw {

std::uint64_t ParticleEmitter::NextSeed() {
  static std::uint64_t next = 0x9A27C1Eull;
  return next++;
}

void ParticleEmitter::OnStart() {
  // A Play made before the start already gave its burst; this avoids a second.
  if (play_on_start && !played_) Play();
}

void ParticleEmitter::Play() {
  playing_ = played_ = true;
  elapsed_ = 0;
  emit_debt_ = 0;
  Emit(burst_count);
}

void ParticleEmitter::Emit(int count) {
  Vec2 origin = GetNode().Position();
  for (int i = 0; i < count; ++i) {
    // Half the spread lies on each side: direction 90 with spread 60 gives 60 to 120 degrees.
    float angle = direction_degrees + random_.Range(-0.5f, 0.5f) * spread_degrees;
    Particle p;
    p.position = origin;
    p.velocity = Rotate({start_speed, 0}, angle);
    p.lifetime = start_lifetime;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  elapsed_ += dt;
  // Fractions carry over: at 30 per second and steps of 0.02 the debt reads 0.6, then 1.2, which
  // emits one and keeps 0.2.
  emit_debt_ += rate_over_time * dt;
  int due = static_cast<int>(emit_debt_);
  emit_debt_ -= static_cast<float>(due);
  Emit(due);
  if (elapsed_ >= duration) {
    if (looping) {
      elapsed_ -= duration;
      Emit(burst_count);
    } else {
      playing_ = false;
    }
  }
}

void ParticleEmitter::OnFrame() {
  const Time& t = GetWorld().GetTime();
  Simulate(use_real_time ? t.unscaled_delta : t.delta);
  if (played_ && !IsAlive()) {
    // Cleared first, so the end action runs once per Play.
    played_ = false;
    if (end_action == EndAction::Disable)
      GetNode().SetActive(false);
    else if (end_action == EndAction::Destroy)
      GetWorld().Destroy(&GetNode());
  }
}

void ParticleEmitter::Draw(RenderContext& context, const Camera2D& camera) {
  if (particles_.empty()) return;
  float ppu = camera.PixelsPerUnit();
  std::vector<ColorVertex> dots;
  for (const Particle& p : particles_) {
    float life = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    Color c = Color::Lerp(start_color, end_color, life);
    float size = Lerp(start_size, end_size, life) * ppu;
    Vec2 at = camera.WorldToSurface(p.position);
    if (sprite) {
      SpriteDraw d;
      d.sprite = sprite.get();
      d.pivot_px = at;
      d.size_px = {size, size};
      d.color = c;
      context.DrawSprite(d);
    } else {
      AppendDisc(dots, at, size * 0.5f, c, c, 10);
    }
  }
  context.DrawTriangles(dots);
}

}  // namespace tw
