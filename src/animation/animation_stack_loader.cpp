#include "animation/animation_stack_loader.hpp"

#include <fstream>
#include <sstream>

#include "animation/concurrent_animation_handler.hpp"
#include "animation/sequential_animation_handler.hpp"

namespace tw {
namespace {

struct Placer {
  const AnimationStackData& data;
  Node& root;
  const AnimationStackLoader::EntityHandlerFactory& entity_factory;
  std::map<std::string, Handle<AnimationHandler>> handlers;
  std::string error;

  bool Fail(const std::string& key, const std::string& what) {
    if (error.empty()) error = key + ": " + what;
    return false;
  }

  bool Resolve(const std::string& id, const std::string& key, Handle<AnimationHandler>& out) {
    if (id.empty()) return true;
    auto it = handlers.find(id);
    if (it == handlers.end()) return Fail(key, "no handler '" + id + "' in this file");
    out = it->second;
    return true;
  }

  template <class Group, class From>
  bool Groups(const std::vector<GroupData>& groups, std::vector<Group>& into, const std::string& key) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      Group group;
      group.AnimationGroupName = groups[g].name;
      for (std::size_t e = 0; e < groups[g].animations.size(); ++e) {
        const GroupEntryData& entry = groups[g].animations[e];
        AnimationGroupEntry out{entry.animation, {}};
        std::string entry_key = key + ".groups[" + std::to_string(g) + "].animations[" + std::to_string(e) + "]";
        // A nameless entry would only fail each time its group is measured or played.
        if (entry.animation.empty()) return Fail(entry_key + ".animation", "missing");
        if (entry.handler.empty()) return Fail(entry_key + ".handler", "a group entry names its handler");
        if (!Resolve(entry.handler, entry_key + ".handler", out.animationHandler)) return false;
        group.animations.push_back(out);
      }
      into.push_back(std::move(group));
    }
    return true;
  }

  bool PlaceHandlers() {
    // First every component, then the groups, so that entries may point at handlers declared after them.
    std::vector<std::pair<const HandlerData*, AnimationHandler*>> made;
    for (std::size_t i = 0; i < data.handlers.size(); ++i) {
      const HandlerData& h = data.handlers[i];
      std::string key = "handlers[" + std::to_string(i) + "]";
      if (h.id.empty()) return Fail(key + ".id", "missing");
      if (handlers.count(h.id)) return Fail(key + ".id", "'" + h.id + "' is used twice");
      Node* node = h.node.empty() ? &root : root.Find(h.node);
      if (!node) return Fail(key + ".node", "no node '" + h.node + "' below " + root.Name());
      AnimationHandler* component = nullptr;
      if (h.type == "entity") {
        if (!entity_factory) return Fail(key + ".type", "entity handlers need an animator here");
        component = entity_factory(*node);
      } else if (h.type == "concurrent") {
        auto* c = node->AddComponent<ConcurrentAnimationHandler>();
        c->LiveTestingEnabled = h.liveTesting;
        component = c;
      } else if (h.type == "sequential") {
        auto* s = node->AddComponent<SequentialAnimationHandler>();
        s->LiveTestingEnabled = h.liveTesting;
        component = s;
      } else {
        return Fail(key + ".type", "expected entity, concurrent or sequential, not '" + h.type + "'");
      }
      if (!component) return Fail(key + ".type", "the handler could not be made");
      handlers[h.id] = Handle<AnimationHandler>(component);
      made.emplace_back(&h, component);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      std::string key = "handlers[" + std::to_string(i) + "]";
      if (auto* c = dynamic_cast<ConcurrentAnimationHandler*>(made[i].second)) {
        if (!Groups<ConcurrentAnimationGroup, ConcurrentAnimationHandler>(made[i].first->groups,
                                                                         c->concurrentAnimationGroups, key))
          return false;
      } else if (auto* s = dynamic_cast<SequentialAnimationHandler*>(made[i].second)) {
        if (!Groups<SequentialAnimationGroup, SequentialAnimationHandler>(made[i].first->groups,
                                                                         s->sequentialAnimationGroups, key))
          return false;
      }
    }
    return true;
  }

  std::shared_ptr<AnimationState> State(const StateData& s, const std::string& key) {
    auto state = std::make_shared<AnimationState>();
    state->name = s.name;
    if (s.name.empty()) {
      Fail(key + ".name", "missing");
      return nullptr;
    }
    state->playCondition = ConditionNameValuePair(s.playCondition.name, s.playCondition.value);
    for (std::size_t b = 0; b < s.blocks.size(); ++b) {
      const BlockData& bd = s.blocks[b];
      auto block = std::make_shared<AnimationStateBlock>();
      if (!bd.animation.empty()) block->animation = bd.animation;
      block->playTillInterrupt = bd.playTillInterrupt;
      block->interruptCondition = ConditionNameValuePair(bd.interruptCondition.name, bd.interruptCondition.value);
      if (!Resolve(bd.handler, key + ".blocks[" + std::to_string(b) + "].handler", block->animationHandler))
        return nullptr;
      state->blockExecutionOrder->push_back(block);
    }
    return state;
  }
};

}  // namespace

AnimationStackLoader::Result AnimationStackLoader::Parse(std::string_view text, const std::string& source_name) {
  Result r;
  JsonResult parsed = FromJson(text, r.data);
  if (parsed.Failed()) r.error = source_name + ": " + parsed.error;
  if (parsed.IsNone()) r.error = source_name + ": empty document";
  return r;
}

AnimationStackLoader::Result AnimationStackLoader::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Result r;
    r.error = file.string() + ": cannot open the file";
    return r;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::string AnimationStackLoader::Place(const AnimationStackData& data, Node& root, AnimationStateMaster& master,
                                        const EntityHandlerFactory& entity_factory, const std::string& source_name) {
  Placer p{data, root, entity_factory, {}, {}};
  if (!p.PlaceHandlers()) return source_name + ": " + p.error;
  std::vector<std::shared_ptr<AnimationState>> stack;
  for (std::size_t i = 0; i < data.states.size(); ++i) {
    auto state = p.State(data.states[i], "states[" + std::to_string(i) + "]");
    if (!state) return source_name + ": " + p.error;
    for (auto& earlier : stack)
      if (earlier->name == state->name)
        return source_name + ": states[" + std::to_string(i) + "].name: '" + state->name + "' is used twice";
    stack.push_back(state);
  }
  for (std::size_t i = 0; i < data.overrideSets.size(); ++i) {
    const OverrideSetData& set = data.overrideSets[i];
    std::string key = "overrideSets[" + std::to_string(i) + "]";
    auto* component = root.AddComponent<AnimationStateOverrideHandler>();
    component->Key = set.key;
    for (std::size_t s = 0; s < set.states.size(); ++s) {
      auto state = p.State(set.states[s], key + ".states[" + std::to_string(s) + "]");
      if (!state) return source_name + ": " + p.error;
      component->StatesToOverride.push_back(state);
    }
  }
  master.DefaultStateStack = std::move(stack);
  return {};
}

}  // namespace tw
