/*
 * Checks the size read from the text of an SVG's root element, first on short hand-written
 * headers, then on the game's own drawings. In the second test SDL_image loads the same file and
 * its surface size is the measure, so the quick reading and the real raster cannot drift apart.
 */
#include "platform/render/svg_size.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace tw::test {
namespace {

struct SizeCase {
  const char* document;
  // Empty where the header must yield no size.
  std::optional<Vec2> size;
};

TEST(SvgSizeTest, TheRootElementGivesTheSizeOrNothing) {
  // Width and height win over the viewBox, which serves when they are absent: "0,0, 100 50" gives
  // 100 x 50. A stroke-width must not pass for a width, a px suffix is accepted, and a root tag
  // without its closing bracket gives nothing.
  const SizeCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="260" height="380" viewBox="0 0 26 38">)", Vec2{260, 380}},
      {R"(<?xml version="1.0"?><svg width='12.5px' height = "40px">)", Vec2{12.5f, 40}},
      {R"(<svg viewBox="0,0, 100 50" stroke-width="3">)", Vec2{100, 50}},
      {"<svg\n  height=\"20\"\n  width=\"10\">", Vec2{10, 20}},
      {R"(<svg stroke-width="3" width="7" height="9">)", Vec2{7, 9}},
      // Units the rasteriser converts, and sizes that cannot be, are left to it.
      {R"(<svg width="10mm" height="20mm" viewBox="0 0 10 20">)", std::nullopt},
      {R"(<svg width="100%" height="100%">)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg viewBox="0 0 10">)", std::nullopt},
      {R"(<svg>)", std::nullopt},
      {R"(<svgx width="1" height="1">)", std::nullopt},
      {R"(<svg width="1" height="1")", std::nullopt},
      {"", std::nullopt},
  };
  for (const SizeCase& c : cases) {
    std::optional<Vec2> got = ReadSvgSize(c.document);
    ASSERT_EQ(got.has_value(), c.size.has_value()) << c.document;
    if (got) {
      EXPECT_FLOAT_EQ(got->x, c.size->x) << c.document;
      EXPECT_FLOAT_EQ(got->y, c.size->y) << c.document;
    }
  }
  EXPECT_TRUE(IsSvgPath("fish/oyster.SVG"));
  EXPECT_FALSE(IsSvgPath("fish/oyster.png"));
  // The ending counts only as an extension, whatever its case; a bare name without a dot does not.
  EXPECT_FALSE(IsSvgPath("svg"));
}

// The size read from the document is the size the rasteriser gives at its own scale, for every drawing of the game.
TEST(SvgSizeTest, EveryGameDrawingReadsAsTheRasteriserSizesIt) {
  std::filesystem::path root = std::filesystem::path(TW_ASSETS_DIR) / "art";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSvgPath(entry.path().string())) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Vec2> read = ReadSvgSize(text);
    ASSERT_TRUE(read) << entry.path();
    SDL_Surface* raster = IMG_Load(entry.path().string().c_str());
    ASSERT_NE(raster, nullptr) << entry.path();
    // Surfaces have whole pixel sizes, so any fraction that was read is cut off before comparing.
    EXPECT_EQ(static_cast<int>(read->x), raster->w) << entry.path();
    EXPECT_EQ(static_cast<int>(read->y), raster->h) << entry.path();
    SDL_FreeSurface(raster);
    ++checked;
  }
  // A folder without drawings would otherwise pass with nothing compared.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tw::test
