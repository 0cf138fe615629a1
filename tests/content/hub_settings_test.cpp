/*
 * Checks that the hub's settings loader accepts the shipped file and answers a faulty one with an
 * error that says where the fault is. Each faulty document starts as a copy of the shipped one
 * with a single change, is written to a temporary file and is loaded from there, so the error can
 * be put down to that change.
 */
#include "content/hub_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content/game_state_content.hpp"
#include "nlohmann/json.hpp"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

class HubSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    file = fs::temp_directory_path() / ("tw_hub_" + std::to_string(::getpid()) + ".json");
    std::ifstream in(content::DefaultAssetsDir() / "data" / "hub.json");
    shipped = nlohmann::ordered_json::parse(in);
  }
  // Removing a file that is not there is no error, so tests that never write one, or delete it
  // themselves, end normally.
  void TearDown() override { fs::remove(file); }

  std::string Load(const nlohmann::ordered_json& doc) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << doc.dump();
    return content::LoadHubSettings(file).error;
  }

  fs::path file;
  nlohmann::ordered_json shipped;
};

TEST_F(HubSettingsTest, TheShippedFileLoads) {
  const auto loaded = content::LoadHubSettings(content::DefaultAssetsDir() / "data" / "hub.json");
  ASSERT_TRUE(loaded.settings) << loaded.error;
  EXPECT_EQ(loaded.settings->defaultCameraZoom, 8.5f);
  EXPECT_EQ(loaded.settings->hints.size(), 7u);
}

struct BadCase {
  const char* key;
  nlohmann::ordered_json value;  // null removes the key
  const char* error;
};

TEST_F(HubSettingsTest, AMissingOrBadValueNamesTheFileAndTheKey) {
  const BadCase cases[] = {
      {"rightBound", nullptr, "rightBound: must be given as a number"},
      {"playerSpeed", 0, "playerSpeed: must be above 0"},
      {"playerSpeed", "fast", "playerSpeed: expected a number"},
      {"leftBound", 20, "leftBound: must be below rightBound"},
      {"seaRight", 0, "seaRight:"},
      {"defaultBlendStyle", "Bouncy", "defaultBlendStyle: must be \"Linear\" or \"EaseInOut\""},
      {"zoomCurve", nlohmann::ordered_json::array(), "zoomCurve: must hold at least one key"},
      {"volume_bg", 2, "volume_bg: must lie in 0..1"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.key);
    nlohmann::ordered_json doc = shipped;
    if (c.value.is_null())
      doc.erase(c.key);
    else
      doc[c.key] = c.value;
    const std::string error = Load(doc);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error begins with the file's path.
    EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(HubSettingsTest, EveryHintMustBePlacedOnceInTheWorldOrOnTheScreen) {
  nlohmann::ordered_json doc = shipped;
  // The first shipped hint is the one for obj_tut_move_player, so the error must name it as not
  // placed.
  doc["hints"].erase(doc["hints"].begin());
  EXPECT_NE(Load(doc).find("hints: must place obj_tut_move_player"), std::string::npos);
  doc = shipped;
  doc["hints"][1]["space"] = "sky";
  EXPECT_NE(Load(doc).find("hints[1].space: must be \"world\" or \"ui\""), std::string::npos);
  fs::remove(file);
  EXPECT_NE(content::LoadHubSettings(file).error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace tw::test
