/*
 * Loads the authored JSON tables and checks both sides of the loader. The shipped files must load
 * and keep the balance and naming rules tested here, and a broken file must yield no data and an
 * error that begins with that file's path. The breaking tests work on a temporary copy: they edit,
 * overwrite or delete one file, load the whole folder and compare the message. The edits search
 * for literal text of the shipped files, so a change to shipped values can require a change to the
 * cases here.
 */
#include "state/authored_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/json/json_read.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(TW_ASSETS_DIR) / "data";

// Turns a display name into its file name part: "Blue Tang" would give "blue_tang". The cast to
// unsigned char is needed because std::tolower is undefined for negative values, which a plain
// char can hold.
std::string Slug(std::string name) {
  for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

TEST(ShippedData, LoadsCleanlyAndHoldsTheCatalogue) {
  const AuthoredDataResult result = LoadAuthoredData(kShipped);
  ASSERT_TRUE(result.data) << result.error;
  const AuthoredData& data = *result.data;

  // The doubling rule starts at row 2, since row 0 is free and gives nothing to double. With row 1
  // at 180, row 2 must cost more than 360 and row 3 more than twice row 2. A failed ASSERT leaves
  // only this lambda, so the remaining ladders are still checked.
  const auto check_ladder = [](const auto& rows, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0].cost, 0);
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_GT(rows[i].cost, rows[i - 1].cost * 2) << "row " << i;
    EXPECT_LE(rows[1].cost, 200);       // a few customers' pay
    EXPECT_GE(rows.back().cost, 5000);  // hours of play
  };
  check_ladder(data.bags, "bags");
  check_ladder(data.hooks, "hooks");
  check_ladder(data.rods, "rods");
  check_ladder(data.knives, "knives");
  int dive_hooks = 0;
  for (const auto& row : data.hooks) dive_hooks += row.hook->IsDiveHook();
  EXPECT_EQ(dive_hooks, 1);

  ASSERT_GE(data.fish.size(), 12u);
  std::set<int> stars;
  for (const auto& fish : data.fish) {
    stars.insert(fish->star);
    EXPECT_EQ(fish->sprite, "art/fish/" + Slug(fish->displayName) + "_swim.svg");
  }
  // Set equality works both ways: each star from 1 to 5 needs at least one species, and no other
  // value may occur.
  EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_GE(data.customers.size(), 6u);
  ASSERT_GE(data.milestones.size(), 5u);
  int total_stars = 0;
  for (const auto& fish : data.fish) total_stars += fish->star;
  // The last milestone must equal the stars of the complete catalogue. A higher count could not be
  // reached by collecting every species once, so adding a fish or changing its star means moving
  // this milestone too.
  EXPECT_EQ(data.milestones.back().Count_star(), total_stars);
  // With this switch on, the game manager sets the money to 1000000000 at every start.
  EXPECT_FALSE(data.is_test);
}

// The pictures that exist already must be the ones the data names.
TEST(ShippedData, GearAndFishPicturesExist) {
  const AuthoredDataResult result = LoadAuthoredData(kShipped);
  ASSERT_TRUE(result.data) << result.error;
  const std::filesystem::path assets(TW_ASSETS_DIR);
  const auto exists = [&](const std::string& path) { EXPECT_TRUE(std::filesystem::exists(assets / path)) << path; };
  for (const auto& row : result.data->bags) exists(row.bag->DisplayImage);
  for (const auto& row : result.data->hooks) exists(row.hook->DisplayImage);
  for (const auto& row : result.data->rods) exists(row.rod->DisplayImage);
  for (const auto& fish : result.data->fish) exists(fish->sprite);
}

/// A copy of the shipped files in a temporary folder, one of which a case then replaces a part of.
class DataCopy {
 public:
  DataCopy() { std::filesystem::copy(kShipped, dir_.Path(), std::filesystem::copy_options::recursive); }
  const std::filesystem::path& Dir() const { return dir_.Path(); }

  // Changes the first match only, which decides the entry a case breaks. If `from` is absent, the
  // ASSERT fails the test and returns from this method alone, leaving the file as it was. The
  // temporary output stream closes at the end of its statement, so the new text is on disk before
  // the caller loads it.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(Dir() / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const size_t at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    content.replace(at, from.size(), to);
    std::ofstream(Dir() / file, std::ios::trunc) << content;
  }
  void Write(const std::string& file, const std::string& content) {
    std::ofstream(Dir() / file, std::ios::trunc) << content;
  }

 private:
  test::ScratchDir dir_;
};

// One way to break one file. When `from` and `to` are both null, the file is deleted instead of
// edited.
struct BreachCase {
  const char* file;
  const char* from;  // nullptr: the whole file becomes `to`
  const char* to;
  const char* error;  // how the error goes on after the file's path
};

class AuthoringRule : public ::testing::TestWithParam<BreachCase> {};

TEST_P(AuthoringRule, BreachStopsTheLoadNamingFileAndKey) {
  const BreachCase& c = GetParam();
  DataCopy copy;
  if (c.from) {
    copy.Replace(c.file, c.from, c.to);
  } else if (c.to) {
    copy.Write(c.file, c.to);
  } else {
    std::filesystem::remove(copy.Dir() / c.file);
  }
  const AuthoredDataResult result = LoadAuthoredData(copy.Dir());
  EXPECT_FALSE(result.data);
  const std::string expected = (copy.Dir() / c.file).string() + ": " + c.error;
  // Only the start of the message is compared, so a parser may add its own detail after the
  // expected words.
  EXPECT_EQ(result.error.substr(0, expected.size()), expected) << result.error;
}

// Indices in the expected errors follow from the first match: the first `"star": 5,` belongs to
// entry 11, hence BaseFishItems[11]. A missing table is reported like an empty one, as the ladders
// file without BaseBagUpgrades and the collection file holding `{}` show. The cut-off fish text
// has 19 characters, so the parser reports column 20, just past its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthoringRule,
    ::testing::Values(
        BreachCase{"fish.json", nullptr, nullptr, "cannot be read"},
        BreachCase{"fish.json", nullptr, "{\"BaseFishItems\": [", "malformed JSON: parse error at line 1, column 20"},
        BreachCase{"fish.json", nullptr, "null", "empty document"},
        BreachCase{"fish.json", nullptr, "{\"BaseFishItems\": []}", "BaseFishItems: must hold at least one entry"},
        BreachCase{"fish.json", "\"star\": 1,", "\"star\": 0,", "BaseFishItems[0].star: must lie in 1..5"},
        BreachCase{"fish.json", "\"star\": 5,", "\"star\": 6,", "BaseFishItems[11].star: must lie in 1..5"},
        BreachCase{"fish.json", "\"star\": 1,", "\"star\": \"one\",", "BaseFishItems[0].star: expected an integer"},
        BreachCase{"fish.json", "\"Anchovy\"", "\"Sardine\"",
                   "BaseFishItems[1].displayName: names another species already"},
        BreachCase{"fish.json", "\"camSize\": 5,", "\"camSize\": 0,", "BaseFishItems[0].camSize: must be above 0"},
        BreachCase{"fish.json", "\"scaleDurability\": 1,", "\"scaleDurability\": 0,",
                   "BaseFishItems[0].scaleDurability: must be at least 1"},
        BreachCase{"fish.json", "art/fish/sardine_swim.svg", "../../etc/passwd",
                   "BaseFishItems[0].sprite: must be a path \"art/<area>/<name>.svg\""},
        BreachCase{"fish.json", "\"burnPrefab\": \"fish_burn_sardine\"", "\"burnPrefab\": \"\"",
                   "BaseFishItems[0].burnPrefab: must not be empty"},
        BreachCase{"ladders.json", nullptr, "{\"BaseHookUpgrades\": []}",
                   "BaseBagUpgrades: must hold at least one entry"},
        BreachCase{"ladders.json", "\"maxFishesInInventory\": 3", "\"maxFishesInInventory\": 0",
                   "BaseBagUpgrades[0].bag.maxFishesInInventory: must be at least 1"},
        BreachCase{"ladders.json", "\"DisplayName\": \"Steel Hook\"", "\"DisplayName\": \"\"",
                   "BaseHookUpgrades[1].hook.DisplayName: must not be empty"},
        BreachCase{"ladders.json", "\"cost\": 180", "\"cost\": -1", "BaseRodUpgrades[1].cost: must be at least 0"},
        BreachCase{"ladders.json", "\"damage\": 6", "\"damage\": 0",
                   "BaseKnifeUpgrades[4].knife.damage: must be at least 1"},
        BreachCase{"ladders.json", "\"speed\": 3", "\"speed\": 3.5",
                   "BaseRodUpgrades[0].rod.speed: expected an integer"},
        BreachCase{"ladders.json", "\"retractionSpeed\": 12", "\"retractionSpeed\": 19",
                   "BaseRodUpgrades[4].rod.retractionSpeed: must be at most 18"},
        BreachCase{"customers.json", nullptr, "{\"customers\": []}", "customers: must hold at least one entry"},
        BreachCase{"customers.json", "\"hunger\": 60", "\"hunger\": 0", "customers[0].hunger: must be at least 1"},
        BreachCase{"collection.json", "\"count_star\": 9", "\"count_star\": 4",
                   "BaseDataRewardCollections[1].count_star: must be at least 1 and above the previous milestone's"},
        BreachCase{"collection.json", nullptr, "{}", "BaseDataRewardCollections: must hold at least one entry"},
        BreachCase{"game_state.json", "false", "\"no\"", "is_test: expected true or false"}));

// A data file is read with the bounds of every JSON text, before any of its rules.
TEST(AuthoredData, FilesPastTheReadersBoundsStopTheLoadNamingTheFile) {
  // Here `error` is the complete message after the path, compared with equality rather than as a
  // prefix.
  struct Case {
    const char* what;
    std::string content;
    std::string error;
  };
  // The 5000 brackets are all closed, so depth is what stops the first text and not bad syntax. In
  // the second, the spaces alone fill kMaxJsonBytes and the surrounding object pushes it over. The
  // limits in the messages are literals, so changing a reader limit means changing them here.
  const Case cases[] = {
      {"nested past the depth limit",
       "{\"is_test\": false, \"notes\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
       "nested deeper than 64 levels"},
      {"past the size limit", "{\"is_test\": false, \"notes\": \"" + std::string(kMaxJsonBytes, ' ') + "\"}",
       "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataCopy copy;
    copy.Write("game_state.json", c.content);
    const AuthoredDataResult result = LoadAuthoredData(copy.Dir());
    EXPECT_FALSE(result.data);
    EXPECT_EQ(result.error, (copy.Dir() / "game_state.json").string() + ": " + c.error);
  }
}

}  // namespace
}  // namespace tw
