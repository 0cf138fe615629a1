#include "platform/render/texture_cache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/render_system.hpp"

namespace tw::test {
namespace {

// The width stays 0 when SDL cannot query the texture, so a failed query shows up as a wrong
// width.
int WidthOf(SDL_Texture* t) {
  int w = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
  return w;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest() {
    Log::SetConsole(false);
    Sprite::SetArtRoot(TestArtRoot());
    red = Sprite::Load("solid_red.svg");
  }
  ~TextureCacheTest() override {
    Log::SetConsole(true);
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    // The art root is shared by all tests of the process, so it must not stay pointed at a deleted
    // scratch folder.
    Sprite::SetArtRoot({});
  }
  /// A copy of the red square under another name in a scratch art folder, loaded, so the test can take it away.
  SpriteRef LoadCopy(const std::string& name) {
    scratch = std::filesystem::temp_directory_path() / ("tw_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::copy_file(TestArtRoot() / "solid_red.svg", scratch / name);
    // The root must move before the load, since the name is looked up under it.
    Sprite::SetArtRoot(scratch);
    return Sprite::Load(name);
  }
  std::filesystem::path scratch;
  OffscreenBackend backend{200, 200};
  TextureCache& Cache() { return backend.Context()->Textures(); }
  SpriteRef red;
};

TEST_F(TextureCacheTest, OnlyAPicturesFirstSizeRastersInTheDrawOthersStandInUntilTheWorkerIsDone) {
  SDL_Texture* first = Cache().Get(*red, 100, 100);
  EXPECT_EQ(Cache().Stats().misses, 1u);
  EXPECT_EQ(Cache().Get(*red, 100, 100), first);
  EXPECT_EQ(Cache().Stats().hits, 1u);

  EXPECT_EQ(Cache().Get(*red, 40, 40), first) << "drawn scaled from the size it has";
  EXPECT_EQ(Cache().Get(*red, 40, 40), first) << "asked once of the worker, still standing in";
  EXPECT_EQ(Cache().Stats().stand_ins, 2u);
  Cache().BeginFrame();
  SDL_Texture* second = Cache().Get(*red, 40, 40);
  EXPECT_NE(second, first);
  // Requested sides are rounded to steps, so the raster is as wide as the step of 40, not
  // necessarily 40.
  EXPECT_EQ(WidthOf(second), TextureCache::Quantise(40));
  // The raster made by the worker is not counted as a miss; only work done inside Get is.
  EXPECT_EQ(Cache().Stats().misses, 1u);
  EXPECT_EQ(Cache().Size(), 2u);

  // A silhouette is a picture of its own: its first size rasters at once.
  SDL_Texture* white = Cache().Get(*red, 100, 100, true);
  EXPECT_NE(white, first);
  EXPECT_EQ(Cache().Stats().misses, 2u);
}

TEST_F(TextureCacheTest, ATweenThroughManySizesRastersOnlyItsFirstSizeOnTheMainThread) {
  for (int frame = 0; frame < 30; ++frame) {
    Cache().BeginFrame();
    Cache().Get(*red, 20 + frame * 6, 20 + frame * 6);
  }
  EXPECT_EQ(Cache().Stats().misses, 1u);
  EXPECT_EQ(Cache().Stats().hits + Cache().Stats().stand_ins, 29u) << "sizes of one step are one raster";
  Cache().BeginFrame();
  EXPECT_EQ(WidthOf(Cache().Get(*red, 194, 194)), TextureCache::Quantise(194));
}

// A headless run's frames must not depend on how fast the worker is: no size asked for is dropped for a newer one.
TEST_F(TextureCacheTest, ADeterministicCacheHoldsEverySizeAskedForByTheNextFrame) {
  Cache().Get(*red, 100, 100);
  const int sides[] = {20, 40, 60, 80};
  // All four sizes are queued without a BeginFrame between them, so a queue that kept just the
  // latest size per picture would fail below.
  for (int side : sides) Cache().Get(*red, side, side);
  Cache().BeginFrame();
  for (int side : sides) {
    const std::uint64_t hits = Cache().Stats().hits;
    Cache().Get(*red, side, side);
    EXPECT_EQ(Cache().Stats().hits, hits + 1) << side;
  }
}

TEST_F(TextureCacheTest, PastTheMemoryLimitTheLeastRecentlyUsedGoFirst) {
  // Bytes of one square raster, at 4 bytes a pixel.
  const std::size_t one = static_cast<std::size_t>(TextureCache::Quantise(64)) * TextureCache::Quantise(64) * 4;
  // Red takes one share and blue about half, so white brings the total to about 2.5 and something
  // has to go. Dropping blue alone brings it back to 2.
  Cache().SetMemoryLimit(2 * one);
  SpriteRef blue = Sprite::Load("red_blue.svg"), white = Sprite::Load("white.svg");
  SDL_Texture* r = Cache().Get(*red, 64, 64);
  Cache().Get(*blue, 64, 32);
  // Without this second request red would be the oldest entry and would be dropped in place of
  // blue.
  Cache().Get(*red, 64, 64);  // red is now the more recently used
  Cache().Get(*white, 64, 64);
  EXPECT_EQ(Cache().Stats().evictions, 1u);
  EXPECT_LE(Cache().Stats().bytes, 2 * one);
  EXPECT_EQ(Cache().Get(*red, 64, 64), r) << "kept";
  std::uint64_t misses = Cache().Stats().misses;
  Cache().Get(*blue, 64, 32);
  EXPECT_EQ(Cache().Stats().misses, misses + 1) << "dropped, so rasterised again";

  // One picture larger than the whole limit is still drawn.
  Cache().SetMemoryLimit(1);
  // Lowering the limit evicts at once, but one picture stays although it is larger than a single
  // byte.
  EXPECT_EQ(Cache().Size(), 1u);
  EXPECT_GT(WidthOf(Cache().Get(*white, 300, 300)), 0);
}

TEST_F(TextureCacheTest, AWarmedPictureIsCachedOnceTheWorkerIsDoneAndAMissingOneIsNotAsked) {
  Cache().SetDeterministic(false);  // as in a window: frames go on while the worker rasterises
  Cache().Warm(*red, 120, 120);
  SpriteRef missing = Sprite::Load("nowhere.svg");
  Cache().Warm(*missing, 120, 120);
  while (Cache().PendingRasters() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // An idle worker is not enough: its finished raster counts in Size only after BeginFrame has
  // taken it in. The missing sprite was not queued, which leaves one entry.
  Cache().BeginFrame();
  EXPECT_EQ(Cache().Size(), 1u);
  Cache().Get(*red, 120, 120);
  // Warm itself counts as neither hit nor miss, so this first Get accounts for the whole tally.
  EXPECT_EQ(Cache().Stats().hits, 1u);
  EXPECT_EQ(Cache().Stats().misses, 0u);
  EXPECT_EQ(Cache().PendingRasters(), 0u);
}

TEST_F(TextureCacheTest, AFileThatBreaksOnTheWorkerIsLoggedAndItsStandInStays) {
  LogCapture log;
  SpriteRef doomed = LoadCopy("doomed.svg");
  SDL_Texture* first = Cache().Get(*doomed, 100, 100);
  std::filesystem::remove(scratch / "doomed.svg");
  EXPECT_EQ(Cache().Get(*doomed, 50, 50), first);
  Cache().BeginFrame();
  EXPECT_TRUE(log.Contains("doomed.svg"));
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Cache().Get(*doomed, 50, 50), first);
    EXPECT_EQ(Cache().PendingRasters(), 0u) << "a failed size is not asked again";
    Cache().BeginFrame();
  }
}

// A picture whose size was read but whose file is gone by its first draw is logged once and drawn as the checker.
TEST_F(TextureCacheTest, APictureThatCannotRasteriseIsLoggedOnceAndDrawnAsTheChecker) {
  LogCapture log;
  SpriteRef gone = LoadCopy("gone.svg");
  // Loading read the size while the file was there, so the sprite does not count as missing and
  // the failure appears at the first raster.
  EXPECT_FALSE(gone->missing);
  std::filesystem::remove(scratch / "gone.svg");
  SDL_Texture* checker = Cache().Get(*gone, 10, 10);
  EXPECT_EQ(Cache().Get(*gone, 10, 10), checker);
  // The width is 8 although 10 was asked for: this is the checker's own texture, not a raster of
  // the requested size.
  EXPECT_EQ(WidthOf(checker), 8);
  EXPECT_EQ(Cache().Stats().misses, 1u);
  EXPECT_TRUE(log.Contains("gone.svg"));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(ArtWarmUpTest, ACacheGoneWhileItsWorkerIsBusyDropsTheQueuedRastersAndFreesTheDone) {
  Sprite::SetArtRoot(TestArtRoot());
  // No expectation is needed: each round passes by ending without a crash or a hang. The backend
  // goes out of scope right after the rasters are queued, and repeating this catches the worker at
  // different points of its work.
  for (int round = 0; round < 20; ++round) {
    OffscreenBackend backend(100, 100);
    TextureCache& cache = backend.Context()->Textures();
    cache.SetDeterministic(false);
    for (const char* name : {"solid_red.svg", "red_blue.svg", "white.svg"})
      cache.Warm(*Sprite::Load(name), 50 + round, 50 + round);
  }
  Sprite::SetArtRoot({});
}

TEST(ArtWarmUpTest, AWindowWarmsEveryPictureOfTheFolderAtTheScaleAndAHeadlessRunWarmsNothing) {
  Sprite::SetArtRoot(TestArtRoot());
  World world;
  auto owned = std::make_unique<OffscreenBackend>(100, 100);
  // Moving the unique_ptr below does not move the backend itself, so this reference stays valid.
  TextureCache& cache = owned->Context()->Textures();
  auto& render = world.EnsureSystem<RenderSystem>();
  render.SetBackend(std::move(owned));
  EXPECT_EQ(render.WarmArt({}, 0.5f), 0u);
  cache.SetDeterministic(false);
  EXPECT_EQ(render.WarmArt({}, 0.5f), 3u);
  EXPECT_EQ(render.WarmArt("no such folder", 0.5f), 0u);
  while (cache.PendingRasters() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // A world step begins a frame on the render system, which takes the finished rasters into the
  // cache.
  world.Step(1.0 / 60);
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Stats().misses, 0u);
  SpriteRef red = Sprite::Load("solid_red.svg");
  // The size is the native one times the same 0.5 used for warming; another size step would not be
  // a hit.
  cache.Get(*red, static_cast<int>(red->native_size.x * 0.5f), static_cast<int>(red->native_size.y * 0.5f));
  EXPECT_EQ(cache.Stats().hits, 1u);
  Sprite::SetArtRoot({});
}

}  // namespace
}  // namespace tw::test
