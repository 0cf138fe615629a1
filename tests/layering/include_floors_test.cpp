// The floors of the source tree: the engine layer knows no game code, and the game state knows only the engine
// layer. A higher subsystem that game state must reach listens to an event of it instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace tw {
namespace {

const std::filesystem::path kSource = TW_SOURCE_DIR;

// Every game folder above the ground floors.
const std::vector<std::string> kGameFolders = {"state",      "animation", "services", "ads", "fishing",
                                               "processing", "ui",        "content",  "app"};

struct Floor {
  const char* folder;
  std::vector<std::string> allowed;  // game folders this floor may include
};

// Each project include ("folder/…") of one file that names a forbidden folder, as "file:line: include".
std::vector<std::string> ForbiddenIncludes(const std::filesystem::path& file, const Floor& floor) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^/"]+)/)re");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string folder = match[1];
    const bool game = std::find(kGameFolders.begin(), kGameFolders.end(), folder) != kGameFolders.end();
    const bool allowed = std::find(floor.allowed.begin(), floor.allowed.end(), folder) != floor.allowed.end();
    if (game && !allowed)
      found.push_back(std::filesystem::relative(file, kSource).string() + ":" + std::to_string(number) + ": " + line);
  }
  return found;
}

class IncludeFloors : public ::testing::TestWithParam<Floor> {};

TEST_P(IncludeFloors, NoFileIncludesAGameFolderAboveIt) {
  const Floor& floor = GetParam();
  const std::filesystem::path root = kSource / floor.folder;
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  int files = 0;
  std::vector<std::string> forbidden;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
    ++files;
    for (std::string& hit : ForbiddenIncludes(entry.path(), floor)) forbidden.push_back(std::move(hit));
  }
  EXPECT_GT(files, 0) << "nothing was read under " << root;
  EXPECT_TRUE(forbidden.empty()) << ::testing::PrintToString(forbidden);
}

INSTANTIATE_TEST_SUITE_P(Floors, IncludeFloors, ::testing::Values(Floor{"platform", {}}, Floor{"state", {"state"}}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace tw
