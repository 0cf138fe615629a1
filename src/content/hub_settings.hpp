#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tw {
class World;
}

namespace tw::content {

/// A value of hub.json that must be authored: it reads as not-a-number until the file gives it.
inline constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

/// One point of the zoom curve: its weight at a normalised time.
struct HubCurveKey {
  float time = kUnset;
  float value = kUnset;
};

/// Where a tutorial hint stands: in the world (over a zone) or on the screen (over a control).
struct HubHintPlace {
  std::string name;
  std::string space;
  float x = kUnset;
  float y = kUnset;
};

/// The values of the hub scene that the editor held (assets/data/hub.json; docs/content.md lists each key).
struct HubSettings {
  float playerSpeed = kUnset;
  float walkIntervalSpeed = kUnset;
  float leftBound = kUnset;
  float rightBound = kUnset;
  float defaultCameraZoom = kUnset;
  float defaultBlendTime = kUnset;
  std::string defaultBlendStyle;
  std::vector<HubCurveKey> zoomCurve;
  float shakeAmplitude = kUnset;
  float shakeFrequency = kUnset;
  float shakeDuration = kUnset;
  float seaTop = kUnset;
  float seaBottom = kUnset;
  float seaLeft = kUnset;
  float seaRight = kUnset;
  float boundsLeft = kUnset;
  float boundsRight = kUnset;
  float boundsBottom = kUnset;
  float boundsTop = kUnset;
  float joystickRestX = kUnset;
  float joystickRestY = kUnset;
  float volume_bg = kUnset;
  std::vector<HubHintPlace> hints;

  /// The place of the hint of that field name; every one of the seven is checked to be there.
  const HubHintPlace* Hint(const std::string& name) const;
};

/// Either the settings, or an error naming the file and the key ("…/hub.json: rightBound: must be given").
struct HubSettingsResult {
  std::optional<HubSettings> settings;
  std::string error;
};

/// The names of the seven hint objects, as hub.json names them.
const std::vector<std::string>& HubHintNames();

/// Reads and checks hub.json: every value given and finite, the bounds ordered, the curve's times rising within
/// 0..1, the blend style "Linear" or "EaseInOut", every hint placed once in "world" or "ui".
HubSettingsResult LoadHubSettings(const std::filesystem::path& file);

/// `assets_dir`/data/hub.json for a builder: a file that does not load is an authoring fault with no fallback, so
/// its error is logged after `who`, the app is asked to quit and nothing comes back.
std::optional<HubSettings> LoadHubSettingsOrQuit(World& world, const std::filesystem::path& assets_dir,
                                                 const std::string& who);

}  // namespace tw::content
