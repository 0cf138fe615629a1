/*
 * Runs a render world on a 60 x 80 offscreen surface and checks what becomes of screenshots
 * scheduled by frame number. Each test adds its shots, then RunFrames steps the world, hands the
 * schedule each finished frame and closes with the report of shots whose frame was not reached.
 * The returned failure count, the captured log and the files in a folder named after the process
 * id are what the tests look at.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/screenshot_schedule.hpp"

namespace tw::test {
namespace {

class ScreenshotScheduleTest : public WorldFixture {
 protected:
  ScreenshotScheduleTest() {
    Sprite::SetArtRoot(TestArtRoot());
    world.EnsureSystem<RenderSystem>().SetBackend(std::make_unique<OffscreenBackend>(60, 80));
    dir = std::filesystem::temp_directory_path() / ("tw_shots_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~ScreenshotScheduleTest() override { std::filesystem::remove_all(dir); }

  /// Runs `frames` frames the way the app's loop does and returns the failures it would count.
  int RunFrames(std::uint64_t frames) {
    auto& render = world.EnsureSystem<RenderSystem>();
    int failed = 0;
    for (std::uint64_t i = 0; i < frames; ++i) {
      world.Step(kFrame);
      failed += shots.AfterFrame(render, world.GetTime().frame);
    }
    return failed + shots.ReportMissed(world.GetTime().frame);
  }

  ScreenshotSchedule shots;
  std::filesystem::path dir;
};

TEST_F(ScreenshotScheduleTest, ShotsWhoseFrameNeverComesFailTheRunNamingTheFile) {
  shots.Add(dir / "before.png", 0);  // the first frame is 1
  shots.Add(dir / "taken.png", 3);
  shots.Add(dir / "late.png", 10);
  // Frame 3 is reached, while 0 lies before the first step and 10 after the fifth, so two shots
  // fail.
  EXPECT_EQ(RunFrames(5), 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "taken.png"));
  EXPECT_TRUE(log.Contains((dir / "before.png").string() + " was not written: frame 0 never came"));
  EXPECT_TRUE(log.Contains((dir / "late.png").string() + " was not written: frame 10 never came"));
  EXPECT_TRUE(log.Contains("the run ended after frame 5"));
  EXPECT_FALSE(log.Contains("taken.png was not written"));
}

TEST_F(ScreenshotScheduleTest, AnUnwritableShotCountsOnceAndEveryShotOfAFrameIsTaken) {
  shots.Add(dir / "missing_folder" / "a.png", 2);
  shots.Add(dir / "b.png", 2);
  // The folder of a.png does not exist, so its write fails in AfterFrame. Its frame did come, so
  // ReportMissed must not count it a second time.
  EXPECT_EQ(RunFrames(3), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "b.png"));
  EXPECT_TRUE(log.Contains("cannot write screenshot " + (dir / "missing_folder" / "a.png").string()));
  EXPECT_FALSE(log.Contains("was not written"));
}

}  // namespace
}  // namespace tw::test
