/*
 * Turns each step's list of touching pairs into begin, stay and end callbacks by comparing it with
 * the table kept from the step before. The table is brought fully up to date before the first
 * callback runs, because a callback may disable a collider and so re-enter through EndAll.
 */
#include "platform/physics/contact_tracker.hpp"

#include "platform/core/contact.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"

namespace tw {

void ContactTracker::Update(World& world, std::vector<Touch> touching) {
  std::map<Key, Touch> now;
  for (Touch& t : touching) {
    // One pair must have one key whichever way round it is reported. Ids 7 and 3 with normal (1,
    // 0) become 3 and 7 with (-1, 0).
    if (t.a->Id() > t.b->Id()) {
      std::swap(t.a, t.b);
      t.normal = -t.normal;
    }
    now.emplace(Key{t.a->Id(), t.b->Id()}, t);  // several library contacts of one pair: the first speaks for it
  }

  std::vector<Event> events;
  auto old = pairs_.begin();
  auto cur = now.begin();
  while (old != pairs_.end() || cur != now.end()) {
    // Both maps are sorted by key, so one walk in step suffices: old {1-2, 1-4} against new {1-4,
    // 2-3} ends 1-2, keeps 1-4 and begins 2-3.
    if (cur == now.end() || (old != pairs_.end() && old->first < cur->first)) {
      events.push_back({old->first, Phase::End, old->second});
      old = pairs_.erase(old);
    } else if (old == pairs_.end() || cur->first < old->first) {
      Pair p;
      p.side[0] = Handle<Collider2D>(cur->second.a);
      p.side[1] = Handle<Collider2D>(cur->second.b);
      // A pair that ends and begins again has the same key but a new number, which lets Deliver
      // drop events queued for its earlier life.
      p.generation = ++next_generation_;
      p.trigger = cur->second.trigger;
      p.point = cur->second.point;
      p.normal = cur->second.normal;
      pairs_.emplace(cur->first, p);  // lands before `old`, which stays valid
      events.push_back({cur->first, Phase::Begin, p});
      ++cur;
    } else {
      // `begun` and `generation` stay untouched, as they belong to the whole life of the pair.
      old->second.trigger = cur->second.trigger;
      old->second.point = cur->second.point;
      old->second.normal = cur->second.normal;
      events.push_back({old->first, Phase::Stay, old->second});
      ++old;
      ++cur;
    }
  }
  for (const Event& e : events) Deliver(world, e);
}

// Erases first and delivers afterwards, as a callback that changes `pairs_` could invalidate the
// iterator.
void ContactTracker::EndAll(World& world, const Collider2D& collider) {
  std::vector<Event> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == collider.Id() || it->first.second == collider.Id()) {
      events.push_back({it->first, Phase::End, it->second});
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Event& e : events) Deliver(world, e);
}

void ContactTracker::Deliver(World& world, const Event& event) {
  if (event.phase == Phase::End) {
    for (int side = 0; side < 2; ++side)
      if (event.pair.begun[side]) Send(world, event.pair, side, Phase::End);
    return;
  }
  for (int side = 0; side < 2; ++side) {
    // A callback may have ended this pair (a collider disabled or destroyed): its later news is dropped.
    auto it = pairs_.find(event.key);
    if (it == pairs_.end() || it->second.generation != event.pair.generation) return;
    // Set before the callback, so a side that ends the pair from within its own begin still hears
    // the end.
    if (event.phase == Phase::Begin) it->second.begun[side] = true;
    Send(world, it->second, side, event.phase);
  }
}

void ContactTracker::Send(World& world, const Pair& pair, int side, Phase phase) {
  Collider2D* self = pair.side[side].Get();
  if (!self) return;
  Collider2D* other = pair.side[1 - side].Get();
  Contact2D contact;
  contact.self_collider = pair.side[side];
  contact.other_collider = pair.side[1 - side];
  if (other) contact.other_node = Handle<Node>(&other->GetNode());
  contact.trigger = pair.trigger;
  contact.point = pair.point;
  // Each receiver gets the normal pointing from itself towards the other collider.
  contact.normal = side == 0 ? pair.normal : -pair.normal;
  World::ContactPhase world_phase = phase == Phase::Begin  ? World::ContactPhase::Begin
                                    : phase == Phase::Stay ? World::ContactPhase::Stay
                                                           : World::ContactPhase::End;
  world.DeliverContact(self->GetNode(), world_phase, contact);
}

}  // namespace tw
