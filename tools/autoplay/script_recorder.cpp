/*
 * Writes the recorded events as one JSON object, an event per line in the order they were added.
 */
#include "script_recorder.hpp"

#include <cmath>
#include <fstream>

namespace tw::autoplay {
namespace {

const char* TypeName(InputEvent::Type type) {
  switch (type) {
    case InputEvent::Type::PointerDown: return "down";
    case InputEvent::Type::PointerMove: return "move";
    case InputEvent::Type::PointerUp: return "up";
    case InputEvent::Type::KeyDown: return "key_down";
    case InputEvent::Type::KeyUp: return "key_up";
  }
  // Reached only by a value outside the enumerators above; the switch has no default, so compilers
  // can warn when a new one is not handled.
  return "move";
}

}  // namespace

bool ScriptRecorder::Write(const std::string& file, std::string& error) const {
  std::ofstream out(file);
  out << "{\"events\": [\n";
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& s = steps_[i];
    out << "  {\"frame\": " << s.frame << ", \"type\": \"" << TypeName(s.event.type) << "\"";
    // Only presses and moves carry a position, rounded to whole pixels; a release is written
    // without one.
    if (s.event.type == InputEvent::Type::PointerDown || s.event.type == InputEvent::Type::PointerMove)
      out << ", \"x\": " << std::lround(s.event.position.x) << ", \"y\": " << std::lround(s.event.position.y);
    out << "}" << (i + 1 < steps_.size() ? "," : "") << "\n";
  }
  out << "]}\n";
  // Closing flushes the buffer, so the test below catches a full disk as well as a file that never
  // opened.
  out.close();
  if (!out) {
    error = file + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace tw::autoplay
