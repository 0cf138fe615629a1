/*
 * Builds tweens from getters, setters and targets and hands them to the TweenSystem of the owner's
 * world. The node and value forms wrap their functions in a ValueTrack, the punches use a
 * PunchTrack, and a delay has no track; all of them end in the local Start. A tween that cannot
 * start is logged and yields an empty handle. Kill and CountOf go to the same system through the
 * owner, so the owner given at the start is also the key for stopping.
 */
#include "platform/tween/tween.hpp"

#include <memory>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/punch_track.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tween_track.hpp"

namespace tw {
namespace {

// A null track is allowed and means a tween that only takes time, as Delay uses it. The world
// comes from the owner, so an owner without one ends here, before the system is touched.
TweenHandle Start(const TweenOwner& owner, float duration, std::unique_ptr<TweenTrack> track) {
  World* world = owner.GetWorld();
  if (!world) {
    Log::Error(owner.HasOwner() ? "Tween not started: its owner is already destroyed"
                                : "Tween not started: there is no world");
    return {};
  }
  return world->EnsureSystem<TweenSystem>().Start(*world, owner, duration, std::move(track));
}

// `get` may be null: Float, Vector and Color pass no getter and a real `from`, while the getter
// forms pass a default-constructed `from`.
template <class T>
TweenHandle StartValue(const TweenOwner& owner, std::function<T()> get, std::function<void(T)> set, T from, T to,
                       float duration) {
  return Start(owner, duration, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), from, to));
}

// Node tweens reach their node through a handle: the tween is owned by the node, so it is alive whenever the
// tween steps, and the handle keeps a stray call harmless all the same.
template <class T, class Get, class Set>
TweenHandle NodeValue(Node* node, Get get, Set set, T to, float duration) {
  // Checked before the node becomes both handle and owner; the caller gets an empty handle.
  if (!node) {
    Log::Error("Tween not started: no node");
    return {};
  }
  // Both lambdas copy this handle, never the raw pointer. Once the node is gone, the getter gives
  // T{} and the setter writes nothing.
  Handle<Node> h(node);
  return StartValue<T>(
      node, [h, get] { return h ? get(*h.Get()) : T{}; },
      [h, set](T v) {
        if (Node* n = h.Get()) set(*n, v);
      },
      T{}, to, duration);
}

}  // namespace

// Reads and writes through Position, while LocalMove uses LocalPosition; getter and setter must
// stay in the same space, or the value would jump on the first step.
TweenHandle Tween::Move(Node* node, Vec2 to, float duration) {
  return NodeValue<Vec2>(
      node, [](Node& n) { return n.Position(); }, [](Node& n, Vec2 v) { n.SetPosition(v); }, to, duration);
}

TweenHandle Tween::LocalMove(Node* node, Vec2 to, float duration) {
  return NodeValue<Vec2>(
      node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec2 v) { n.SetLocalPosition(v); }, to, duration);
}

TweenHandle Tween::Scale(Node* node, Vec2 to, float duration) {
  return NodeValue<Vec2>(
      node, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec2 v) { n.SetLocalScale(v); }, to, duration);
}

// Uniform scale: a target of 2 becomes {2, 2}, and the axes may start from different values.
TweenHandle Tween::Scale(Node* node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

TweenHandle Tween::To(const TweenOwner& owner, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
  return StartValue<float>(owner, std::move(get), std::move(set), 0.0f, to, duration);
}

TweenHandle Tween::To(const TweenOwner& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                      float duration) {
  return StartValue<Vec2>(owner, std::move(get), std::move(set), Vec2{}, to, duration);
}

TweenHandle Tween::To(const TweenOwner& owner, std::function<tw::Color()> get, std::function<void(tw::Color)> set,
                      tw::Color to, float duration) {
  return StartValue<tw::Color>(owner, std::move(get), std::move(set), tw::Color{}, to, duration);
}

// Without a getter the start is the given `from`, so `on_value` is the tween's only link to the
// outside.
TweenHandle Tween::Float(const TweenOwner& owner, float from, float to, float duration,
                         std::function<void(float)> on_value) {
  return StartValue<float>(owner, nullptr, std::move(on_value), from, to, duration);
}

TweenHandle Tween::Vector(const TweenOwner& owner, Vec2 from, Vec2 to, float duration,
                          std::function<void(Vec2)> on_value) {
  return StartValue<Vec2>(owner, nullptr, std::move(on_value), from, to, duration);
}

TweenHandle Tween::Color(const TweenOwner& owner, tw::Color from, tw::Color to, float duration,
                         std::function<void(tw::Color)> on_value) {
  return StartValue<tw::Color>(owner, nullptr, std::move(on_value), from, to, duration);
}

// The wait is simply the tween's duration. `fn` is attached to the handle after Start returns, so
// it belongs to the tween's completion and not to a track.
TweenHandle Tween::Delay(const TweenOwner& owner, float seconds, std::function<void()> fn) {
  return Start(owner, seconds, nullptr).OnComplete(std::move(fn));
}

// The duration is used twice: as the tween's length and, inside PunchTrack, to work out the
// swings. Vibrato 10 over 0.5 seconds gives 5 swings; with a punch of length 10 and elasticity 1
// they end at 10, -8, 6, -4 and 0 along the punch.
TweenHandle Tween::Punch(const TweenOwner& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch,
                         float duration, int vibrato, float elasticity, bool snapping) {
  return Start(
      owner, duration,
      std::make_unique<PunchTrack>(std::move(get), std::move(set), punch, duration, vibrato, elasticity, snapping));
}

TweenHandle Tween::PunchLocalPosition(Node* node, Vec2 punch, float duration, int vibrato, float elasticity,
                                      bool snapping) {
  // This path does not go through NodeValue, so it needs its own null check.
  if (!node) {
    Log::Error("Tween not started: no node");
    return {};
  }
  Handle<Node> h(node);
  // The rest position is read when the track begins, not here, and the punch returns to that
  // reading.
  return Punch(
      node, [h] { return h ? h->LocalPosition() : Vec2{}; },
      [h](Vec2 v) {
        if (Node* n = h.Get()) n->SetLocalPosition(v);
      },
      punch, duration, vibrato, elasticity, snapping);
}

// Uses GetSystem, not EnsureSystem, and accepts null: without a world or a tween system there is
// nothing to kill, and the result is 0.
int Tween::Kill(const TweenOwner& owner, bool complete) {
  World* world = owner.GetWorld();
  TweenSystem* system = world ? world->GetSystem<TweenSystem>() : nullptr;
  return system ? system->Kill(owner, complete) : 0;
}

int Tween::CountOf(const TweenOwner& owner) {
  World* world = owner.GetWorld();
  const TweenSystem* system = world ? world->GetSystem<TweenSystem>() : nullptr;
  return system ? system->CountOf(owner) : 0;
}

}  // namespace tw
