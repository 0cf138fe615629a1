/*
 * Moves one spawned object along a curve, one `Step` per frame after `Begin`. A failed spawn still
 * starts a flight, which the first `Step` reports as landed, so a caller waiting for the landing
 * is not left hanging.
 */
#include "processing/customers/arc_flight.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void ArcFlight::Begin(Component& owner, const std::string& prefab, Vec2 start, Vec2 target, float duration) {
  Node* object = owner.GetWorld().Instantiate(prefab);
  if (object) {
    object->SetPosition(start);
    object->SetLocalRotation(0);
    // The flyers outlive scene loads, and so must what they carry.
    owner.GetWorld().SurviveSceneLoads(object);
  }
  object_ = Handle<Node>(object);
  start_ = start;
  target_ = target;
  // From (0,0) to (4,0) the control point is (2,2). The curve only bends towards it: at t = 0.5
  // the object is at (2,1), half of `kRise` up.
  control_ = (start + target) * 0.5f + Vec2{0, kRise};
  duration_ = duration;
  elapsed_ = 0;
  moving_ = true;
}

bool ArcFlight::Step(Component& owner) {
  if (!moving_) return false;
  Node* object = object_.Get();
  if (!object || object->IsDestroyRequested()) {
    moving_ = false;
    return true;
  }
  elapsed_ += owner.GetWorld().GetTime().delta;
  const float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
  const float u = 1 - t;
  object->SetPosition(start_ * (u * u) + control_ * (2 * t * u) + target_ * (t * t));
  if (t < 1) return false;
  moving_ = false;
  object->SetPosition(target_);
  owner.GetWorld().Destroy(object, kLingerSeconds);
  return true;
}

}  // namespace tw
