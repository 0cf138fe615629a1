#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class MouseSpeed;
class Text;

/// A debug overlay of pointer speeds, for tuning the knives' maximum speeds; off unless asked for.
class DisplayMouseSpeed : public Component {
 public:
  std::string_view TypeName() const override { return "DisplayMouseSpeed"; }
  void OnStart() override;
  void OnFrame() override;

  /// Counts one frame at `speed` and returns the overlay's text.
  std::string Count(float speed);

  Handle<Text> speedText;
  Handle<MouseSpeed> mouseSpeedScript;
  float highestSpeed = 0;
  int over800Count = 0;
  int over1200Count = 0;
  int over1400Count = 0;
  int over1600Count = 0;
  int over2000Count = 0;
};

}  // namespace tw
