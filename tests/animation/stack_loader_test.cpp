/*
 * Turns JSON animation stacks into handlers, states and override sets on a node tree, and checks
 * the outcome from error texts up to a master driven by keys. Parsing comes first and placing
 * second, each with its own error string, empty on success. Key events are queued by the test and
 * read in the next frame, so a key press must be queued before the frames that should react to it.
 * Fake handlers stand in for the real clip players, and their journal shows which clip was asked
 * for.
 */
#include <gtest/gtest.h>

#include "animation/animation_stack_loader.hpp"
#include "animation/circle_test_animation_state_master.hpp"
#include "animation_fixture.hpp"
#include "platform/input/input_system.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

// Hands queued key events to the next frame's input phase.
class QueuedKeys : public InputBackend {
 public:
  std::vector<InputEvent> pending;
  void Poll(const World&, std::vector<InputEvent>& out) override {
    // Handing over and clearing the queue delivers an event once. A key then counts as held until
    // a KeyUp is queued, with no need to repeat the KeyDown.
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
  }
};

FakeHandler* MakeFake(Node& node) {
  auto* h = node.AddComponent<FakeHandler>();
  h->lengths = {{"fall", 0.25f}, {"jump", 1.0f}, {"idle", 0.5f}, {"idle_blue", 0.5f}};
  return h;
}

class StackLoaderTest : public WorldFixture {
 protected:
  // Returns the parse error if there is one, otherwise the placing error, and an empty string when
  // both succeed. The tree is a Root with one child, Arm, which the node names in the cases refer
  // to.
  std::string Place(std::string_view text) {
    auto parsed = AnimationStackLoader::Parse(text, "test.json");
    if (!parsed.Ok()) return parsed.error;
    Node* root = world.CreateNode("Root");
    world.CreateNode("Arm", root);
    auto* master = root->AddComponent<ScriptedMaster>();
    return AnimationStackLoader::Place(parsed.data, *root, *master, MakeFake, "test.json");
  }
};

TEST_F(StackLoaderTest, BadFilesAreErrorsNamingTheFileAndKey) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{\"states\": [", "test.json: "},
      {"", "test.json: empty document"},
      {"{\"states\": 5}", "test.json: states: "},
      {"{\"states\": [{\"name\": \"A\", \"blocks\": [{\"animation\": \"x\", \"handler\": \"nope\"}]}]}",
       "test.json: states[0].blocks[0].handler: no handler 'nope' in this file"},
      {"{\"states\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}", "test.json: states[1].name: 'A' is used twice"},
      {"{\"states\": [{\"blocks\": []}]}", "test.json: states[0].name: missing"},
      {"{\"handlers\": [{\"id\": \"h\", \"type\": \"magic\"}]}",
       "test.json: handlers[0].type: expected entity, concurrent or sequential, not 'magic'"},
      {"{\"handlers\": [{\"id\": \"h\", \"type\": \"concurrent\", \"node\": \"Leg\"}]}",
       "test.json: handlers[0].node: no node 'Leg' below Root"},
      {"{\"handlers\": [{\"id\": \"g\", \"type\": \"concurrent\", \"groups\": [{\"name\": \"G\", \"animations\": "
       "[{\"animation\": \"a\"}]}]}]}",
       "test.json: handlers[0].groups[0].animations[0].handler: a group entry names its handler"},
      {"{\"handlers\": [{\"id\": \"g\", \"type\": \"concurrent\", \"groups\": [{\"name\": \"G\", \"animations\": "
       "[{\"handler\": \"g\"}]}]}]}",
       "test.json: handlers[0].groups[0].animations[0].animation: missing"},
  };
  for (const Case& c : cases) {
    std::string error = Place(c.text);
    // Searching backwards from position 0 makes this a prefix test, so a case can give just the
    // file and key where the rest of the message comes from elsewhere.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "for " << c.text << "\n got: " << error;
  }
  // The counterpart that must succeed: a handler placed on the child node and found by its id from
  // a state's block.
  EXPECT_EQ(Place("{\"handlers\": [{\"id\": \"arm\", \"type\": \"sequential\", \"node\": \"Arm\"}],"
                  " \"states\": [{\"name\": \"Idle\", \"blocks\": [{\"animation\": \"a\", \"handler\": \"arm\"}]}]}"),
            "");
}

TEST_F(StackLoaderTest, TheShippedTestStackDrivesTheKeyboardMaster) {
  auto parsed = AnimationStackLoader::Load(std::string(TW_ASSETS_DIR) + "/data/animation/circle_test.json");
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  auto keys_owner = std::make_unique<QueuedKeys>();
  // The input system takes ownership of the backend, so this raw pointer is kept for queuing
  // events later.
  QueuedKeys* keys = keys_owner.get();
  world.AddSystem<InputSystem>(std::move(keys_owner));
  auto key = [keys](InputEvent::Type type, const char* name) { keys->pending.push_back({type, {}, name}); };
  FakeHandler* body = nullptr;
  world.Templates().Register("Circle", [&](Node& root) {
    auto* master = root.AddComponent<CircleTestAnimationStateMaster>();
    std::string error = AnimationStackLoader::Place(
        parsed.data, root, *master, [&](Node& n) { return body = MakeFake(n); }, "circle_test.json");
    ASSERT_EQ(error, "");
  });
  Node* circle = world.Instantiate("Circle");
  auto* master = circle->GetComponent<CircleTestAnimationStateMaster>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(master->defaultAnimationHandler.Get(), body);

  Frames(1, 0.125);
  EXPECT_EQ(master->GetCurrentState()->name, "Idle");
  Frames(6, 0.125);
  EXPECT_EQ(body->journal->back(), "play:idle_blue") << "the override set was assigned before the first frame";

  key(InputEvent::Type::KeyDown, "Up");
  Frames(1, 0.125);
  EXPECT_EQ(master->GetCurrentState()->name, "Jump");
  key(InputEvent::Type::KeyUp, "Up");
  // The frames since the key went down add up to 0.375 s, less than the 1 s the fake gives for
  // jump, so Idle returns because of the release and not because the clip ran out.
  Frames(2, 0.125);
  EXPECT_EQ(master->GetCurrentState()->name, "Idle");

  key(InputEvent::Type::KeyDown, "K");
  // Four frames are 0.5 s, twice the 0.25 s the fake gives for fall. Without the restart the state
  // would have moved past its first block by then.
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.125);
    EXPECT_EQ(master->GetCurrentState()->name, "Fall");
    EXPECT_EQ(master->GetCurrentState()->CurrentExecutionIndex(), 0) << "holding K restarts Fall every frame";
  }
  key(InputEvent::Type::KeyUp, "K");

  key(InputEvent::Type::KeyDown, "R");
  // The 1.5 s leave time for Fall to run out and Idle to come back before the journal is read.
  Frames(12, 0.125);
  EXPECT_EQ(body->journal->back(), "play:idle") << "R removed the set, so the authored Idle plays again";
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// Every condition an authored stack names must be registered by the master that plays it: an unregistered one
// only logs at run time and counts as false.
TEST_F(StackLoaderTest, EveryConditionOfTheShippedStacksIsRegisteredByItsMaster) {
  struct Shipped {
    const char* file;
    std::function<AnimationStateMaster*(Node&)> master;
  };
  // A further stack is covered by adding its file here together with the master that plays it.
  const Shipped shipped[] = {
      {"circle_test.json", [](Node& n) { return n.AddComponent<CircleTestAnimationStateMaster>(); }},
  };
  for (const Shipped& s : shipped) {
    auto parsed = AnimationStackLoader::Load(std::string(TW_ASSETS_DIR) + "/data/animation/" + s.file);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    std::vector<std::string> registered;
    world.Templates().Register(s.file, [&](Node& n) { s.master(n); });
    // The names are read straight after instantiation, with no frame run in between, so the
    // conditions must be available by then.
    registered = world.Instantiate(s.file)->GetComponent<AnimationStateMaster>()->ConditionNames();
    auto check = [&](const ConditionData& c, const std::string& where) {
      // A blank name means that no condition was given, so there is nothing to look up.
      if (c.name.empty()) return;
      // EXPECT lets the loop go on, so one run lists all the names that are not registered, with
      // their position in the file.
      EXPECT_NE(std::find(registered.begin(), registered.end(), c.name), registered.end())
          << s.file << ": " << where << ": '" << c.name << "' is not registered";
    };
    auto check_states = [&](const std::vector<StateData>& states, const std::string& key) {
      for (std::size_t i = 0; i < states.size(); ++i) {
        std::string at = key + "[" + std::to_string(i) + "]";
        check(states[i].playCondition, at + ".playCondition");
        for (std::size_t b = 0; b < states[i].blocks.size(); ++b)
          check(states[i].blocks[b].interruptCondition, at + ".blocks[" + std::to_string(b) + "].interruptCondition");
      }
    };
    check_states(parsed.data.states, "states");
    // States in override sets bring their own conditions, which the master has to know just as
    // well as those of the main stack.
    for (std::size_t i = 0; i < parsed.data.overrideSets.size(); ++i)
      check_states(parsed.data.overrideSets[i].states, "overrideSets[" + std::to_string(i) + "].states");
  }
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

TEST_F(StackLoaderTest, TheKeyboardMasterAssignsTheActiveSetsInTreeOrderAndRRemovesTheFirstOnce) {
  auto keys_owner = std::make_unique<QueuedKeys>();
  QueuedKeys* keys = keys_owner.get();
  world.AddSystem<InputSystem>(std::move(keys_owner));
  world.Templates().Register("Circle", [this](Node& root) {
    MakeFake(root);
    root.AddComponent<CircleTestAnimationStateMaster>()->DefaultStateStack = {
        State("Idle", ConditionNameValuePair{}, {Block("idle")})};
    auto set = [](Node& n, const char* key) {
      auto* s = n.AddComponent<AnimationStateOverrideHandler>();
      s->Key = key;
      // The clip name carries the key, so the clip of the current Idle tells which set is in
      // force.
      s->StatesToOverride = {State("Idle", ConditionNameValuePair{}, {Block(std::string("idle_") + key)})};
    };
    Node* a = world.CreateNode("A", &root);
    set(*world.CreateNode("B", a), "b");
    set(*world.CreateNode("C", &root), "c");
    Node* hidden = world.CreateNode("Hidden", &root);
    set(*hidden, "hidden");
    // This set must stay out of the assigned list, which shows that sets on inactive nodes are
    // passed over.
    hidden->SetActive(false);
    set(root, "root");
  });
  auto* master = world.Instantiate("Circle")->GetComponent<CircleTestAnimationStateMaster>();
  auto assigned = [master] {
    std::vector<std::string> out;
    for (auto& [key, set] : *master->assignedOverrideHandlers()) out.push_back(key);
    return out;
  };
  Frames(1, 0.125);
  // The root's set was added last and still comes first, so the order follows the tree and not the
  // time of creation.
  EXPECT_EQ(assigned(), (std::vector<std::string>{"root", "b", "c"})) << "own node first, then depth first";

  keys->pending.push_back({InputEvent::Type::KeyDown, {}, "R"});
  // R stays down for four frames. If each of them removed whichever set came first, the list would
  // be empty afterwards, but the removal sticks to the root's key.
  Frames(4, 0.125);
  EXPECT_EQ(assigned(), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(log.Entries().empty()) << "later frames remove a key that is gone: silently";
  // With b and c left, the later one wins.
  EXPECT_EQ((*master->GetState("Idle")->blockExecutionOrder)[0]->name(), "idle_c");
}

}  // namespace
}  // namespace tw::test
