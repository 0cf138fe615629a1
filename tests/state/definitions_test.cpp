/*
 * Checks the plain definitions of fish and gear: what a fish clone carries over, the values a new
 * definition starts with, and the names other code compares or reports. Each test builds its
 * objects directly, with no world or stored data.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/fish_item.hpp"
#include "state/item.hpp"
#include "state/item_type.hpp"

namespace tw {
namespace {

TEST(FishItemClone, CopiesTheProcessingFieldsAndNeverStarsPictureOrFlag) {
  FishItem source;
  source.displayName = "Tuna";
  source.star = 4;
  source.scaled = true;
  source.sprite = "art/fish/tuna_swim.svg";
  source.camSize = 8.5f;
  source.scaleValue = 6;
  source.scaleDurability = 6;
  source.value = 31.5f;
  source.scalingPrefab = "fish_scaling_tuna";
  source.burnPrefab = "fish_burn_tuna";

  auto clone = source.Clone();
  EXPECT_EQ(clone->displayName, "Tuna");
  EXPECT_EQ(clone->camSize, 8.5f);
  EXPECT_EQ(clone->scaleValue, 6);
  EXPECT_EQ(clone->scaleDurability, 6);
  EXPECT_EQ(clone->value, 31.5f);
  EXPECT_EQ(clone->scalingPrefab, "fish_scaling_tuna");
  EXPECT_EQ(clone->burnPrefab, "fish_burn_tuna");
  // The source has a star, a picture and the flag set, so default values here show that they were
  // left out.
  EXPECT_EQ(clone->star, 0);
  EXPECT_TRUE(clone->sprite.empty());
  EXPECT_FALSE(clone->scaled);
  // The first clone is still alive when the second is made, so equal pointers could only mean one
  // shared object.
  EXPECT_NE(clone.get(), source.Clone().get());
}

TEST(Definitions, DefaultsAreThoseOfANewDefinition) {
  EXPECT_EQ(HookItem{}.maxFishesHooked, 1);
  EXPECT_EQ(BagItem{}.maxFishesInInventory, 1);
  const FishItem fish;
  EXPECT_EQ(fish.camSize, 7);
  EXPECT_EQ(fish.scaleValue, 1);
  EXPECT_EQ(fish.scaleDurability, 1);
}

TEST(Definitions, OnlyTheExactNameOneIsTheDiveHook) {
  // Parsing a number or trimming spaces would accept "01" or "1 ", so the match must be on the
  // whole text.
  for (const auto& [name, dive] : {std::pair{"1", true}, {"01", false}, {"1 ", false}, {" 1", false}, {"", false}}) {
    HookItem hook;
    hook.DisplayName = name;
    EXPECT_EQ(hook.IsDiveHook(), dive) << "'" << name << "'";
  }
}

TEST(Definitions, TextFormIsTheDisplayName) {
  Knife knife;
  knife.DisplayName = "Chef Knife";
  const Item& item = knife;
  EXPECT_EQ(item.ToString(), "Chef Knife");
}

TEST(Definitions, LadderNamesAreTheEventParameterNames) {
  EXPECT_EQ(ItemTypeName(ItemType::Bag), "Bag");
  EXPECT_EQ(ItemTypeName(ItemType::Hook), "Hook");
  EXPECT_EQ(ItemTypeName(ItemType::Rod), "Rod");
  EXPECT_EQ(ItemTypeName(ItemType::Knife), "Knife");
}

}  // namespace
}  // namespace tw
