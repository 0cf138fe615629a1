#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tw::content {

/// Where the scales of one species sit on its board form: the body ellipse in the board art's pixels (y down)
/// and the kind of its default scale set (0 scale, 1 oyster, 2 worm, 3 moss).
struct ProcessingFishLayout {
  std::string slug;
  int kind = 0;
  float centreX = 0;
  float centreY = 0;
  float radiusX = 0;
  float radiusY = 0;
};

/// The authored numbers of the processing scene (assets/data/processing.json).
struct ProcessingSettings {
  float markerSpeed = 0.8f;
  float knifeScale = 0.5f;
  float knifeRadius = 0.14f;
  float knifeRestX = 2.6f;
  float knifeRestY = -2.2f;
  float scaleSpacing = 0.7f;
  float scaleRadius = 0.22f;
  float bonusSpacing = 1.6f;
  float towelScale = 0.6f;
  float brushRadius = 0.5f;
  int inkResolution = 48;
  bool debugSpeeds = false;
  std::vector<ProcessingFishLayout> fish;
};

struct ProcessingSettingsResult {
  std::optional<ProcessingSettings> settings;
  std::string error;
};

/// Reads and checks the file; the error names the file and the key at fault.
ProcessingSettingsResult LoadProcessingSettings(const std::filesystem::path& file);

}  // namespace tw::content
