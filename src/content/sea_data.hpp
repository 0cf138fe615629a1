#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tw {
class World;
}

namespace tw::content {

/// A number of sea.json that must be authored: it reads as not-a-number until the file gives it.
inline constexpr float kSeaUnset = std::numeric_limits<float>::quiet_NaN();

/// One species of the sea: its swim art, the size of that art in pixels (head along +x), the depth band it hovers
/// in (1 at the top), its hit points and its swimming speed. `name` is its name in the fish catalogue.
struct SeaSpecies {
  std::string name;
  std::string art;
  float width = kSeaUnset;
  float height = kSeaUnset;
  int band = 0;
  int health = 0;
  float speed = kSeaUnset;
};

/// A spawn area (centre and size in units) that keeps up to `maximumInstance` fish of the named species alive.
struct SeaSpawner {
  float x = kSeaUnset;
  float y = kSeaUnset;
  float width = kSeaUnset;
  float height = kSeaUnset;
  int maximumInstance = 0;
  std::vector<std::string> species;
};

/// A solid box that stops the hook and turns the fish (centre and size in units); `art` empty: an unseen wall.
struct SeaObstacle {
  std::string name;
  std::string art;
  float x = kSeaUnset;
  float y = kSeaUnset;
  float width = kSeaUnset;
  float height = kSeaUnset;
};

/// A money chest: its number in the stored key "Chest<index>", where it lies, what it pays and the minutes of play
/// after which a taken chest comes back.
struct SeaChest {
  int index = -1;
  float x = kSeaUnset;
  float y = kSeaUnset;
  int money = -1;
  float respawnMinutes = kSeaUnset;
};

/// The authored numbers of the sea under the boat (assets/data/sea.json; docs/content.md lists each key).
struct SeaData {
  std::vector<SeaSpecies> species;
  std::vector<SeaSpawner> spawners;
  std::vector<SeaObstacle> obstacles;
  std::vector<SeaChest> chests;

  const SeaSpecies* Species(const std::string& name) const;
};

/// Either the sea, or an error naming the file and the key ("…/sea.json: chests[1].money: must be at least 0").
struct SeaDataResult {
  std::optional<SeaData> sea;
  std::string error;
};

/// Reads and checks sea.json: every number given and finite, sizes and speeds above 0, species named once with
/// a band of at least 1, every spawner naming known species, chest indexes distinct, art paths inside art/.
SeaDataResult LoadSeaData(const std::filesystem::path& file);

/// `assets_dir`/data/sea.json for a builder: a file that does not load is an authoring fault with no fallback, so
/// its error is logged after `who`, the app is asked to quit and nothing comes back.
std::optional<SeaData> LoadSeaDataOrQuit(World& world, const std::filesystem::path& assets_dir, const std::string& who);

}  // namespace tw::content
