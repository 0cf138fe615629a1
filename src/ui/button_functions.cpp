/*
 * Forwards button presses to the world, for scene changes and quitting, or to the log, and keeps
 * no state.
 */
#include "ui/button_functions.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

void ButtonFunctions::TransitionToScene(const std::string& sceneName) { GetWorld().LoadScene(sceneName); }

void ButtonFunctions::PrintMessage() { Log::Info("Button Pressed!"); }

void ButtonFunctions::QuitGame() {
  Log::Info("Quitting Game...");
  GetWorld().RequestQuit();
}

}  // namespace tw
