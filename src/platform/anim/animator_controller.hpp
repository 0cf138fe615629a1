#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/sprite.hpp"

namespace tw {

/// The sprite shown from `time` on (seconds into the clip) until the next frame.
struct SpriteFrame {
  float time = 0;
  std::string path;  // under the art folder
  SpriteRef sprite;
};

/// A value at `time`; between two keys the value is interpolated linearly, outside them it holds.
template <class V>
struct AnimationKey {
  float time = 0;
  V value{};
};

/// A named operation of a component on the animator's node, called when the clip passes `time`.
struct AnimationEventSpec {
  float time = 0;
  std::string name;
};

/// Leaves a state for `to`: when `trigger` is set, or (no trigger) when a non-looping clip has played to its end.
struct AnimationTransition {
  std::string trigger;
  int to = -1;  // index into the controller's states
};

/// A state and its clip (the clip bears the state's name). A clip shows sprite frames on the node's
/// SpriteRenderer and/or moves the node's local transform by keys.
struct ControllerState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<SpriteFrame> frames;
  std::vector<AnimationKey<Vec2>> position_keys;
  std::vector<AnimationKey<float>> rotation_keys;  // degrees
  std::vector<AnimationKey<Vec2>> scale_keys;
  std::vector<AnimationEventSpec> events;  // sorted by time
  std::vector<AnimationTransition> transitions;
};

/// A clip's name and length, as the animator lists them.
struct AnimationClipInfo {
  std::string name;
  float length = 0;
};

/// The states of an animated thing and the transitions between them, read from a JSON file in
/// assets/data/anim/ (format in docs/engine.md, "Animator"). Immutable once loaded, shared by every animator
/// that uses it.
class AnimatorController {
 public:
  std::string name;
  std::vector<ControllerState> states;
  std::vector<AnimationTransition> any_state_transitions;  // tried before the current state's own
  int default_state = 0;

  /// The index of the state called `state_name`, or -1.
  int FindState(std::string_view state_name) const;
};

/// A loaded controller, or the reason there is none ("<file>: <key path>: <what>").
struct ControllerLoad {
  std::shared_ptr<const AnimatorController> controller;
  std::string error;
  bool Ok() const { return controller != nullptr; }
};

/// Reads a controller from JSON text; `source` (a file path) names the text in errors, and its file name without
/// extension is the controller's name when the text gives none.
ControllerLoad ParseAnimatorController(std::string_view text, const std::string& source);
ControllerLoad LoadAnimatorController(const std::filesystem::path& file);
/// assets/data/anim/<name>.json, read once and shared. `name` is a plain file name, without folders.
ControllerLoad LoadNamedAnimatorController(const std::string& name);

}  // namespace tw
