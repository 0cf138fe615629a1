// contact_sheet: one PNG showing every SVG and PNG under a folder (the art, or a run's screenshots), each fitted
// into a cell with its path beneath.
//   contact_sheet [--box N] <dir> <out.png>
// Runs without a window or display. Exit status: 0 all drawings rendered, 1 some failed (they are marked on the
// sheet and named on stderr) or there were none, 2 bad arguments or the sheet could not be written.
// Our own main(): no SDL_main indirection, since the tool never opens a window.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "png_fit.hpp"
#include "sheet.hpp"
#include "svg_fit.hpp"

#ifndef TW_CONTACT_SHEET_FONT
#define TW_CONTACT_SHEET_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kLargestBox = 2048;

bool is_picture(const fs::path& file) { return file.extension() == ".svg" || file.extension() == ".png"; }

std::vector<fs::path> find_pictures(const fs::path& root, const fs::path& sheet_file, std::error_code& error) {
  // The sheet may be written into the folder it shows: an earlier sheet is not one of its pictures.
  const fs::path skip = fs::weakly_canonical(sheet_file, error);
  if (error) return {};
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && is_picture(it->path()) && fs::weakly_canonical(it->path()) != skip)
      files.push_back(it->path());
  }
  // Sorted so the sheet keeps the same order from run to run and similar files sit together.
  std::sort(files.begin(), files.end());
  return files;
}

bool parse_box(const std::string& text, int& box) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), box);
  return ec == std::errc() && end == text.data() + text.size() && box > 0 && box <= kLargestBox;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int box = sheet::kBox;
  if (args.size() == 4 && args[0] == "--box") {
    if (!parse_box(args[1], box)) {
      std::cerr << "contact_sheet: --box takes a size in pixels from 1 to " << kLargestBox << ", not '" << args[1]
                << "'\n";
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 2) {
    std::cerr << "usage: contact_sheet [--box N] <dir> <out.png>\n";
    return 2;
  }
  const fs::path art_dir = args[0];
  const fs::path out_file = args[1];
  if (!fs::is_directory(art_dir)) {
    std::cerr << "contact_sheet: " << art_dir.string() << " is not a folder\n";
    return 2;
  }
  std::error_code error;
  const std::vector<fs::path> files = find_pictures(art_dir, out_file, error);
  if (error) {
    std::cerr << "contact_sheet: cannot read " << art_dir.string() << ": " << error.message() << "\n";
    return 2;
  }
  if (files.empty()) {
    std::cerr << "contact_sheet: no .svg or .png files under " << art_dir.string() << "\n";
    return 1;
  }

  if (TTF_Init() != 0) {
    std::cerr << "contact_sheet: cannot start the font renderer: " << TTF_GetError() << "\n";
    return 2;
  }
  int status = 0;
  {
    sheet::FontPtr font(TTF_OpenFont(TW_CONTACT_SHEET_FONT, 12));
    if (!font) {
      std::cerr << "contact_sheet: cannot open font " << TW_CONTACT_SHEET_FONT << ": " << TTF_GetError() << "\n";
      TTF_Quit();
      return 2;
    }
    std::vector<sheet::Entry> entries;
    for (const fs::path& file : files) {
      sheet::FitResult fitted =
          file.extension() == ".png" ? sheet::load_png_fitted(file, box) : sheet::load_svg_fitted(file, box);
      if (!fitted.image) {
        std::cerr << "contact_sheet: " << file.string() << ": " << fitted.error << "\n";
        status = 1;
      }
      entries.push_back({fs::relative(file, art_dir).generic_string(), std::move(fitted.image)});
    }
    sheet::SurfacePtr composed = sheet::compose(entries, *font, box);
    if (!composed || IMG_SavePNG(composed.get(), out_file.string().c_str()) != 0) {
      std::cerr << "contact_sheet: cannot write " << out_file.string() << ": " << SDL_GetError() << "\n";
      status = 2;
    } else {
      std::cout << "contact_sheet: " << files.size() << " pictures -> " << out_file.string() << "\n";
    }
  }
  TTF_Quit();
  return status;
}
