#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace tw {

/// The few picture effects the game uses, each driven by one named float (docs/engine.md, "Material effects").
enum class MaterialEffect {
  None,
  Flash,  // "_Value" 0..1 paints the picture's shape towards `tint` (a hit flash)
  Fade,   // "_Value" 0..1 multiplies the alpha (a fading tail line)
  Shine,  // "_ShinyFX_Pos_1" -1..1 places a bright band sweeping across the picture
  Cook,   // "_Progress" 0..1 browns the picture from raw to cooked to burnt
};

/// Named float values and one effect, shared by every renderer that uses it until one takes its own copy.
struct Material {
  MaterialEffect effect = MaterialEffect::None;
  Color tint = Color::White();  // the flash colour
  std::map<std::string, float> floats;

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  /// The value, or `fallback` when it was never set.
  float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }

  static std::shared_ptr<Material> Make(MaterialEffect effect) {
    auto m = std::make_shared<Material>();
    m->effect = effect;
    return m;
  }
};

inline constexpr const char* kMaterialValue = "_Value";
inline constexpr const char* kMaterialShinePosition = "_ShinyFX_Pos_1";
inline constexpr const char* kMaterialProgress = "_Progress";

/// What an effect does to one draw: the colour of the base picture and an optional white-shape overlay (whole
/// picture, or a vertical band given as left/right fractions of its width).
struct MaterialLook {
  Color color = Color::White();
  Color overlay = Color::Clear();  // alpha 0: no overlay
  bool band = false;
  float band_left = 0;
  float band_right = 1;
};

/// Applies `material` (may be null) to the renderer's colour.
MaterialLook EvaluateMaterial(const Material* material, Color color);

}  // namespace tw
