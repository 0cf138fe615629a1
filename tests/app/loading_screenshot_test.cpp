// The loading screen as the headless app draws it, compared pixel by pixel with references recorded before the
// sprite cache was reworked: faster loading must not change what the player sees.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/pixels.hpp"

namespace {

namespace fs = std::filesystem;

constexpr float kChannelTolerance = 12 / 255.0f;
constexpr double kDifferingShare = 0.004;

TEST(LoadingScreenshotTest, TheLoadingScreenLooksAsRecordedAsTheBarFills) {
  fs::path dir = fs::temp_directory_path() / ("tw_loading_shots_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const int frames[] = {5, 300};
  std::string cmd =
      "'" + std::string(TW_APP_BINARY) + "' --headless --frames 300 --data-dir '" + (dir / "data").string() + "'";
  for (int f : frames)
    cmd += " --screenshot '" + (dir / (std::to_string(f) + ".png")).string() + "@" + std::to_string(f) + "'";
  int status = std::system((cmd + " > /dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  for (int f : frames) {
    tw::test::Png expected(fs::path(TW_APP_GOLDEN_DIR) / ("loading_screen_" + std::to_string(f) + ".png"));
    tw::test::Png actual(dir / (std::to_string(f) + ".png"));
    ASSERT_TRUE(expected.Ok() && actual.Ok()) << "frame " << f;
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    tw::test::PictureDifference d = tw::test::Compare(expected, actual, kChannelTolerance);
    EXPECT_LE(d.differing, kDifferingShare * expected.Width() * expected.Height())
        << "frame " << f << ": worst channel difference " << d.worst;
  }
  fs::remove_all(dir);
}

}  // namespace
