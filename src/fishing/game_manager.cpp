/*
 * Keeps the pause flag and the world's time scale in step: each pause or start call sets both.
 * Both bursts are built by Spawn, but a blood burst is taken from a growing list when one is idle,
 * while a catch burst is new each time.
 */
#include "fishing/game_manager.hpp"

#include "fishing/camera_manager.hpp"
#include "platform/core/world.hpp"

namespace tw {

void GameManager::OnCreate() {
  instance = Handle<GameManager>(this);
  is_play_game = false;
}

void GameManager::OnStart() {
  // Every hub load starts unpaused, whatever scale the previous scene or a popup left.
  is_pause = false;
  GetWorld().SetTimeScale(1);
}

void GameManager::OnDestroy() {
  // A later manager replaces the static in its own OnCreate, so only the current holder may clear
  // it.
  if (instance.Get() == this) instance.Reset();
}

void GameManager::CallPauseGame() {
  if (CameraManager* camera = CameraManager::Instance()) camera->StopShakeCamera();
  is_pause = true;
  GetWorld().SetTimeScale(0);
}

void GameManager::CallStartGame() {
  is_pause = false;
  GetWorld().SetTimeScale(1);
}

void GameManager::CallContinueGame() { CallStartGame(); }

void GameManager::ActiveTrigger() { SetTriggersActive(true); }

void GameManager::DeactiveTrigger() { SetTriggersActive(false); }

void GameManager::SetTriggersActive(bool active) {
  // Nodes that are gone or already in the wanted state are skipped, so a repeated call switches
  // nothing.
  for (const Handle<Node>& zone : obj_trigger)
    if (Node* node = zone.Get(); node && node->ActiveFlag() != active) node->SetActive(active);
}

ParticleEmitter* GameManager::Spawn(const std::string& template_name) {
  Node* node = GetWorld().Instantiate(template_name);
  if (!node) return nullptr;
  auto* emitter = node->GetComponent<ParticleEmitter>();
  if (!emitter) emitter = node->AddComponent<ParticleEmitter>();
  return emitter;
}

void GameManager::CreatParBlood(float pos_x, float pos_y, float pos_z) {
  // Cleared first so that the test after the loop can tell "none idle" from a burst found; the old
  // handle would restart a burst that may still be playing.
  par_blood_clone.Reset();
  for (const Handle<ParticleEmitter>& entry : list_par_blood) {
    ParticleEmitter* burst = entry.Get();
    // An inactive node marks a finished burst. With two entries both active, a third is spawned
    // and the list grows to three.
    if (burst && !burst->GetNode().ActiveFlag()) {
      par_blood_clone = entry;
      break;
    }
  }
  if (!par_blood_clone) {
    ParticleEmitter* burst = Spawn(par_blood);
    if (!burst) return;
    par_blood_clone = Handle<ParticleEmitter>(burst);
    list_par_blood.push_back(par_blood_clone);
  }
  ParticleEmitter* burst = par_blood_clone.Get();
  Node& node = burst->GetNode();
  if (!node.ActiveFlag()) node.SetActive(true);
  node.SetPosition({pos_x, pos_y});
  node.SetZ(pos_z);
  burst->Play();
}

void GameManager::CreatParPlusFish(float pos_x, float pos_y, float pos_z) {
  ParticleEmitter* burst = Spawn(par_plus);
  if (!burst) return;
  par_plus_clone = Handle<ParticleEmitter>(burst);
  burst->GetNode().SetPosition({pos_x, pos_y});
  burst->GetNode().SetZ(pos_z);
  burst->Play();
}

}  // namespace tw
