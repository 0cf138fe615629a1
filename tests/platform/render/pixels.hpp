#pragma once

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace tw::test {

/// A PNG read back from disk, to check what a screenshot holds.
class Png {
 public:
  explicit Png(const std::filesystem::path& file);
  ~Png();
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool Ok() const { return surface_ != nullptr; }
  int Width() const;
  int Height() const;
  Color At(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

/// How far a picture is from a reference of the same size: the pixels whose channels differ by more than the
/// tolerance, and the largest such difference (0..1).
struct PictureDifference {
  int differing = 0;
  float worst = 0;
};
PictureDifference Compare(const Png& reference, const Png& picture, float tolerance);

/// Colour equality within `tolerance` per channel (0..1), alpha ignored.
inline bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

/// How many pixels of the box [x0, x1) x [y0, y1) satisfy `pred`.
inline int CountPixels(const std::function<Color(int, int)>& at, int x0, int y0, int x1, int y1,
                       const std::function<bool(Color)>& pred) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pred(at(x, y))) ++n;
  return n;
}

}  // namespace tw::test
