#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/component.hpp"

namespace tw {

/// Asks the memory system for the cache line at `p` without waiting for it: a hint, never a read.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

/// Calls `visit(i)` for every index of `list` that `wanted(i)` keeps, in order, while asking the memory system ahead
/// of time for the wanted components a few steps on and for their nodes. A walk over thousands of components spread
/// across the heap then no longer waits for one fetch at a time: the next ones arrive while it works on this one.
/// Only a matter of speed: `visit` may shorten or lengthen the list, which is read again at every step.
template <class T, class Wanted, class Visit>
void WalkAhead(const std::vector<T*>& list, Wanted&& wanted, Visit&& visit) {
  // Far enough ahead for a fetch from main memory to arrive while the walk does a few components' work.
  constexpr std::size_t kNodeAhead = 4;
  constexpr std::size_t kComponentAhead = 2 * kNodeAhead;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + kComponentAhead < list.size() && wanted(i + kComponentAhead)) Prefetch(list[i + kComponentAhead]);
    if (i + kNodeAhead < list.size() && wanted(i + kNodeAhead))
      if (const Component* soon = list[i + kNodeAhead]) Prefetch(&soon->GetNode());
    if (wanted(i)) visit(i);
  }
}

}  // namespace tw
