#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class World;
class Collider2D;

/// Touching pairs of colliders, kept by collider identity rather than by the physics library's contacts: a
/// reshaped or re-attached collider keeps its pairs, and "stay" is reported every step for every pair, moving or
/// resting. Begin, stay and end go to the components of both colliders' nodes, lower collider id first.
class ContactTracker {
 public:
  /// One touching pair seen after a step. `normal` points from `a` to `b`.
  struct Touch {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    Vec2 point;
    Vec2 normal;
  };

  /// Compares the pairs touching after this step with the last step's and delivers begin, stay and end.
  void Update(World& world, std::vector<Touch> touching);
  /// The collider leaves the simulation (disabled, deactivated or destroyed): each of its pairs ends now.
  void EndAll(World& world, const Collider2D& collider);
  std::size_t PairCount() const { return pairs_.size(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  enum class Phase { Begin, Stay, End };
  struct Pair {
    Handle<Collider2D> side[2];
    std::uint64_t generation = 0;
    bool begun[2] = {false, false};  // which sides were told it began: only they are told it ends
    bool trigger = false;
    Vec2 point;
    Vec2 normal;  // from side 0 to side 1
  };
  struct Event {
    Key key;
    Phase phase;
    Pair pair;  // a copy: an end's pair is already gone from the table
  };

  void Deliver(World& world, const Event& event);
  // Reads all it needs from the pair before the callbacks run, as they may change the table.
  static void Send(World& world, const Pair& pair, int side, Phase phase);

  std::map<Key, Pair> pairs_;
  std::uint64_t next_generation_ = 0;
};

}  // namespace tw
