#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw::content {

/// Keeps the canvas on its node at one canvas unit per screen pixel, whatever the window's size: the floating
/// joystick places itself by screen pixels taken as anchored units.
class HubPixelCanvas : public Component {
 public:
  void OnCreate() override { Fit(); }
  void OnFrame() override { Fit(); }
  std::string_view TypeName() const override { return "HubPixelCanvas"; }

 private:
  void Fit();
};

}  // namespace tw::content
