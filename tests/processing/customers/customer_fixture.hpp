#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fishing/game_manager.hpp"
#include "fishing/player_movement.hpp"
#include "fishing/tutorial_menu.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "processing/customers/bag_of_money_manager.hpp"
#include "processing/customers/customer_claim_desk.hpp"
#include "processing/customers/customer_manager.hpp"
#include "processing/customers/customer_movement.hpp"
#include "processing/customers/meat_chunk_manager.hpp"
#include "state/fish_item.hpp"

namespace tw::test {

/// The claim popup as the queue sees it: open while the hub's panel lives; it records what it was asked to pay.
class FakeClaimDesk : public CustomerClaimDesk {
 public:
  bool IsOpen() const override { return panel.Get() != nullptr; }
  void EnableClaimMenu(int money) override { paid.push_back(money); }
  Handle<Node> panel;
  std::vector<int> paid;
};

/// A small hub (the walker, the game manager, the tutorial and the panel) and an empty processing scene; the
/// queue is placed with every hub load, as the game does, so later copies remove themselves. Customers appear at
/// x 10, eat at 0 and leave towards x 12; the counter is at x -2.
class CustomerFixture : public WorldFixture {
 protected:
  static constexpr const char* kHub = "1_Hub World";
  static constexpr const char* kProcessing = "2_Processing";

  CustomerFixture() {
    world.Services().Provide<PrefsStore>(store);
    world.Templates().Register("Guest", [](Node& node) {
      World& w = node.GetWorld();
      node.AddComponent<CustomerMovement>();
      w.CreateNode("Body", &node)->AddComponent<SpriteRenderer>();
      Node* canvas = w.CreateNode("HungerCanvas", &node);
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      Node* bar = w.CreateNode("Bar", canvas);
      bar->AddComponent<RectTransform>();
      bar->AddComponent<Slider>();
      Node* label = w.CreateNode("Label", bar);
      label->AddComponent<RectTransform>();
      label->AddComponent<Text>();
    });
    for (const char* name : {"Chunk0", "Chunk1", "Chunk2", "Bag0", "Bag1", "Bag2"})
      world.Templates().Register(name, [](Node& node) { node.AddComponent<SpriteRenderer>(); });
    world.Scenes().Register(1, kHub, [this](World& w) { BuildHub(w); });
    world.Scenes().Register(2, kProcessing, [](World&) {});
  }

  static std::shared_ptr<const Customer> Guest(int hunger, int money, std::string prefab = "Guest") {
    auto customer = std::make_shared<Customer>();
    customer->customer_name = "Guest " + std::to_string(hunger);
    customer->customer_prefab = std::move(prefab);
    customer->hunger = hunger;
    customer->moneyToGive = money;
    return customer;
  }
  static std::shared_ptr<FishItem> Dish(float value) {
    auto dish = std::make_shared<FishItem>();
    dish->value = value;
    return dish;
  }

  void BuildHub(World& w) {
    desk->panel = w.CreateNode("Panel")->GetHandle();
    auto* walker = w.CreateNode("Player")->AddComponent<PlayerMovement>();
    w.CreateNode("GameManager")->AddComponent<GameManager>()->player_movement = Handle<PlayerMovement>(walker);
    w.CreateNode("TutorialMenu")->AddComponent<TutorialMenu>();
    Node* root = w.CreateNode("CustomerManager");
    auto* manager = root->AddComponent<CustomerManager>();
    manager->customers = customers;
    auto point = [&](const char* name, Vec2 p) {
      Node* n = w.CreateNode(name, root);
      n->SetPosition(p);
      return n->GetHandle();
    };
    manager->meatStartPos = point("Counter", {-2, 0});
    manager->feedingPos = point("FeedingPos", {0, 0});
    manager->customerStartPos = point("Start", {10, 0});
    manager->customerEndPos = point("End", {12, 0});
    manager->meatChunkManager =
        Handle<MeatChunkManager>(w.CreateNode("Chunks", root)->AddComponent<MeatChunkManager>());
    manager->bagOfMoneyManager =
        Handle<BagOfMoneyManager>(w.CreateNode("Bags", root)->AddComponent<BagOfMoneyManager>());
    manager->meatChunkPrefabs = {"Chunk0", "Chunk1", "Chunk2"};
    manager->moneyBagPrefabs = {"Bag0", "Bag1", "Bag2"};
    manager->claimDesk = desk;
  }

  void StartHub() {
    ASSERT_TRUE(world.LoadSceneNow(kHub));
    Frames(1);
  }
  /// Loads `scene` and runs its first frame.
  void Load(const char* scene) {
    world.LoadScene(scene);
    Frames(2);
  }
  /// Steps through one feeding (2 s) and a frame more.
  void Eat() { Run(2.02); }

  CustomerManager& Queue() const { return *CustomerManager::Instance(); }
  CustomerMovement* Current() const { return Queue().CurrentCustomerMovement(); }
  PlayerMovement* Player() const { return PlayerMovement::Instance(); }
  CustomerMovement::CustomerState State() const { return Current()->currentState; }

  /// Steps until the current customer waits at the counter (at most 10 s).
  void WaitForCustomer() {
    for (int i = 0; i < 600 && !Queue().IsCurrentCustomerWaiting(); ++i) Frames(1);
    ASSERT_TRUE(Queue().IsCurrentCustomerWaiting());
  }
  /// A tap on a belt item worth `value`: true when the dish left the bag.
  bool Tap(float value) {
    bool removed = false;
    Player()->BeginFeeding(Dish(value), [&] { removed = true; });
    return removed;
  }
  std::string HungerText() const { return Queue().hungerText.Get() ? Queue().hungerText->text : "<none>"; }

  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
  std::shared_ptr<FakeClaimDesk> desk = std::make_shared<FakeClaimDesk>();
  std::vector<std::shared_ptr<const Customer>> customers = {Guest(100, 60), Guest(50, 30)};
};

}  // namespace tw::test
