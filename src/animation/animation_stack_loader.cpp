/*
 * Turns an entity's JSON text or file into animation data, then builds that data onto a node tree.
 * Parsing touches no nodes. Placing keeps a fixed order, handler components, their groups, the
 * state stack, then the override sets, because groups and blocks look handlers up by id in the map
 * the first step fills. The first failure ends the placing with an error under a key such as
 * states[2].blocks[0].handler. The master's stack is assigned last, so a failure leaves it as it
 * was.
 */
#include "animation/animation_stack_loader.hpp"

#include "animation/concurrent_animation_handler.hpp"
#include "animation/sequential_animation_handler.hpp"
#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"

namespace tw {
namespace {

struct Placer {
  const AnimationStackData& data;
  Node& root;
  const AnimationStackLoader::EntityHandlerFactory& entity_factory;
  DataChecker check;
  std::map<std::string, Handle<AnimationHandler>> handlers;

  // An empty id is no error and leaves out as it was, so a block keeps an empty handle, which the
  // master's default handler fills when its state starts.
  bool Resolve(const std::string& id, const std::string& key, Handle<AnimationHandler>& out) {
    if (id.empty()) return true;
    auto it = handlers.find(id);
    if (it == handlers.end()) return check.Fail(key, "no handler '" + id + "' in this file");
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
        if (entry.animation.empty()) return check.Fail(entry_key + ".animation", "missing");
        // Unlike a block, an entry has no default to fall back on. Resolve would accept the empty
        // id and leave the handle empty, so it is refused first.
        if (entry.handler.empty()) return check.Fail(entry_key + ".handler", "a group entry names its handler");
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
      if (h.id.empty()) return check.Fail(key + ".id", "missing");
      // Assigning to the map below would replace the first handler under this id, so a repeat is
      // refused before a component is made for it.
      if (handlers.count(h.id)) return check.Fail(key + ".id", "'" + h.id + "' is used twice");
      Node* node = h.node.empty() ? &root : root.Find(h.node);
      if (!node) return check.Fail(key + ".node", "no node '" + h.node + "' below " + root.Name());
      AnimationHandler* component = nullptr;
      if (h.type == "entity") {
        if (!entity_factory) return check.Fail(key + ".type", "entity handlers need an animator here");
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
        return check.Fail(key + ".type", "expected entity, concurrent or sequential, not '" + h.type + "'");
      }
      // The factory may return null; this keeps a null out of the map and the second pass.
      if (!component) return check.Fail(key + ".type", "the handler could not be made");
      handlers[h.id] = Handle<AnimationHandler>(component);
      made.emplace_back(&h, component);
    }
    // Each entry of data.handlers either added one entry to made or ended the method, so index i
    // means the same handler in both and the error key is right. A component of neither type, as
    // the factory may return, gets no groups.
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

  // Builds a state with its blocks, or returns null after a failure, and Place then returns the
  // checker's text. Stack and override states both come through here, so the caller gives the key
  // prefix, such as overrideSets[0].states[1].
  std::shared_ptr<AnimationState> State(const StateData& s, const std::string& key) {
    auto state = std::make_shared<AnimationState>();
    state->name = s.name;
    if (s.name.empty()) {
      check.Fail(key + ".name", "missing");
      return nullptr;
    }
    // An empty condition name is kept. The master takes it as not met, so such a state plays only
    // as the fallback or by a trigger.
    state->playCondition = ConditionNameValuePair(s.playCondition.name, s.playCondition.value);
    for (std::size_t b = 0; b < s.blocks.size(); ++b) {
      const BlockData& bd = s.blocks[b];
      auto block = std::make_shared<AnimationStateBlock>();
      // The clip stays absent rather than empty, because the block tests for absence when it needs
      // a clip and throws then.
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
  r.error = ReadJsonData(text, source_name, r.data);
  return r;
}

AnimationStackLoader::Result AnimationStackLoader::Load(const std::filesystem::path& file) {
  Result r;
  r.error = ReadJsonDataFile(file, r.data);
  return r;
}

std::string AnimationStackLoader::Place(const AnimationStackData& data, Node& root, AnimationStateMaster& master,
                                        const EntityHandlerFactory& entity_factory, const std::string& source_name) {
  Placer p{data, root, entity_factory, DataChecker(source_name), {}};
  if (!p.PlaceHandlers()) return p.check.Error();
  std::vector<std::shared_ptr<AnimationState>> stack;
  for (std::size_t i = 0; i < data.states.size(); ++i) {
    const std::string key = "states[" + std::to_string(i) + "]";
    auto state = p.State(data.states[i], key);
    if (!state) return p.check.Error();
    // The master finds states by name and refuses to trigger a name that is in its stack twice, so
    // a repeat ends the placing here. Override states are not compared with the stack, as they are
    // matched to it by name.
    for (auto& earlier : stack)
      if (earlier->name == state->name) {
        p.check.Fail(key + ".name", "'" + state->name + "' is used twice");
        return p.check.Error();
      }
    stack.push_back(state);
  }
  for (std::size_t i = 0; i < data.overrideSets.size(); ++i) {
    const OverrideSetData& set = data.overrideSets[i];
    std::string key = "overrideSets[" + std::to_string(i) + "]";
    // Each set becomes its own component on the root, where a master can find it and assign it by
    // Key; nothing is overridden yet.
    auto* component = root.AddComponent<AnimationStateOverrideHandler>();
    component->Key = set.key;
    for (std::size_t s = 0; s < set.states.size(); ++s) {
      auto state = p.State(set.states[s], key + ".states[" + std::to_string(s) + "]");
      if (!state) return p.check.Error();
      component->StatesToOverride.push_back(state);
    }
  }
  master.DefaultStateStack = std::move(stack);
  return {};
}

}  // namespace tw
