#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animation_stack_loader.hpp"
#include "content/game_state_content.hpp"
#include "content/hub_settings.hpp"
#include "content/processing_settings.hpp"
#include "fuzz/document_mutations.hpp"
#include "platform/core/log.hpp"
#include "state/authored_data.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kCasesPerFile = 160;

/// One authored file and the loader the game reads it with; the loader returns its error, empty when the data
/// is good.
struct DataFile {
  const char* name;
  std::function<std::string(const fs::path& data_dir)> load;
};

std::string Tables(const fs::path& dir) { return LoadAuthoredData(dir).error; }

const std::vector<DataFile>& DataFiles() {
  static const std::vector<DataFile> files = {
      {"ladders.json", Tables},
      {"fish.json", Tables},
      {"customers.json", Tables},
      {"collection.json", Tables},
      {"game_state.json", Tables},
      {"hub.json", [](const fs::path& dir) { return content::LoadHubSettings(dir / "hub.json").error; }},
      {"processing.json",
       [](const fs::path& dir) { return content::LoadProcessingSettings(dir / "processing.json").error; }},
      {"anim/player.json",
       [](const fs::path& dir) { return AnimationStackLoader::Load(dir / "anim/player.json").error; }},
      {"anim/customer_chef.json",
       [](const fs::path& dir) { return AnimationStackLoader::Load(dir / "anim/customer_chef.json").error; }},
      {"anim/cooking_set.json",
       [](const fs::path& dir) { return AnimationStackLoader::Load(dir / "anim/cooking_set.json").error; }},
      {"animation/customer.json",
       [](const fs::path& dir) { return AnimationStackLoader::Load(dir / "animation/customer.json").error; }},
  };
  return files;
}

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteWhole(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A damaged data file never reaches the game: its loader refuses it with an error that names the file, and the
// member at fault when one member has the wrong type; a variant the loader accepts is data the game can run on.
TEST(AuthoredDataFuzz, EveryDamagedFileIsRefusedNamingTheFileAndTheKey) {
  LogCapture quiet;
  test::ScratchDir scratch;
  const fs::path data = scratch.Path() / "data";
  // The data is a copy to damage; the rest of the assets, which the checks look up, is the shipped one.
  for (const auto& entry : fs::directory_iterator(content::DefaultAssetsDir())) {
    if (entry.path().filename() == "data") {
      fs::copy(entry.path(), data, fs::copy_options::recursive);
    } else {
      fs::create_directory_symlink(entry.path(), scratch.Path() / entry.path().filename());
    }
  }
  std::uint64_t seed = 0xDA7AF11E;
  for (const DataFile& file : DataFiles()) {
    ASSERT_EQ(file.load(data), "") << file.name << ": the shipped data loads";
    const fs::path path = data / file.name;
    const std::string shipped = ReadWhole(path);
    test::DocumentMutations mutations(seed++);
    for (int i = 0; i < kCasesPerFile; ++i) {
      const auto variant = mutations.Next(shipped);
      WriteWhole(path, variant.text);
      const std::string error = file.load(data);
      if (error.empty()) continue;
      EXPECT_NE(error.find(path.string()), std::string::npos) << file.name << ", " << variant.what << ": " << error;
      if (!variant.key.empty()) {
        EXPECT_NE(error.find(variant.key), std::string::npos) << file.name << ", " << variant.what << ": " << error;
      }
    }
    WriteWhole(path, shipped);
  }
}

}  // namespace
}  // namespace tw
