/*
 * Spawns the knife to scrape with and arms it. Active takes the knife from the player stats or
 * falls back to the default, instantiates its template, places it, and copies damage and maximum
 * speed onto its movement component, where the scales read them.
 */
#include "processing/knife_manager.hpp"

#include "processing/knife_text.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "processing/knife_movement.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/item.hpp"
#include "state/player_stats.hpp"

namespace tw {

namespace {
constexpr float kKnifeDepth = -8;
}

void KnifeManager::Active() {
  const PlayerStats* stats = PlayerStats::Instance();
  if (stats && stats->currentKnife) {
    currentKnife = stats->currentKnife;
  } else {
    currentKnife = defaultKnife;
    Log::Warning("No knife found in player stats. Using default knife.");
  }
  if (!currentKnife || currentKnife->knife_prefab.empty()) {
    Log::Error("The knife's template is missing.");
    return;
  }
  Node* knife = GetWorld().Instantiate(currentKnife->knife_prefab);
  if (!knife) {
    Log::Error("The knife's template is missing: " + currentKnife->knife_prefab);
    return;
  }
  knife->SetPosition(GetNode().Position());
  knife->SetRotation(GetNode().Rotation());
  // The manager gets its handle before the movement check, so it knows the knife even if that
  // component is missing.
  if (ScalingSceneManager* scene = scalingSceneManager.Get()) scene->obj_Knife = knife->GetHandle();
  // An assigned start place overrides this node's position; the rotation stays this node's.
  if (const Node* place = trs_knife_df.Get()) knife->SetPosition(place->Position());
  // Holds until the first drag, when KnifeMovement sets the depth to 0.
  knife->SetZ(kKnifeDepth);
  KnifeMovement* movement = knife->GetComponent<KnifeMovement>();
  if (!movement) {
    Log::Error("The knife's movement component is missing.");
    return;
  }
  movement->SetKnife(currentKnife);
  movement->knifeDamage = currentKnife->damage;
  movement->knifeMaxSpeed = currentKnife->maxSpeed;
  Log::Info(KnifeText("Instantiated knife: ", *currentKnife));
}

}  // namespace tw
