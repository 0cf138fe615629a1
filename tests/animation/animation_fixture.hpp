#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/animation_failure.hpp"
#include "animation/animation_state_master.hpp"
#include "fixtures/world_fixture.hpp"

namespace tw::test {

/// A handler with a table of clip lengths that writes what it is asked to a journal: "play:<clip>", "stop".
class FakeHandler : public AnimationHandler {
 public:
  std::map<std::string, float> lengths;
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::string label;

  void playAnimation(const std::string& name) override {
    journal->push_back(label + "play:" + name);
    currentAnimation = name;
  }
  float getAnimationLength(const std::string& name) override {
    auto it = lengths.find(name);
    return it == lengths.end() ? -1.0f : it->second;
  }
  void stopAllAnimations() override {
    journal->push_back(label + "stop");
    currentAnimation.clear();
  }
};

/// A master whose conditions are plain flags the test sets; "Throws" throws a missing reference.
class ScriptedMaster : public AnimationStateMaster {
 public:
  std::map<std::string, bool> flags;
  int populations = 0;
  bool throw_condition = false;

 protected:
  void PopulateConditionDictionary() override {
    ++populations;
    Conditions.emplace();
    for (auto& [name, value] : flags) {
      std::string key = name;
      Conditions->emplace_back(key, [this, key] { return flags[key]; });
    }
    Conditions->emplace_back("Throws", [this]() -> bool {
      if (throw_condition) throw MissingReference("walker gone");
      return false;
    });
  }
};

inline std::shared_ptr<AnimationStateBlock> Block(std::string clip, bool till_interrupt = false,
                                                  ConditionNameValuePair interrupt = {}) {
  auto b = std::make_shared<AnimationStateBlock>();
  b->animation = std::move(clip);
  b->playTillInterrupt = till_interrupt;
  b->interruptCondition = std::move(interrupt);
  return b;
}

inline std::shared_ptr<AnimationState> State(std::string name, ConditionNameValuePair cond,
                                             std::vector<std::shared_ptr<AnimationStateBlock>> blocks) {
  auto s = std::make_shared<AnimationState>();
  s->name = std::move(name);
  s->playCondition = std::move(cond);
  s->blockExecutionOrder = std::move(blocks);
  return s;
}

/// An entity with a fake handler and a scripted master, built as a template so the master's fields are set before
/// its creation callback, and stepped at 0.125 s a frame.
class AnimationFixture : public WorldFixture {
 protected:
  static constexpr double kStep = 0.125;

  void Build(std::vector<std::shared_ptr<AnimationState>> stack, std::map<std::string, bool> flags = {}) {
    world.Templates().Register("Entity", [stack, flags](Node& n) {
      auto* h = n.AddComponent<FakeHandler>();
      h->lengths = {{"idle", 1.0f}, {"walk", 0.5f}, {"feed", 0.5f}, {"swim", 0.25f}, {"fall", 0.375f}};
      auto* m = n.AddComponent<ScriptedMaster>();
      m->DefaultStateStack = stack;
      m->flags = flags;
    });
    entity = world.Instantiate("Entity");
    handler = entity->GetComponent<FakeHandler>();
    master = entity->GetComponent<ScriptedMaster>();
  }

  void Step(int n = 1) { Frames(n, kStep); }
  std::vector<std::string>& J() { return *handler->journal; }
  std::string Current() {
    auto s = master->GetCurrentState();
    return s ? s->name : "";
  }

  Node* entity = nullptr;
  FakeHandler* handler = nullptr;
  ScriptedMaster* master = nullptr;
};

}  // namespace tw::test
