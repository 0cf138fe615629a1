/*
 * Turns sea.json into a checked SeaData or an error text. The JsonFields specialisations tell the
 * JSON reader which key fills which member; LoadSeaData reads the file through them, then hands
 * the result to CheckSea, which reports faults to a DataChecker under the path of the offending
 * key. LoadSeaDataOrQuit wraps this for builders, turning a failure into a log line and a quit
 * request.
 */
#include "content/sea_data.hpp"

#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

template <>
struct JsonFields<content::SeaSpecies> {
  using S = content::SeaSpecies;
  static void Describe(JsonRecord<S>& r) {
    r.Field("name", &S::name)
        .Field("art", &S::art)
        .Field("width", &S::width)
        .Field("height", &S::height)
        .Field("band", &S::band)
        .Field("health", &S::health)
        .Field("speed", &S::speed);
  }
};

template <>
struct JsonFields<content::SeaSpawner> {
  using S = content::SeaSpawner;
  static void Describe(JsonRecord<S>& r) {
    r.Field("x", &S::x)
        .Field("y", &S::y)
        .Field("width", &S::width)
        .Field("height", &S::height)
        .Field("maximumInstance", &S::maximumInstance)
        .Field("species", &S::species);
  }
};

template <>
struct JsonFields<content::SeaObstacle> {
  using S = content::SeaObstacle;
  static void Describe(JsonRecord<S>& r) {
    r.Field("name", &S::name)
        .Field("art", &S::art)
        .Field("x", &S::x)
        .Field("y", &S::y)
        .Field("width", &S::width)
        .Field("height", &S::height);
  }
};

template <>
struct JsonFields<content::SeaChest> {
  using S = content::SeaChest;
  static void Describe(JsonRecord<S>& r) {
    r.Field("index", &S::index)
        .Field("x", &S::x)
        .Field("y", &S::y)
        .Field("money", &S::money)
        .Field("respawnMinutes", &S::respawnMinutes);
  }
};

// The lists hold the record types described above, whose specialisations must be declared before
// anything instantiates them. A new authored key needs a member, a line in its Describe and, where
// its range matters, a check in CheckSea.
template <>
struct JsonFields<content::SeaData> {
  using S = content::SeaData;
  static void Describe(JsonRecord<S>& r) {
    r.Field("species", &S::species)
        .Field("spawners", &S::spawners)
        .Field("obstacles", &S::obstacles)
        .Field("chests", &S::chests);
  }
};

}  // namespace tw

namespace tw::content {

namespace {

// At("chests", 1) gives "chests[1]", so adding ".money" names the entry by its zero-based position
// in the list.
std::string At(std::string_view list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// A key left out of the file keeps its not-a-number default and fails here; zero and negative
// values pass, as coordinates may be either.
void Given(DataChecker& check, const std::string& key, float value) {
  if (!std::isfinite(value)) check.Fail(key, "must be given as a number");
}

void Place(DataChecker& check, const std::string& key, float x, float y) {
  Given(check, key + ".x", x);
  Given(check, key + ".y", y);
}

void Size(DataChecker& check, const std::string& key, float width, float height) {
  check.Positive(key + ".width", width);
  check.Positive(key + ".height", height);
}

// Sprites load from inside the art folder only.
void ArtPath(DataChecker& check, const std::string& key, std::string_view path) {
  // "fish/cod.svg" passes, while "/fish/cod.svg", "../cod.svg" and an empty path fail. The ".."
  // test matches anywhere, so "a..b.svg" is refused as well.
  if (!path.ends_with(".svg") || path.starts_with('/') || path.find("..") != std::string_view::npos ||
      path.find('\\') != std::string_view::npos)
    check.Fail(key, "must be a path \"<area>/<name>.svg\" inside art/");
}

// Species come first because the spawner loop tests its names against the set filled here.
// Obstacles and chests have no ListNotEmpty check, so a sea may have none of either.
void CheckSea(DataChecker& check, const SeaData& sea) {
  check.ListNotEmpty("species", sea.species.size());
  std::set<std::string> species;
  for (std::size_t i = 0; i < sea.species.size(); ++i) {
    const SeaSpecies& s = sea.species[i];
    const std::string key = At("species", i);
    check.NotEmpty(key + ".name", s.name);
    // The insert fails on a repeat, so of two equal names the later entry is the one reported.
    if (!species.insert(s.name).second) check.Fail(key + ".name", "names a species listed already");
    ArtPath(check, key + ".art", s.art);
    Size(check, key, s.width, s.height);
    // Band and health default to 0, so leaving either key out fails these checks too.
    check.AtLeast(key + ".band", s.band, 1);
    check.AtLeast(key + ".health", s.health, 1);
    check.Positive(key + ".speed", s.speed);
  }
  check.ListNotEmpty("spawners", sea.spawners.size());
  for (std::size_t i = 0; i < sea.spawners.size(); ++i) {
    const SeaSpawner& s = sea.spawners[i];
    const std::string key = At("spawners", i);
    Place(check, key, s.x, s.y);
    Size(check, key, s.width, s.height);
    check.AtLeast(key + ".maximumInstance", s.maximumInstance, 1);
    check.ListNotEmpty(key + ".species", s.species.size());
    for (std::size_t j = 0; j < s.species.size(); ++j)
      if (!species.count(s.species[j])) check.Fail(At(key + ".species", j), "names no species of the sea");
  }
  for (std::size_t i = 0; i < sea.obstacles.size(); ++i) {
    const SeaObstacle& o = sea.obstacles[i];
    const std::string key = At("obstacles", i);
    check.NotEmpty(key + ".name", o.name);
    // Unlike a species, an obstacle may leave its art empty; only a given path is checked.
    if (!o.art.empty()) ArtPath(check, key + ".art", o.art);
    Place(check, key, o.x, o.y);
    Size(check, key, o.width, o.height);
  }
  std::set<int> indexes;
  for (std::size_t i = 0; i < sea.chests.size(); ++i) {
    const SeaChest& c = sea.chests[i];
    const std::string key = At("chests", i);
    // Index and money both default to -1, so an omitted key fails while an authored 0 passes.
    check.AtLeast(key + ".index", c.index, 0);
    if (!indexes.insert(c.index).second) check.Fail(key + ".index", "numbers a chest listed already");
    Place(check, key, c.x, c.y);
    check.AtLeast(key + ".money", c.money, 0);
    check.Positive(key + ".respawnMinutes", c.respawnMinutes);
  }
}

}  // namespace

// Exact, case-sensitive search that returns null for an unknown name. The pointer refers into
// `species`, so changing that list can leave it dangling.
const SeaSpecies* SeaData::Species(const std::string& name) const {
  for (const SeaSpecies& s : species)
    if (s.name == name) return &s;
  return nullptr;
}

SeaDataResult LoadSeaData(const std::filesystem::path& file) {
  SeaDataResult result;
  SeaData sea;
  if (result.error = ReadJsonDataFile(file, sea); !result.error.empty()) return result;
  DataChecker check(file.string());
  CheckSea(check, sea);
  if (result.error = check.Error(); !result.error.empty()) return result;
  // The sea is set only after both the read and the checks have left no error, so a caller can
  // test `sea` alone.
  result.sea = std::move(sea);
  return result;
}

std::optional<SeaData> LoadSeaDataOrQuit(World& world, const std::filesystem::path& assets_dir,
                                         const std::string& who) {
  SeaDataResult loaded = LoadSeaData(assets_dir / "data" / "sea.json");
  if (!loaded.sea) {
    // Quitting is only requested, so the caller carries on and must handle the empty optional.
    Log::Error(who + ": " + loaded.error);
    world.RequestQuit();
  }
  return std::move(loaded.sea);
}

}  // namespace tw::content
