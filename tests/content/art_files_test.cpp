// Every drawing under the art folder must rasterise with the loader the game uses, small and large, and must
// draw something: a blank sprite is as broken on screen as a missing one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef TW_CONTENT_ART_DIR
#error "TW_CONTENT_ART_DIR must name the source tree's assets/art folder"
#endif

namespace content_test {
namespace {

namespace fs = std::filesystem;

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Returns an empty list, not a failure, when the folder is missing, since the error-code overloads
// report through error instead of throwing. An error part way through ends the walk and keeps what
// was found so far. Directory order is unspecified, so the sort makes failures come out in the
// same order on each run.
std::vector<fs::path> all_svgs() {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(TW_CONTENT_ART_DIR, error)) return files;
  for (fs::recursive_directory_iterator it(TW_CONTENT_ART_DIR, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Returns what is wrong with the drawing at this width, or an empty text.
std::string check_at_width(const std::vector<char>& bytes, int width) {
  // The stream reads straight from bytes without copying, so bytes must outlive it. SDL refuses a
  // zero-sized block, which is why the caller skips empty files first.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Height 0 lets the loader work out the height from the drawing's own proportions.
  Surface image(IMG_LoadSizedSVG_RW(rw, width, 0));
  // The loader leaves the stream open, so it is closed here, before any return, whether or not the
  // load worked.
  SDL_RWclose(rw);
  const std::string at = " at width " + std::to_string(width);
  if (!image) return "does not load" + at + ": " + IMG_GetError();
  if (image->w <= 0 || image->h <= 0) return "has no size" + at;
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, so alpha can be read at offset
  // 3.
  Surface rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return "cannot be converted" + at + ": " + SDL_GetError();
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are pitch bytes apart, which may be more than four times the width. With pitch 96,
      // the pixel x=2, y=1 has its alpha at 96 + 8 + 3 = 107. One pixel that is not fully
      // transparent is enough.
      if (pixels[y * rgba->pitch + x * 4 + 3] != 0) return "";
    }
  }
  return "is fully transparent" + at;
}

TEST(ArtFiles, EverySvgRasterisesSmallAndLargeAndDrawsSomething) {
  const std::vector<fs::path> files = all_svgs();
  if (files.empty()) GTEST_SKIP() << "no drawings under " << TW_CONTENT_ART_DIR << " yet";
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, TW_CONTENT_ART_DIR).generic_string();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as no bytes. The loop goes on, so one run reports
    // all bad drawings.
    if (bytes.empty()) {
      ADD_FAILURE() << name << ": empty or unreadable";
      continue;
    }
    for (int width : {24, 512}) {
      const std::string problem = check_at_width(bytes, width);
      if (!problem.empty()) ADD_FAILURE() << name << " " << problem;
    }
  }
}

}  // namespace
}  // namespace content_test
