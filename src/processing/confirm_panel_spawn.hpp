#pragma once

#include <string>

namespace tw {

class Node;
class PlayerInventory;
class World;

/// Opens the confirm panel under `parent` for the scene's fish, unless one is already open: a second panel would
/// offer a second write-back of the same fish.
void SpawnConfirmPanel(World& world, const std::string& panel_template, Node* parent, PlayerInventory* inventory,
                       const std::string& hub_scene);

}  // namespace tw
