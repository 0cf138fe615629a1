/*
 * Counts down in game time, builds one random fish inside the box, then drops the fish that are
 * gone and recounts. The limit is thus tested against the count from the end of the previous
 * frame.
 */
#include "fishing/game_object_spawner.hpp"

#include <algorithm>

#include "fishing/fish_movement.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"

namespace tw {

void GameObjectSpawner::OnStart() {
  boxCollider2D = Handle<BoxCollider2D>(GetNode().GetComponent<BoxCollider2D>());
  currentGameObjects.clear();
  timer = spawnInterval;
}

void GameObjectSpawner::OnFrame() {
  timer -= GetWorld().GetTime().delta;
  // At the limit the timer keeps falling below zero, so once the count drops from 20 to 19 the
  // next frame spawns without a further wait.
  if (timer <= 0 && currentInstance < maximumInstance) {
    SpawnOne();
    timer = spawnInterval;
  }
  std::erase_if(currentGameObjects, [](const Handle<Node>& fish) {
    const Node* node = fish.Get();
    // A fish whose removal is requested frees its place already, even while its node still exists.
    return !node || node->IsDestroyRequested();
  });
  currentInstance = static_cast<int>(currentGameObjects.size());
}

void GameObjectSpawner::SpawnOne() {
  const BoxCollider2D* box = boxCollider2D.Get();
  if (gameObjectsToSpawn.empty() || !box) return;
  Random& random = Random::Global();
  const Bounds2D area = box->Bounds();
  const float x = random.Range(area.min.x, area.max.x);
  const float y = random.Range(area.min.y, area.max.y);
  // The upper end is the size, so it must be excluded: three names give indices 0 to 2.
  const std::string& name = gameObjectsToSpawn[random.Range(0, static_cast<int>(gameObjectsToSpawn.size()))];
  const float angle = random.Range(0.0f, 360.0f);
  Node* fish = GetWorld().Instantiate(name);
  if (!fish) return;
  fish->SetPosition({x, y});
  fish->SetZ(0);
  fish->SetRotation(angle);
  if (FishMovement* movement = fish->GetComponent<FishMovement>()) movement->SetTrs_spawn(&GetNode());
  currentGameObjects.push_back(fish->GetHandle());
  ++currentInstance;
  fish->SetParent(parentFishSpawning.Get());
}

}  // namespace tw
