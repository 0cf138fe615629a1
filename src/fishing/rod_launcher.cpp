/*
 * Binds the boat's rod to the equipped gear's events. ListenTo subscribes three handlers and
 * remembers the source in stats_; OnDestroy removes the same three from it, so a handler added in
 * one place must be removed in the other.
 */
#include "fishing/rod_launcher.hpp"

#include "state/player_stats.hpp"

namespace tw {

void RodLauncher::OnCreate() {
  instance = Handle<RodLauncher>(this);
  if (PlayerStats* stats = PlayerStats::Instance()) ListenTo(*stats);
}

// The equipped gear outlives every hub load; each launcher takes its listeners away with it.
void RodLauncher::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
  // Uses the remembered source, and skips the removal if that is gone.
  if (PlayerStats* stats = stats_.Get()) {
    stats->RodShown.Remove(this, &RodLauncher::ActiveRod);
    stats->RodHidden.Remove(this, &RodLauncher::DeactiveRod);
    stats->RodChanged.Remove(this, &RodLauncher::ChangeRod);
  }
}

void RodLauncher::ListenTo(PlayerStats& stats) {
  stats_ = Handle<PlayerStats>(&stats);
  stats.RodShown.Add(this, &RodLauncher::ActiveRod);
  stats.RodHidden.Add(this, &RodLauncher::DeactiveRod);
  stats.RodChanged.Add(this, &RodLauncher::ChangeRod);
}

void RodLauncher::ActiveRod() {
  if (Node* rod = obj_rod.Get()) rod->SetActive(true);
}

void RodLauncher::DeactiveRod() {
  if (Node* rod = obj_rod.Get()) rod->SetActive(false);
}

// Stores only the picture's path and leaves the node alone, so it also works while the rod is
// hidden.
void RodLauncher::ChangeRod(const RodItem& rod) { sprite_rod = rod.DisplayImage; }

}  // namespace tw
