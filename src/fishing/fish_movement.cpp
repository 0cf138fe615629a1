/*
 * Steers a fish by blending random wishes, flocking with its own kind, and avoidance of hooks and
 * obstacles. At intervals a new heading is drawn; every frame SetMoveDirection bends it,
 * TurnAndMirror rotates the body towards it, and the position advances along it within the bounds.
 * Neighbours read each other's moveDirection, so headings spread through a group. A slower timer
 * returns fish that have hardly moved to their spawner.
 */
#include "fishing/fish_movement.hpp"

#include <algorithm>
#include <cmath>

#include "fishing/fish_health.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/turn_towards.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/tween/tween.hpp"
#include "state/data_game_manager.hpp"

namespace tw {

namespace {

// Behind the fish the neighbour test accepts a strip this deep: dot(heading, offset) >= -cos 45 degrees.
constexpr float kConeBehind = -0.70710677f;
constexpr float kStuckDistance = 2;
constexpr float kBurstStart = 3;
constexpr float kBurstSeconds = 2;

}  // namespace

void FishMovement::OnStart() {
  if (const GameManager* manager = GameManager::Instance()) {
    if (const Node* n = manager->Trs_bound_left()) bound_left = n->Position().x;
    if (const Node* n = manager->Trs_bound_right()) bound_right = n->Position().x;
    if (const Node* n = manager->Trs_bound_top()) bound_top = n->Position().y;
    if (const Node* n = manager->Trs_bound_bot()) bound_bot = n->Position().y;
  }
  if (const DataGameManager* game = DataGameManager::Instance())
    bands_ = std::max<int>(1, static_cast<int>(game->BaseFishItems().size()));
  // The first stuck check measures from here.
  pos = GetNode().Position();
}

void FishMovement::OnFrame() {
  const float dt = GetWorld().GetTime().delta;
  time_check_pos += dt;
  if (time_check_pos >= time_check_pos_max) {
    CheckPos();
    time_check_pos = 0;
  }
  directionIntervalTimer += dt;
  if (directionIntervalTimer >= directionIntervalTime) {
    moveDirection = SetNewRandomDirection(true);
    directionIntervalTimer = 0;
  }
  // Avoidance comes after the interval's new heading, so a fresh random choice is also bent away
  // from hooks and obstacles before it is used.
  SetMoveDirection();
  if (IsZeroHeading(moveDirection)) {
    // A zero heading has no angle to turn to. The replacement skips flocking and is used for this
    // frame's move, with turning left to the next frame.
    moveDirection = SetNewRandomDirection(false);
  } else {
    TurnAndMirror(dt);
  }
  Node& fish = GetNode();
  // directionSpeed is an extra share of the speed: the burst's starting value of 3 gives four
  // times moveSpeed, and 0 gives the plain speed.
  Vec2 p = fish.Position() + moveDirection * (moveSpeed * (1 + directionSpeed) * dt);
  // std::clamp needs its lower limit first, so the bounds are sorted in case they were placed the
  // other way round.
  p.x = std::clamp(p.x, std::min(bound_left, bound_right), std::max(bound_left, bound_right));
  p.y = std::clamp(p.y, std::min(bound_bot, bound_top), std::max(bound_bot, bound_top));
  fish.SetPosition(p);
  fish.SetZ(0);
}

// Draws a heading that leads back to the fish's depth band; is_boind adds the flocking terms.
Vec2 FishMovement::SetNewRandomDirection(bool is_boind) {
  const float angle = Random::Global().Range(0.0f, 360.0f) * kDegToRad;
  // The vertical part starts out upward and is flipped only above the threshold, so the fish is
  // drawn back towards that height from both sides.
  Vec2 wish{std::cos(angle), std::fabs(std::sin(angle))};
  const float h = std::fabs(bound_bot - bound_top) / static_cast<float>(bands_);
  const float d = static_cast<float>(deepth);
  // This works out to bound_top - h * (d - 0.25). With the top at 0, the bottom at -20 and 4
  // bands, h is 5, so depth 1 turns at -3.75 and depth 2 at -8.75.
  const float threshold = ((bound_top - 1.5f * h * d) + (bound_top - 0.5f * h * (d - 1))) / 2;
  if (GetNode().Position().y > threshold) wish.y = -wish.y;
  if (!is_boind) return wish;
  const std::vector<FishMovement*> fishes = FishInRange();
  const Vec2 r = FlockNormalized(wish);
  // Without neighbours the separation sum and Cohesion are zero and Aligment returns the fish's
  // own heading, so the old heading weighs 1.5 against 1 for the wish.
  return FlockNormalized(moveDirection + r + 2 * Separation(fishes) + 0.5f * Aligment(fishes) + Cohesion(fishes));
}

std::vector<FishMovement*> FishMovement::FishInRange() const {
  std::vector<FishMovement*> out;
  for (Collider2D* collider : Physics(GetWorld()).OverlapCircleAll(GetNode().Position(), kNeighbourRadius, fishLayer)) {
    FishMovement* other = collider->GetNode().GetComponent<FishMovement>();
    // The overlap query can return this fish's own collider as well, so it is excluded along with
    // other kinds.
    if (other && other != this && other->fishName == fishName && InVisitionCone(other->GetNode().Position()))
      out.push_back(other);
  }
  return out;
}

bool FishMovement::InVisitionCone(Vec2 _pos) const {
  // The offset is not normalised, so distance counts: with a unit heading, a fish 0.5 directly
  // behind is accepted and one 1.0 behind is not.
  return Vec2::Dot(moveDirection, _pos - GetNode().Position()) >= kConeBehind;
}

Vec2 FishMovement::Separation(const std::vector<FishMovement*>& fishes) const {
  Vec2 sum;
  const Vec2 own = GetNode().Position();
  for (const FishMovement* other : fishes) {
    const Vec2 d = own - other->GetNode().Position();
    sum += d * std::min(d.Length() / kNeighbourRadius, 1.0f);
  }
  return FlockNormalized(sum);
}

Vec2 FishMovement::Aligment(const std::vector<FishMovement*>& fishes) const {
  if (fishes.empty()) return moveDirection;
  Vec2 sum;
  for (const FishMovement* other : fishes) sum += other->moveDirection;
  return sum / static_cast<float>(fishes.size());
}

// Returns the full offset to the group's centre, so a distant centre pulls harder than a near one.
Vec2 FishMovement::Cohesion(const std::vector<FishMovement*>& fishes) const {
  if (fishes.empty()) return {};
  Vec2 sum;
  for (const FishMovement* other : fishes) sum += other->GetNode().Position();
  return sum / static_cast<float>(fishes.size()) - GetNode().Position();
}

// Bends the heading away from the hook first, then casts the obstacle ray along the result, so
// fleeing a hook does not skip the obstacle test.
void FishMovement::SetMoveDirection() {
  const Vec2 own = GetNode().Position();
  const Node* hook = hookObject.Get();
  // The found hook is kept between frames; a new search runs only once it is gone or about to be
  // destroyed.
  if (!hook || hook->IsDestroyRequested()) {
    hookObject.Reset();
    if (Collider2D* found = Physics(GetWorld()).OverlapCircle(own, hookAvoidanceDistance, hookLayer)) {
      hookObject = found->GetNode().GetHandle();
      hook = &found->GetNode();
    }
  }
  if (hook) {
    const Vec2 v = hook->Position() - own;
    if (v.Length() < hookAvoidanceDistance) {
      const Vec2 n = FlockNormalized(v);
      // Halfway between the present heading and straight away from the hook, so the turn builds up
      // over several frames.
      moveDirection = FlockNormalized(moveDirection + 0.5f * (-n - moveDirection));
    }
  }
  const Node* ray = trs_ray.Get();
  const Vec2 origin = ray ? ray->Position() : own;
  if (auto hit = Physics(GetWorld()).RayCast(origin, moveDirection, obstacleAvoidanceDistance, obstacleLayer)) {
    const Vec2 m = hit->normal;
    // Mirrors the heading at the surface, then goes halfway there. Heading (0.6, -0.8) on normal
    // (0, 1) mirrors to (0.6, 0.8), and the midpoint normalises to (1, 0), along the surface.
    const Vec2 b = FlockNormalized(moveDirection - 2 * Vec2::Dot(m, moveDirection) * m);
    moveDirection = FlockNormalized(moveDirection + 0.5f * (b - moveDirection));
  }
}

void FishMovement::TurnAndMirror(float dt) {
  Node& fish = GetNode();
  // Rotation 0 has the fish facing up, hence the 90 degrees: heading right gives -90 and heading
  // left gives 90. Rotations between 0 and 180 therefore face left, which is when Flip mirrors the
  // fish.
  const float target = std::atan2(moveDirection.y, moveDirection.x) * kRadToDeg - 90;
  fish.SetRotation(TurnTowards(fish.Rotation(), target, rotationSpeed * dt));
  const float angle = Angle360(fish.Rotation());
  if (FishHealth* health = fish_health.Get()) health->Flip(angle > 0 && angle < 180);
}

// While the hook is firing or retracting the check is skipped and pos keeps its older value, so no
// fish jumps to its spawner during a cast.
void FishMovement::CheckPos() {
  if (const GameManager* manager = GameManager::Instance()) {
    const HookLauncherPort* launcher = manager->Hook_launcher();
    if (launcher && launcher->launcherState() != HookLauncherState::Idle &&
        launcher->launcherState() != HookLauncherState::Inactive)
      return;
  }
  distance = Vec2::Distance(pos, GetNode().Position());
  // A hand-placed fish has no spawner to go back to: it stays where it is.
  if (distance <= kStuckDistance)
    if (const Node* spawn = trs_spawn.Get()) GetNode().SetPosition(spawn->Position());
  // Read again after a possible jump, so the next check measures from the spawner.
  pos = GetNode().Position();
}

// Starts the burst that decays to zero over two seconds; OnFrame turns it into extra swimming
// speed. FishHealth calls this from its hit flash.
void FishMovement::Attack() {
  Tween::Float(this, kBurstStart, 0, kBurstSeconds, [self = Handle<FishMovement>(this)](float value) {
    if (FishMovement* fish = self.Get()) fish->directionSpeed = value;
  });
}

}  // namespace tw
