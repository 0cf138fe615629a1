#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/input_backend.hpp"
#include "scene_view.hpp"

namespace tw::autoplay {

/// The one finger the autoplayer plays with: taps, and presses held and dragged frame by frame. Every change it
/// makes is an input event of the frame it is asked in.
class Finger {
 public:
  /// Down now and up two frames later.
  void Tap(Vec2 at);
  /// Pressed at `anchor` (first pressing there when the finger is up or pressed elsewhere) and dragged to `to`.
  void Drag(Vec2 anchor, Vec2 to);
  void Lift();
  bool Busy() const { return tap_frames_left_ > 0; }
  bool Held() const { return held_; }
  Vec2 Position() const { return position_; }
  /// Where the current press began.
  Vec2 Anchor() const { return anchor_; }

  /// Hands on the events of this frame, oldest first.
  void Flush(std::vector<InputEvent>& out);

 private:
  void Push(InputEvent::Type type, Vec2 at);

  std::vector<InputEvent> pending_;
  bool held_ = false;
  Vec2 anchor_;
  Vec2 position_;
  int tap_frames_left_ = 0;
};

/// Buys the next upgrade when the player is free to shop: looks at the scene, taps with the finger, and returns
/// true while it is still busy (the autoplayer then does nothing else this frame).
using UpgradeStep = std::function<bool(const SceneView&, Finger&)>;

/// A player for tests and tools: an input source that, every frame, looks at the scene as it is drawn (which
/// screen is up, where the player, the zones, the hook and the fish are, what the counters read) and plays with
/// pointer events only. It fishes until the bag is full, processes every catch, serves the dishes at the counter,
/// claims each payment doubled when an ad can double it, and then lets the upgrade step shop before the next dive.
class AutoPlayer : public InputBackend {
 public:
  /// The upgrade step runs once the dishes are served; without one the player never shops.
  void SetUpgradeStep(UpgradeStep step) { upgrade_ = std::move(step); }
  /// Hands on sooner than a full bag: processes once `count` fish are caught and serves once `count` dishes are
  /// ready (a dish ready when play begins is served first). 0, the default, fills the bag and the dishes.
  void SetBatch(int count) { batch_ = count; }
  /// Each event the player gives is also handed here with its frame (to write an input script).
  void SetRecorder(std::function<void(std::uint64_t, const InputEvent&)> record) { record_ = std::move(record); }

  void Poll(const World& world, std::vector<InputEvent>& out) override;

  /// What the player saw of its own play: dishes whose cooking failed (raw or burnt), payments claimed doubled.
  int FailedDishes() const { return failed_dishes_; }
  int DoubledClaims() const { return doubled_claims_; }

 private:
  enum class Errand { Fish, Process, Serve, Shop };

  void Decide(const SceneView& view);
  bool AdOnScreen(const SceneView& view);
  bool ClaimOpen(const SceneView& view);
  bool CloseAside(const SceneView& view);
  void Harbour(const SceneView& view);
  void SteerHook(const SceneView& view, const Node& hook);
  void ChooseErrand(const SceneView& view);
  bool WalkTo(const SceneView& view, const char* zone);
  void Serve(const SceneView& view);
  void Process(const SceneView& view);
  bool StopMarker(const SceneView& view);
  void Scrape(const SceneView& view);
  void TapAndWait(Vec2 at, double seconds);
  void Wait(double seconds);

  Finger finger_;
  UpgradeStep upgrade_;
  std::function<void(std::uint64_t, const InputEvent&)> record_;
  std::uint64_t frame_ = 0;
  std::uint64_t resume_frame_ = 0;
  Errand errand_ = Errand::Fish;
  std::uint64_t errand_since_ = 0;
  std::optional<std::uint64_t> double_pressed_at_;  // when the open claim popup was first seen
  bool claimed_plain_ = false;
  bool notice_seen_ = false;
  int batch_ = 0;
  int dish_room_ = 1;  // the dishes counter's capacity, as last read in the harbour
  float stroke_end_x_ = 0;
  std::vector<Vec2> seen_scales_;
  std::size_t last_scale_count_ = 0;
  std::size_t stroke_misses_ = 0;
  int failed_dishes_ = 0;
  int doubled_claims_ = 0;
};

}  // namespace tw::autoplay
