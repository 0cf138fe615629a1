// A headless run puts pixels only into the frames it photographs. Whatever the game does while frames go undrawn,
// its photographs must be the very pictures of a run that draws every frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/pixels.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// The loading bar filling, the title as it comes in, the harbour after Play, the camera going down with the hook.
const std::vector<tw::test::Shot> kShots = {{"bar", 330}, {"title", 530}, {"harbour", 600}, {"dive", 860}};

TEST(HeadlessFramesTest, PhotographsAreThoseOfARunThatDrawsEveryFrame) {
  const fs::path dir = fs::temp_directory_path() / ("tw_headless_frames_" + std::to_string(::getpid()));
  const fs::path script = tw::test::ScriptsDir() / "fishing_run.json";
  fs::remove_all(dir);
  const fs::path every = dir / "every", photographed = dir / "photographed";
  fs::create_directories(every);
  fs::create_directories(photographed);
  ASSERT_EQ(tw::test::RunScriptedApp(every, script, 860, kShots, "no-fill", "--seed 7 --draw-every-frame"), 0);
  ASSERT_EQ(tw::test::RunScriptedApp(photographed, script, 860, kShots, "no-fill", "--seed 7"), 0);
  for (const tw::test::Shot& shot : kShots) {
    SCOPED_TRACE(shot.name);
    const std::string file = std::string(shot.name) + ".png";
    tw::test::Png expected(every / file), actual(photographed / file);
    ASSERT_TRUE(expected.Ok() && actual.Ok());
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    const tw::test::PictureDifference d = tw::test::Compare(expected, actual, 0);
    EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
