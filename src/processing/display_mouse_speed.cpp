/*
 * Shows the pointer's speed, its highest value and how many frames passed each threshold. OnStart
 * looks up the meter once; OnFrame then feeds its reading to Count, which updates the tallies and
 * builds the text.
 */
#include "processing/display_mouse_speed.hpp"

#include <algorithm>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/ui/text.hpp"
#include "processing/mouse_speed.hpp"

namespace tw {

void DisplayMouseSpeed::OnStart() {
  mouseSpeedScript = Handle<MouseSpeed>(GetWorld().FindComponent<MouseSpeed>());
  if (!speedText) Log::Error("DisplayMouseSpeed: speedText is not assigned.");
}

void DisplayMouseSpeed::OnFrame() {
  const MouseSpeed* meter = mouseSpeedScript.Get();
  const std::string text = Count(meter ? meter->GetMouseSpeed() : 0);
  if (Text* label = speedText.Get()) label->text = text;
}

std::string DisplayMouseSpeed::Count(float speed) {
  highestSpeed = std::max(highestSpeed, speed);
  // The bounds are exclusive and the tallies overlap: a frame at 1500 raises the 800, 1200 and
  // 1400 counts. The meter holds its peak briefly, so one flick can count in several frames.
  if (speed > 2000) ++over2000Count;
  if (speed > 1600) ++over1600Count;
  if (speed > 1400) ++over1400Count;
  if (speed > 1200) ++over1200Count;
  if (speed > 800) ++over800Count;
  using std::to_string;
  return "Highest Speed: " + FormatFixed(highestSpeed, 2) + " | Current Speed: " + FormatFixed(speed, 2) + "\n" +
         "Over 800: " + to_string(over800Count) + " | Over 1200: " + to_string(over1200Count) +
         " | Over 1400: " + to_string(over1400Count) + " | " + "Over 1600: " + to_string(over1600Count) +
         " | Over 2000: " + to_string(over2000Count);
}

}  // namespace tw
