/*
 * Keeps the tutorial step in the preferences under TutorialMenu's key; a step that was never
 * stored reads as 0.
 */
#include "processing/processing_store.hpp"

#include "fishing/tutorial_menu.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs_of.hpp"

namespace tw {

int StoredTutorialStep(World& world) { return PrefsOf(world.Services()).GetInt(TutorialMenu::kStoreKey, 0); }

void StoreTutorialStep(World& world, int step) { PrefsOf(world.Services()).SetInt(TutorialMenu::kStoreKey, step); }

}  // namespace tw
