/*
 * Moves the knife to the pointer while it is held on the world, and passes on the pointer's speed
 * and direction. Both come from the MouseSpeed meter found in OnStart, so the knife measures
 * nothing itself.
 */
#include "processing/knife_movement.hpp"

#include "processing/knife_text.hpp"

#include "ads/ads_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "processing/confirm_done_ui.hpp"
#include "processing/mouse_speed.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/item.hpp"

namespace tw {

void KnifeMovement::OnStart() {
  mouseSpeedScript = Handle<MouseSpeed>(GetWorld().FindComponent<MouseSpeed>());
  Log::Info(knife ? "Knife is set: " + knife->DisplayName : std::string("Knife is null!"));
}

void KnifeMovement::SetKnife(std::shared_ptr<const Knife> equipped) {
  knife = std::move(equipped);
  if (knife) Log::Info(KnifeText("Knife set: ", *knife));
}

bool KnifeMovement::Frozen() const {
  if (const AdsManager* ads = AdsManager::Instance(); ads && ads->Active_ads_break()) return true;
  if (const ScalingSceneManager* scene = ScalingSceneManager::Instance(); scene && scene->CheckActiveInk()) return true;
  // The panel is looked up by name on every call, so the knife is free again once no such node is
  // found.
  return GetWorld().FindByName(ConfirmDoneUI::kPanelName) != nullptr;
}

void KnifeMovement::OnFrame() {
  if (Frozen() || !PointerHeldOnWorld(GetWorld())) return;
  const Camera2D* camera = Camera2D::Main(GetWorld());
  if (!camera) return;
  // The pointer is in screen points and the node in world units, so without a main camera the
  // knife stays put.
  GetNode().SetPosition(camera->ScreenToWorld(PointerPosition(GetWorld())));
  GetNode().SetZ(0);
}

float KnifeMovement::GetMouseSpeed() const {
  const MouseSpeed* meter = mouseSpeedScript.Get();
  return meter ? meter->GetMouseSpeed() : 0;
}

bool KnifeMovement::MoveLeftToRight() const {
  const MouseSpeed* meter = mouseSpeedScript.Get();
  // True without a meter, the same answer a resting pointer gives.
  return meter ? meter->IsMovingLeftToRight() : true;
}

}  // namespace tw
