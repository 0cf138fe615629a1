#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace {

namespace fs = std::filesystem;

// The scripted service at the counter: walk right into the feeding zone, tap the first dish on the belt, and once
// the customer has eaten it, the second; the second fills the first customer, whose bag flies to the counter.
const fs::path kScript = fs::path(TW_APP_GOLDEN_DIR).parent_path() / "scripts" / "customer_feeding.json";

struct Shot {
  const char* name;
  int frame;
};
constexpr Shot kShots[] = {{"customer_waiting", 700}, {"chunk_in_flight", 736}, {"eating", 800},
                           {"bag_in_flight", 1010}, {"next_customer", 1110}};

class CustomerFeedingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_customer_feeding_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Three dishes: the first customer (a target of 60) eats 40.9 (40) and then 200; the third dish stays.
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataInventory", R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Sardine","value":40.9},)"
                                            R"({"fish_name":"Sardine","value":200},{"fish_name":"Tuna","value":500}]})");
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  int Run() {
    std::string cmd = "'" + std::string(TW_APP_BINARY) + "' --headless --frames 1140 --ads no-fill --data-dir '" +
                      dir.string() + "' --input-script '" + kScript.string() + "'";
    for (const Shot& shot : kShots)
      cmd += " --screenshot '" + (dir / (std::string(shot.name) + ".png")).string() + "@" + std::to_string(shot.frame) +
             "'";
    cmd += " > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const {
    std::ifstream log_file(dir / "tidewharf.log");
    std::stringstream text;
    text << log_file.rdbuf();
    return text.str();
  }

  fs::path dir;
};

TEST_F(CustomerFeedingRunTest, TwoDishesFillTheFirstCustomerWhosePaymentReachesTheStore) {
  ASSERT_EQ(Run(), 0);
  const std::string log = Log();
  for (const char* fault : {"hub scene:", "customers:", "listener failed", "No claim popup", "is missing"})
    EXPECT_EQ(log.find(fault), std::string::npos) << fault << "\n" << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  // 50 to start with, and the first customer's 60.
  const std::string game = store.store->GetString("DataGame", "");
  EXPECT_EQ(game.rfind("{\"Money\":110,", 0), 0u) << game;
  // The two dishes served have left the bag; the third waits for the next customer.
  const std::string inventory = store.store->GetString("DataInventory", "");
  EXPECT_EQ(inventory.find("40.9"), std::string::npos) << inventory;
  EXPECT_EQ(inventory.find("\"value\":200"), std::string::npos) << inventory;
  EXPECT_NE(inventory.find("\"value\":500"), std::string::npos) << inventory;

  for (const Shot& shot : kShots) {
    SDL_Surface* image = IMG_Load((dir / (std::string(shot.name) + ".png")).string().c_str());
    ASSERT_NE(image, nullptr) << shot.name;
    EXPECT_EQ(image->w, 540);
    SDL_FreeSurface(image);
  }
}

}  // namespace
