#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace tw {

/// A picture to draw: a file under the art folder (SVG, rasterised at the size it is drawn at, or PNG), its pivot
/// (0..1 from the bottom-left corner) and how many of its pixels make one world unit. Sprites are shared values:
/// many renderers may show the same one.
struct Sprite {
  std::string path;  // relative to the art folder, e.g. "ui/btn_play.svg"
  Vec2 pivot{0.5f, 0.5f};
  float pixels_per_unit = 100;
  Vec2 native_size;      // the file's own size in pixels (a missing file reads as 64 x 64)
  bool missing = false;  // the file could not be read: drawn as a placeholder

  /// Size in world units at scale 1.
  Vec2 WorldSize() const { return native_size / pixels_per_unit; }

  /// Loads (or returns the cached) sprite for `path`; a missing or broken file logs one error and gives a sprite
  /// marked missing, which draws as a magenta-and-black checker, never a crash.
  static std::shared_ptr<const Sprite> Load(const std::string& path);
  /// The same picture with another pivot or scale; shares the pixels.
  static std::shared_ptr<const Sprite> Load(const std::string& path, Vec2 pivot, float pixels_per_unit);

  /// The art folder: TW_ASSETS_DIR/art unless overridden (tests, installed runs).
  static std::filesystem::path ArtRoot();
  static void SetArtRoot(std::filesystem::path root);
  /// Forgets cached sprite sizes (after the art root changes).
  static void ClearCache();
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace tw
