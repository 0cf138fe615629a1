#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/colliders.hpp"

namespace tw {

/// Keeps one area of the sea populated: a random fish from its templates every `spawnInterval` seconds inside its
/// own box, up to `maximumInstance` of its own fish alive.
class GameObjectSpawner : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "GameObjectSpawner"; }

  int maximumInstance = 20;
  /// Template names; each builds a fish with a FishMovement.
  std::vector<std::string> gameObjectsToSpawn;
  int currentInstance = 0;
  Handle<BoxCollider2D> boxCollider2D;
  std::vector<Handle<Node>> currentGameObjects;
  float spawnInterval = 1;
  float timer = 1;
  Handle<Node> parentFishSpawning;

 private:
  void SpawnOne();
};

}  // namespace tw
