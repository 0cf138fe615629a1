#include "platform/render/material.hpp"

namespace tw {
namespace {

// Raw flesh keeps its colours; cooked turns golden brown; burnt goes nearly black.
constexpr Color kCooked{0.85f, 0.58f, 0.32f, 1};
constexpr Color kBurnt{0.22f, 0.13f, 0.08f, 1};
// The shine band is a fifth of the picture wide and at most this bright.
constexpr float kShineWidth = 0.2f;
constexpr float kShineAlpha = 0.65f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

MaterialLook EvaluateMaterial(const Material* material, Color color) {
  MaterialLook look;
  look.color = color;
  if (!material) return look;
  switch (material->effect) {
    case MaterialEffect::None: break;
    case MaterialEffect::Flash: {
      float v = Clamp01(material->GetFloat(kMaterialValue));
      look.overlay = material->tint;
      look.overlay.a = material->tint.a * v * color.a;
      break;
    }
    case MaterialEffect::Fade: look.color.a = color.a * Clamp01(material->GetFloat(kMaterialValue, 1)); break;
    case MaterialEffect::Shine: {
      // -1 and 1 put the band just off either side, so a sweep from 1 to -1 crosses the whole picture.
      float p = material->GetFloat(kMaterialShinePosition, 1);
      float centre = (p + 1) * 0.5f * (1 + kShineWidth) - kShineWidth * 0.5f;
      look.band = true;
      look.band_left = centre - kShineWidth * 0.5f;
      look.band_right = centre + kShineWidth * 0.5f;
      look.overlay = {1, 1, 1, kShineAlpha * color.a};
      break;
    }
    case MaterialEffect::Cook: {
      float t = Clamp01(material->GetFloat(kMaterialProgress));
      Color tone = t < 0.5f ? Color::Lerp(Color::White(), kCooked, t * 2) : Color::Lerp(kCooked, kBurnt, t * 2 - 1);
      look.color = Multiply(color, tone);
      break;
    }
  }
  return look;
}

}  // namespace tw
