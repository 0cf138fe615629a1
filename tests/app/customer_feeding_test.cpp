#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// The scripted service at the counter: walk right into the feeding zone, tap the first dish on the belt, and once
// the customer has eaten it, the second; the second fills the first customer, whose bag flies to the counter.
const fs::path kScript = tw::test::ScriptsDir() / "customer_feeding.json";

using tw::test::Shot;
const std::vector<Shot> kShots = {{"customer_waiting", 700}, {"chunk_in_flight", 736}, {"eating", 800},
                                  {"bag_in_flight", 1010},   {"claim_popup", 1130},    {"next_customer", 1690}};

class CustomerFeedingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_customer_feeding_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Three dishes: the first customer (a target of 60) eats 40.9 (40) and then 200; the third dish stays.
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataInventory",
                           R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Sardine","value":40.9},)"
                           R"({"fish_name":"Sardine","value":200},{"fish_name":"Tuna","value":500}]})");
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  int Run() { return tw::test::RunScriptedApp(dir, kScript, 1700, kShots); }

  fs::path dir;
};

TEST_F(CustomerFeedingRunTest, TwoDishesFillTheFirstCustomerWhosePaymentReachesTheStore) {
  ASSERT_EQ(Run(), 0);
  const std::string log = tw::test::RunLog(dir);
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

  std::vector<SDL_Surface*> images;
  for (const Shot& shot : kShots) {
    images.push_back(tw::test::LoadRgb(dir / (std::string(shot.name) + ".png")));
    ASSERT_NE(images.back(), nullptr) << shot.name;
    EXPECT_EQ(images.back()->w, 540);
  }
  // The player stands still at the counter, so what changes between the shots is the pier's business: the
  // chunk, the eating pose and the bar, the bag, and the next customer.
  for (std::size_t i = 1; i < images.size(); ++i) {
    int differing = 0;
    for (int y = 100; y < 440; y += 10)
      for (int x = 200; x < 540; x += 10)
        differing += tw::test::Pixel(images[i - 1], x, y) != tw::test::Pixel(images[i], x, y);
    EXPECT_GT(differing, 15) << kShots[i].name;
  }
  for (SDL_Surface* image : images) SDL_FreeSurface(image);
}

}  // namespace
