#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Generic handlers that scenes bind to buttons: load a scene by name, log a message, quit.
class ButtonFunctions : public Component {
 public:
  std::string_view TypeName() const override { return "ButtonFunctions"; }

  void TransitionToScene(const std::string& sceneName);
  void PrintMessage();
  void QuitGame();
};

}  // namespace tw
