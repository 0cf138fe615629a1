#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_state_content.hpp"
#include "content/hub_audio_content.hpp"
#include "content/hub_scene.hpp"
#include "content/menus_screens.hpp"
#include "fishing/control_button.hpp"
#include "fishing/customer_counter.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/hook_launcher.hpp"
#include "fishing/interations_handler.hpp"
#include "fishing/joystick.hpp"
#include "fishing/player_movement.hpp"
#include "fishing/tutorial_menu.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"
#include "ui/main_menu.hpp"

namespace tw::test {

/// The customer at the counter, as far as the walker sees it.
class FakeCounter : public CustomerCounter {
 public:
  bool IsCurrentCustomerWaiting() const override { return waiting; }
  bool FeedCurrentCustomer(const std::shared_ptr<FishItem>& item) override {
    fed.push_back(item);
    return true;
  }
  bool waiting = true;
  std::vector<std::shared_ptr<FishItem>> fed;
};

/// The shipped hub, loaded after a loading scene that places the game state and the sound player, with a memory
/// store that a test may keep for a second run.
class HubFixture : public WorldFixture {
 protected:
  HubFixture() {
    world.Services().Provide<PrefsStore>(store);
    world.Scenes().Register(0, "0_Loading", [](World& w) {
      content::PlaceGameState(w);
      content::PlaceAudioManager(w, content::DefaultAssetsDir());
    });
    world.Scenes().Register(1, "1_Hub World", [](World& w) {
      content::PlaceHubGameState(w);
      content::PlaceHub(w, content::DefaultAssetsDir());
      content::PlaceTitle(w);
    });
    world.Scenes().Register(2, "2_Processing", [](World&) {});
  }

  /// The loading scene, then the hub, both started, and the title's Play pressed: the launcher is idle. A hub that
  /// a test builds without the title is sent to idle as Play would.
  void StartHub() {
    ASSERT_TRUE(world.LoadSceneNow(0));
    Frames(1);
    ASSERT_TRUE(world.LoadSceneNow(1));
    Frames(2);
    if (MainMenu* title = world.FindComponent<MainMenu>()) {
      title->PlayBtn();
      Run(MainMenu::kSlideSeconds + 0.1);
    } else {
      Launcher().setLauncherState(HookLauncherState::Idle);
    }
  }

  PlayerMovement& Walker() { return *PlayerMovement::Instance(); }
  InterationsHandler& Zones() { return *Walker().interactionsHandler.Get(); }
  HookLauncherPort& Launcher() { return *Walker().HookLauncher.Get(); }
  ControlButton& Panel() { return *world.FindComponent<ControlButton>(); }
  Joystick& Stick() { return *world.FindComponent<Joystick>(); }
  PlayerInventory& Inventory() { return *PlayerInventory::Instance(); }
  Node& Named(const std::string& name) {
    Node* node = world.FindByName(name);
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }
  bool Shown(const std::string& name) {
    Node* node = world.FindByName(name);
    return node && node->ActiveInTree();
  }
  bool ButtonShown() { return Shown("InteractionButton"); }

  /// A catch of the first species.
  void AddCaught(int count) {
    for (int i = 0; i < count; ++i) Inventory().AddUnScaledFish(Species()->Clone());
  }
  std::shared_ptr<FishItem> AddDish(float value) {
    auto dish = Species()->Clone();
    dish->scaled = true;
    dish->value = value;
    EXPECT_TRUE(Inventory().AddScaledFish(dish));
    return dish;
  }
  std::shared_ptr<const FishItem> Species() { return content::LoadedAuthoredData()->fish.front(); }

  /// Puts the player on the deck at x (the walker's local x) and lets a physics step see the zones.
  void StandAt(float x) {
    Node& player = Walker().GetNode();
    player.SetLocalPosition({x, player.LocalPosition().y});
    Frames(3);
  }
  float ZoneX(std::string_view zone) { return Named(std::string(zone)).LocalPosition().x; }

  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
};

}  // namespace tw::test
