// Screenshots compared pixel by pixel with references recorded before the sprite cache and the software rotation
// path were reworked: the renderer may get faster, never look different. TW_RECORD_REFERENCES=1 rewrites them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "pixels.hpp"
#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tw::test {
namespace {

// From the assets folder's absolute path: a compiler cache may leave this file's own name relative.
std::filesystem::path ReferenceDir() {
  return std::filesystem::path(TW_ASSETS_DIR).parent_path() / "tests" / "platform" / "render" / "reference";
}
std::filesystem::path GameArtRoot() { return std::filesystem::path(TW_ASSETS_DIR) / "art"; }

// Rasters, scaling and rotation may round a pixel differently; a changed picture differs in far more pixels.
constexpr float kChannelTolerance = 12 / 255.0f;
constexpr double kDifferingShare = 0.004;

class ReferenceScreenshotTest : public WorldFixture {
 protected:
  ~ReferenceScreenshotTest() override { Sprite::SetArtRoot({}); }

  void ExpectMatches(const std::string& name) {
    std::filesystem::path reference = ReferenceDir() / (name + ".png");
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("tw_reference_" + name + "_" + std::to_string(::getpid()) + ".png");
    const char* record = std::getenv("TW_RECORD_REFERENCES");
    bool recording = record && std::string(record) == "1";
    ASSERT_TRUE(world.EnsureSystem<RenderSystem>().SaveScreenshot(recording ? reference : shot));
    if (recording) GTEST_SKIP() << "recorded " << reference;
    Png expected(reference), actual(shot);
    std::filesystem::remove(shot);
    ASSERT_TRUE(expected.Ok()) << reference;
    ASSERT_TRUE(actual.Ok());
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    PictureDifference d = Compare(expected, actual, kChannelTolerance);
    EXPECT_LE(d.differing, kDifferingShare * expected.Width() * expected.Height())
        << name << ": worst channel difference " << d.worst;
  }
};

TEST_F(ReferenceScreenshotTest, TheDemoSceneLooksAsRecorded) {
  DemoScene demo(world);
  Frames(5);
  ExpectMatches("demo_scene");
}

// The game's own art turned, flipped, tinted and scaled through sizes between raster steps.
TEST_F(ReferenceScreenshotTest, TurnedAndScaledGameArtLooksAsRecorded) {
  Sprite::SetArtRoot(GameArtRoot());
  world.EnsureSystem<RenderSystem>().SetBackend(std::make_unique<OffscreenBackend>(540, 960));
  auto* camera = world.CreateNode("Camera")->AddComponent<Camera2D>();
  camera->orthographic_size = 4.8f;
  camera->background = {0.2f, 0.5f, 0.8f, 1};
  const char* art[] = {"fish/anchovy_swim.svg", "fish/grouper_swim.svg", "fish/oyster.svg", "fish/mackerel_swim.svg"};
  for (int i = 0; i < 12; ++i) {
    Node* n = world.CreateNode("Fish " + std::to_string(i));
    n->SetPosition({-1.8f + 1.8f * static_cast<float>(i % 3), 3.6f - 2.2f * static_cast<float>(i / 3)});
    n->SetLocalRotation(static_cast<float>(i) * 37.0f);
    float scale = 0.55f + 0.13f * static_cast<float>(i % 5);
    n->SetLocalScale({i % 4 == 3 ? -scale : scale, scale});
    auto* s = n->AddComponent<SpriteRenderer>(Sprite::Load(art[i % 4]));
    if (i % 3 == 1) s->color = {1, 0.8f, 0.6f, 0.85f};
    s->order_in_layer = i;
  }
  Frames(2);
  ExpectMatches("turned_game_art");
}

}  // namespace
}  // namespace tw::test
