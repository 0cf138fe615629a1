#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "animation/animation_handler.hpp"
#include "animation/animation_stack_data.hpp"
#include "animation/animation_state_master.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// Reads an entity's authored animation and places it: handler components on the named nodes, the state stack on
/// the master and one override-set component per set. Errors name the file and the key.
class AnimationStackLoader {
 public:
  /// Makes the handler component of an "entity" handler; the game installs one that plays clips on the node's
  /// animator. Without it, "entity" handlers are an error.
  using EntityHandlerFactory = std::function<AnimationHandler*(Node&)>;

  struct Result {
    AnimationStackData data;
    std::string error;  // "<file>: <key>: <what>", empty when the file is good
    bool Ok() const { return error.empty(); }
  };

  static Result Load(const std::filesystem::path& file);
  static Result Parse(std::string_view text, const std::string& source_name);

  /// Places `data` under `root` and fills `master`'s stack. Call it while building the entity (a scene or template
  /// builder), before the master's creation callback. Returns an error text, empty on success.
  static std::string Place(const AnimationStackData& data, Node& root, AnimationStateMaster& master,
                           const EntityHandlerFactory& entity_factory, const std::string& source_name);
};

}  // namespace tw
