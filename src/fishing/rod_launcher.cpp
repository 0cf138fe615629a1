#include "fishing/rod_launcher.hpp"

namespace tw {

void RodLauncher::OnCreate() { instance = Handle<RodLauncher>(this); }

void RodLauncher::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void RodLauncher::ActiveRod() {
  if (Node* rod = obj_rod.Get()) rod->SetActive(true);
}

void RodLauncher::DeactiveRod() {
  if (Node* rod = obj_rod.Get()) rod->SetActive(false);
}

void RodLauncher::ChangeRod(const RodItem& rod) { sprite_rod = rod.DisplayImage; }

}  // namespace tw
