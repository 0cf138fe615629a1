/*
 * Checks the loader of the sea's JSON file, first with the shipped file and then with broken
 * versions of it. The shipped sea has to match the fish catalogue by number and by name. Each
 * breach either replaces one piece of the shipped text or supplies a whole document, writes it to
 * a scratch folder and expects no sea and an error that starts with the file's path. The breaches
 * therefore depend on the exact wording and spacing of sea.json.
 */
#include "content/sea_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/game_state_content.hpp"
#include "state/authored_data.hpp"
#include "state/state_fixture.hpp"

namespace tw::test {
namespace {

std::filesystem::path Shipped() { return content::DefaultAssetsDir() / "data" / "sea.json"; }

// A file that can't be opened gives an empty string, and the breach test then stops at its search
// for the text to replace.
std::string ShippedText() {
  std::ifstream in(Shipped());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SeaData, TheShippedSeaLoadsAndEveryFishIsInTheCatalogue) {
  const content::SeaDataResult loaded = content::LoadSeaData(Shipped());
  ASSERT_TRUE(loaded.sea) << loaded.error;
  const AuthoredDataResult catalogue = LoadAuthoredData(content::DefaultAssetsDir() / "data");
  ASSERT_TRUE(catalogue.data) << catalogue.error;
  const content::SeaData& sea = *loaded.sea;
  ASSERT_EQ(sea.species.size(), catalogue.data->fish.size()) << "one depth band per catalogue fish";
  for (const auto& fish : catalogue.data->fish) EXPECT_NE(sea.Species(fish->displayName), nullptr) << fish->displayName;
  // Bands count from 1, so the number of species is the deepest band allowed: with 10 species, a
  // band of 11 would fail.
  for (const content::SeaSpecies& s : sea.species)
    EXPECT_LE(s.band, static_cast<int>(sea.species.size())) << s.name << " swims below the sea";
  EXPECT_EQ(sea.spawners.size(), 6u);
  EXPECT_EQ(sea.chests.size(), 3u);
}

struct SeaBreach {
  const char* from;  // nullptr: the whole file becomes `to`
  const char* to;
  const char* error;  // how the error goes on after the file's path
};

class SeaAuthoringRule : public ::testing::TestWithParam<SeaBreach> {};

TEST_P(SeaAuthoringRule, BreachStopsTheLoadNamingFileAndKey) {
  const SeaBreach& c = GetParam();
  std::string text = c.to;
  if (c.from) {
    text = ShippedText();
    const std::size_t at = text.find(c.from);
    // A text that isn't found would leave the file unbroken and the case without meaning.
    // Reformatting sea.json or changing its values can trip this check.
    ASSERT_NE(at, std::string::npos) << c.from;
    // Only the first match is replaced, so each `from` has to occur first in the entry that its
    // error names: "index": 1, must first turn up in chests[1].
    text.replace(at, std::string(c.from).size(), c.to);
  }
  ScratchDir dir;
  const std::filesystem::path file = dir.Path() / "sea.json";
  std::ofstream(file) << text;
  const content::SeaDataResult loaded = content::LoadSeaData(file);
  EXPECT_FALSE(loaded.sea);
  const std::string expected = file.string() + ": " + c.error;
  // Compares just the start, since the message may go on after the expected words. An error
  // shorter than expected, even an empty one, fails the comparison without reading past its end.
  EXPECT_EQ(loaded.error.substr(0, expected.size()), expected) << loaded.error;
}

// Leaving out a key is reported in two ways: a species without its width fails the range check as
// not above 0, while an obstacle without its x is told to give a number. The Mackerel case takes
// in the text after the number, which ties the edit to spawners[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, SeaAuthoringRule,
    ::testing::Values(
        SeaBreach{nullptr, "{\"species\": [", "malformed JSON"}, SeaBreach{nullptr, "null", "empty document"},
        SeaBreach{nullptr, "{}", "species: must hold at least one entry"},
        SeaBreach{"\"band\": 1,", "\"band\": 0,", "species[0].band: must be at least 1"},
        SeaBreach{"\"name\": \"Anchovy\"", "\"name\": \"Sardine\"", "species[1].name: names a species listed already"},
        SeaBreach{"\"width\": 170, ", "", "species[0].width: must be above 0"},
        SeaBreach{"\"speed\": 2.0}", "\"speed\": \"fast\"}", "species[0].speed: expected a number"},
        SeaBreach{"fish/sardine_swim.svg", "../../etc/passwd", "species[0].art: must be a path"},
        SeaBreach{"[\"Sardine\", \"Anchovy\"]", "[\"Sardine\", \"Eel\"]", "spawners[0].species[1]: names no species"},
        SeaBreach{"\"maximumInstance\": 5, \"species\": [\"Mackerel\"",
                  "\"maximumInstance\": 0, \"species\": [\"Mackerel\"",
                  "spawners[1].maximumInstance: must be at least 1"},
        SeaBreach{"\"name\": \"Rock0\", \"art\": \"fishing/rock.svg\", \"x\": -5.5",
                  "\"name\": \"Rock0\", \"art\": \"fishing/rock.svg\"", "obstacles[0].x: must be given as a number"},
        SeaBreach{"\"index\": 1,", "\"index\": 0,", "chests[1].index: numbers a chest listed already"},
        SeaBreach{"\"money\": 150", "\"money\": -1", "chests[1].money: must be at least 0"},
        SeaBreach{"\"respawnMinutes\": 20", "\"respawnMinutes\": 0", "chests[2].respawnMinutes: must be above 0"}));

}  // namespace
}  // namespace tw::test
