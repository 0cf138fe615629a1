/*
 * Puts one shared TweenList behind the world's tween phase; handles refer to it weakly, so they do
 * not keep it alive.
 */
#include "platform/tween/tween_system.hpp"

#include "platform/core/world.hpp"
#include "platform/tween/tween_list.hpp"

namespace tw {

TweenSystem::TweenSystem() : list_(std::make_shared<TweenList>()) {}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Tweens(World& world) { list_->Step(world.GetTime()); }

TweenHandle TweenSystem::Start(World& world, const TweenOwner& owner, float duration,
                               std::unique_ptr<TweenTrack> track) {
  // The frame number makes Step pass over the tween until a later frame: one made in frame 7 first
  // moves in frame 8.
  TweenRecord& r = list_->Add(owner, duration, std::move(track), world.GetTime().frame);
  return TweenHandle(list_, r.id);
}

int TweenSystem::Kill(const TweenOwner& owner, bool complete) { return list_->KillOwned(owner, complete); }

int TweenSystem::CountOf(const TweenOwner& owner) const { return list_->CountOwned(owner); }

int TweenSystem::ActiveCount() const { return list_->ActiveCount(); }

}  // namespace tw
