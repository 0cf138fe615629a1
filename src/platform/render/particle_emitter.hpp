#pragma once

#include <vector>

#include "platform/core/random.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/world_renderer.hpp"

namespace tw {

/// A simple particle system: a burst at play and/or a continuous rate for `duration` seconds (again and again when
/// looping). Each particle flies from the node in a random direction within the spread at start_speed, pulled by
/// gravity, and goes from start_color to end_color over its lifetime. When everything has played out, the end
/// action may disable or destroy the node. Effects on the UI run on real time (use_real_time).
class ParticleEmitter : public WorldRenderer {
 public:
  enum class EndAction { None, Disable, Destroy };

  float duration = 1;
  bool looping = false;
  bool play_on_start = true;
  bool use_real_time = false;
  int burst_count = 10;
  float rate_over_time = 0;  // particles per second while playing
  float start_lifetime = 1;
  float start_speed = 2;
  float start_size = 0.2f;
  float end_size = 0.2f;
  float direction_degrees = 90;
  float spread_degrees = 360;
  Vec2 gravity;
  Color start_color = Color::White();
  Color end_color = {1, 1, 1, 0};
  SpriteRef sprite;  // null: round dots
  EndAction end_action = EndAction::None;

  std::string_view TypeName() const override { return "ParticleEmitter"; }
  void OnStart() override;
  void OnFrame() override;

  void Play();
  /// Stops emitting; live particles finish their lives.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  /// Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }
  /// Moves the simulation on by `dt` seconds (the frame does this; tests call it directly).
  void Simulate(float dt);

  void Draw(RenderContext& context, const Camera2D& camera) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
  };
  void Emit(int count);
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool played_ = false;
  float elapsed_ = 0;
  float emit_debt_ = 0;
  // Its own source, so effects never change the game's random sequence (a seed gives the same game); seeded by
  // creation order so two emitters do not throw identical patterns.
  static std::uint64_t NextSeed();
  Random random_{NextSeed()};
};

}  // namespace tw
