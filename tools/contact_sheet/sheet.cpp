/*
 * Builds one surface holding a grid of equal cells and hands it to the caller. compose() derives
 * the grid from the entry count, then fills the cells left to right and top to bottom. In each it
 * lays down the checkerboard first, then the picture or a flat red fill, then the label, so later
 * drawing covers earlier. The helpers keep no state and paint straight onto the surface they are
 * given.
 */
#include "sheet.hpp"

#include <algorithm>

namespace sheet {
namespace {

constexpr int kColumns = 8;
constexpr int kPad = 10;
constexpr int kLabelHeight = 34;
constexpr int kChecker = 12;

int CellWidth(int box) { return box + 2 * kPad; }
// The 4 is the gap between box and label, and compose() repeats it when placing the label, so the
// two must change together. A box of 180 gives 10 + 180 + 4 + 34 + 10 = 238.
int CellHeight(int box) { return kPad + box + 4 + kLabelHeight + kPad; }

Uint32 rgb(SDL_Surface& s, Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGBA(s.format, r, g, b, 255); }

void fill(SDL_Surface& s, int x, int y, int w, int h, Uint32 colour) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(&s, &r, colour);
}

// Transparent parts of a drawing show as a checkerboard, so a missing fill is visible at a glance.
void checker(SDL_Surface& s, int x, int y, int box) {
  const Uint32 light = rgb(s, 0xDC, 0xDC, 0xDC);
  const Uint32 dark = rgb(s, 0xC4, 0xC4, 0xC4);
  for (int cy = 0; cy < box; cy += kChecker) {
    for (int cx = 0; cx < box; cx += kChecker) {
      // Tiles in the last column and row are trimmed to the box: at 320, the tile starting at 312
      // is 8 pixels wide, not 12.
      const int w = std::min(kChecker, box - cx), h = std::min(kChecker, box - cy);
      fill(s, x + cx, y + cy, w, h, ((cx + cy) / kChecker) % 2 == 0 ? light : dark);
    }
  }
}

// Draws one line of text centred in the cell; a line wider than the cell is cut at its right edge.
void text_line(SDL_Surface& s, TTF_Font& font, const std::string& line, int cell_x, int cell_width, int y,
               SDL_Color colour) {
  if (line.empty()) return;
  SurfacePtr rendered(TTF_RenderUTF8_Blended(&font, line.c_str(), colour));
  if (!rendered) return;
  // A full-width line keeps 2 pixels free on each side: in a 200-pixel cell, 300 pixels of text
  // are cut to 196.
  SDL_Rect source{0, 0, std::min(rendered->w, cell_width - 4), rendered->h};
  SDL_Rect target{cell_x + (cell_width - source.w) / 2, y, source.w, source.h};
  SDL_BlitSurface(rendered.get(), &source, &s, &target);
}

// Folder on the first line, file name on the second: long paths stay readable in a narrow cell.
void label(SDL_Surface& s, TTF_Font& font, const std::string& path, int cell_x, int cell_width, int y, bool failed) {
  const SDL_Color colour = failed ? SDL_Color{0xA0, 0x10, 0x10, 255} : SDL_Color{0x20, 0x20, 0x20, 255};
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const int line = TTF_FontLineSkip(&font);
  text_line(s, font, folder, cell_x, cell_width, y, colour);
  text_line(s, font, failed ? name + " (failed)" : name, cell_x, cell_width, y + line, colour);
}

}  // namespace

SurfacePtr compose(const std::vector<Entry>& entries, TTF_Font& font, int box) {
  const int cell_width = CellWidth(box), cell_height = CellHeight(box);
  const int count = static_cast<int>(entries.size());
  // At least one column, so an empty list neither divides by zero nor asks for a surface without
  // size. Twenty entries give 8 columns and (20 + 7) / 8 = 3 rows.
  const int columns = std::clamp(count, 1, kColumns);
  const int rows = std::max(1, (count + columns - 1) / columns);
  SurfacePtr out(
      SDL_CreateRGBSurfaceWithFormat(0, columns * cell_width, rows * cell_height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, rgb(*out, 0x9A, 0x9A, 0x9A));

  for (int i = 0; i < count; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    const int cell_x = (i % columns) * cell_width;
    const int cell_y = (i / columns) * cell_height;
    const int box_x = cell_x + kPad, box_y = cell_y + kPad;
    checker(*out, box_x, box_y, box);
    if (e.image) {
      // Centring expects a picture no larger than the box; a larger one would spill over its
      // neighbours.
      SDL_Rect target{box_x + (box - e.image->w) / 2, box_y + (box - e.image->h) / 2, e.image->w, e.image->h};
      // Blending lets the checkerboard show through transparent pixels. The mode is set on the
      // entry's own surface and stays set afterwards.
      SDL_SetSurfaceBlendMode(e.image.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(e.image.get(), nullptr, out.get(), &target);
    } else {
      fill(*out, box_x, box_y, box, box, rgb(*out, 0xE8, 0xA0, 0xA0));
    }
    label(*out, font, e.label, cell_x, cell_width, box_y + box + 4, !e.image);
  }
  return out;
}

}  // namespace sheet
