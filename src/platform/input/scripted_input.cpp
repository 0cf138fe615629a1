#include "platform/input/scripted_input.hpp"

#include <cmath>
#include <limits>

#include "platform/core/file_text.hpp"
#include "platform/core/world.hpp"
#include "platform/json/json_read.hpp"

namespace tw {
namespace {

// Frame times add up in floating point; an event due at 0.5 s must not slip a frame for a rounding error.
constexpr double kTimeSlack = 1e-6;

std::optional<InputEvent::Type> TypeOf(const std::string& s) {
  using T = InputEvent::Type;
  if (s == "down") return T::PointerDown;
  if (s == "move") return T::PointerMove;
  if (s == "up") return T::PointerUp;
  if (s == "key_down") return T::KeyDown;
  if (s == "key_up") return T::KeyUp;
  return std::nullopt;
}

/// A coordinate that fits a float: a larger one would not convert to a position at all.
bool IsScreenNumber(const Json& v) {
  return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::Parse(const std::string& text, const std::string& name,
                                                    std::string& error) {
  Json doc;
  if (const JsonResult parsed = ParseJsonText(text, doc); parsed.Failed()) {
    error = name + ": not valid JSON: " + parsed.error;
    return nullptr;
  }
  const Json* list = &doc;
  if (doc.is_object() && doc.contains("events")) list = &doc["events"];
  if (!list->is_array()) {
    error = name + ": expected a list of events (or an object with \"events\")";
    return nullptr;
  }
  std::vector<Step> steps;
  std::optional<Vec2> last_position;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    std::string where = name + ": event " + std::to_string(i);
    if (!e.is_object()) {
      error = where + " is not an object";
      return nullptr;
    }
    Step step;
    if (e.contains("t")) {
      if (!e["t"].is_number() || e["t"].get<double>() < 0) {
        error = where + ": key \"t\" must be a number of seconds >= 0";
        return nullptr;
      }
      step.time = e["t"].get<double>();
    }
    if (e.contains("frame")) {
      if (!e["frame"].is_number_unsigned()) {
        error = where + ": key \"frame\" must be a whole number >= 0";
        return nullptr;
      }
      step.frame = e["frame"].get<std::uint64_t>();
    }
    if (step.time.has_value() == step.frame.has_value()) {
      error = where + ": give exactly one of \"t\" and \"frame\"";
      return nullptr;
    }
    if (!e.contains("type") || !e["type"].is_string() || !TypeOf(e["type"].get<std::string>())) {
      error = where + ": key \"type\" must be one of down, move, up, key_down, key_up";
      return nullptr;
    }
    step.event.type = *TypeOf(e["type"].get<std::string>());
    bool is_key = step.event.type == InputEvent::Type::KeyDown || step.event.type == InputEvent::Type::KeyUp;
    if (is_key) {
      if (!e.contains("key") || !e["key"].is_string() || e["key"].get<std::string>().empty()) {
        error = where + ": key \"key\" must be a key name such as \"Escape\"";
        return nullptr;
      }
      step.event.key = e["key"].get<std::string>();
    } else {
      bool has_x = e.contains("x"), has_y = e.contains("y");
      if (has_x != has_y || (has_x && (!IsScreenNumber(e["x"]) || !IsScreenNumber(e["y"])))) {
        error = where + ": keys \"x\" and \"y\" must both be numbers of screen pixels";
        return nullptr;
      }
      if (has_x) {
        last_position = Vec2{e["x"].get<float>(), e["y"].get<float>()};
      } else if (!last_position) {
        error = where + ": the first pointer event needs \"x\" and \"y\"";
        return nullptr;
      }
      step.event.position = *last_position;  // an "up" without a place lifts where the pointer was
    }
    steps.push_back(std::move(step));
  }
  return std::make_unique<ScriptedInput>(std::move(steps));
}

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
  const FileText text = ReadFileText(file, kMaxJsonBytes);
  if (!text.ok) {
    error = "input script " + text.error;
    return nullptr;
  }
  return Parse(text.text, file.string(), error);
}

void ScriptedInput::Poll(const World& world, std::vector<InputEvent>& out) {
  const Time& t = world.GetTime();
  while (next_ < steps_.size()) {
    const Step& s = steps_[next_];
    bool due = s.frame ? *s.frame <= t.frame : *s.time <= t.real_time + kTimeSlack;
    if (!due) break;
    out.push_back(s.event);
    ++next_;
  }
}

}  // namespace tw
